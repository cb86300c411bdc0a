/*
 * Runs the chart command. ParseChartOption takes the command's options one at a time into
 * ChartCommandOptions, and RunChartCommand then turns them into a chart file and lines on standard
 * output. The --data text is resolved against the gradebook's grade or student names. The values
 * are collected and built into a series as the chart window builds them, then drawn into an SVG or
 * PNG under a GUI application made for the run when none exists. Bad options give
 * ExitStatus::Usage and a failed write gives ExitStatus::FileError.
 */
#include "chart_command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <charconv>
#include <memory>
#include <ostream>

#include "chart_content.h"
#include "chart_image.h"
#include "chart_series.h"
#include "chart_source.h"
#include "gradebook.h"
#include "printable_text.h"

namespace {

constexpr const char* kTool = "quillmark-cli";

// A text the user reads, through the translations, as the tool's others are;
// an argument goes in as bytes.
std::string Tr(const char* text, const std::string& argument = std::string()) {
  // The text is translated before %1 is replaced, so the argument itself is never translated; only
  // the first %1 is replaced.
  std::string result = QCoreApplication::translate("QuillmarkCli", text).toStdString();
  if (const size_t at = result.find("%1"); at != std::string::npos) result.replace(at, 2, argument);
  return result;
}

std::optional<int> WholeNumber(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "12a", " 12" and "" give nothing, while "-3" parses and is
  // left to the caller's range check.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// grades, students, grade:N or student:N, where N is a number from 1 or a name.
std::optional<ChartChoice> ParseData(const Gradebook& book, const std::string& data) {
  if (data == "grades") return ChartChoice{ChartDataType::Grade, 0};
  if (data == "students") return ChartChoice{ChartDataType::Student, 0};
  const std::size_t colon = data.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string kind = data.substr(0, colon);
  const std::string item = data.substr(colon + 1);
  if (kind != "grade" && kind != "student") return std::nullopt;
  const bool grade = kind == "grade";
  // The names give both the range of numbers and the names to match.
  const std::vector<std::string> names = grade ? GradeNames(book) : StudentNames(book);
  int index = 0;
  // A number is tried first, so a student named "7" is taken as the seventh student. Otherwise
  // names must match exactly, and the first match wins because the loop stops once index is set.
  if (const std::optional<int> number = WholeNumber(item))
    index = *number;
  else
    for (std::size_t i = 0; i < names.size() && index == 0; ++i)
      if (names[i] == item) index = static_cast<int>(i) + 1;
  // Number 0, a number past the end, or a name not found all leave index outside 1 to the count,
  // and the text is refused.
  if (index < 1 || index > static_cast<int>(names.size())) return std::nullopt;
  return ChartChoice{grade ? ChartDataType::Grade : ChartDataType::Student, index};
}

// A plotted value in full, the shortest text that reads back as the same
// number, so a script can compare it.
std::string ValueText(double value) {
  char text[32];
  // to_chars without a format gives the shortest text that reads back exactly, 0.1 as "0.1"; on
  // failure the field is empty.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string();
}

std::optional<ChartType> ParseType(const std::string& type) {
  if (type == "2d-bar") return ChartType::Bar2D;
  if (type == "3d-bar") return ChartType::Bar3D;
  if (type == "line") return ChartType::Line;
  if (type == "area") return ChartType::Area;
  return std::nullopt;
}

// Drawing needs a GUI application for its fonts; a terminal has no display.
std::unique_ptr<QGuiApplication> MakeApplication() {
  // An existing application is used as it is; the null pointer returned leaves it alone.
  if (QGuiApplication::instance()) return nullptr;
  // A platform set by the user wins; otherwise drawing goes offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // These are static because QGuiApplication needs argc and argv to stay valid for its whole life.
  static int argc = 1;
  static char name[] = "quillmark-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

const char* const kChartCommandHelp =
    QT_TRANSLATE_NOOP("QuillmarkCli",
                      "Charts the gradebook FILE as the chart window does and writes the chart to\n"
                      "OUT (an SVG drawing, or a PNG image for a name ending in .png); prints the\n"
                      "statistics line (count, mean, standard deviation) on standard output.\n"
                      "OUT is replaced only once it is completely written; when writing fails,\n"
                      "the old file stays and the status is 1.\n\n"
                      "Chart options:\n"
                      "  --data WHAT           grades (the class averages, the default), students\n"
                      "                        (the student averages), grade:N or student:N (one\n"
                      "                        grade's results or one student's entries; N is the\n"
                      "                        number from 1 in the table's order, or the name)\n"
                      "  --type TYPE           2d-bar, 3d-bar, line or area (default: line, or\n"
                      "                        2d-bar with --histogram)\n"
                      "  --horizontal          bars lying on their side\n"
                      "  --histogram           count the values in the ranges of the letter table\n"
                      "  --single-letter       with --histogram: one range for each first letter\n"
                      "  --letter-stats        with --histogram: statistics on the letter ranks\n"
                      "  --initials            label the points with short labels or letters\n"
                      "  --values              after the statistics, print each plotted point a\n"
                      "                        line: its label as drawn, its value and the name\n"
                      "                        or letter it stands for, with tabs between\n"
                      "  -o, --output OUT      the file to write (required)\n"
                      "  --size WxH            the picture's size in pixels (default 800x500)\n\n");

// Returns nothing for an option that is not the chart command's, an empty text once the option is
// taken, or else the error to show. value is called only for the options that take one.
std::optional<std::string> ParseChartOption(
    const std::string& name, const std::function<std::optional<std::string>()>& value,
    ChartCommandOptions& options) {
  const auto flag = [](bool& target) {
    target = true;
    return std::optional<std::string>(std::string());
  };
  if (name == "--horizontal") return flag(options.Horizontal);
  if (name == "--histogram") return flag(options.Histogram);
  if (name == "--single-letter") return flag(options.SingleLetter);
  if (name == "--letter-stats") return flag(options.LetterStats);
  if (name == "--initials") return flag(options.Initials);
  if (name == "--values") return flag(options.Values);
  if (name != "--data" && name != "--type" && name != "-o" && name != "--output" &&
      name != "--size")
    return std::nullopt;
  const std::optional<std::string> text = value();
  if (!text) return name + Tr(" needs a value");
  if (name == "--data") {
    options.Data = *text;
  } else if (name == "--type") {
    // The type is checked here but kept as text, so RunChartCommand can parse it again without
    // failing.
    if (!ParseType(*text)) return Tr("--type takes 2d-bar, 3d-bar, line or area");
    options.Type = *text;
  } else if (name == "--size") {
    // Splits at the first 'x': "800x500" gives 800 and 500, while "800" or "800X500" has no height
    // and is refused, as is any side outside 50 to 10000.
    const std::size_t x = text->find('x');
    const std::optional<int> width = WholeNumber(text->substr(0, x));
    const std::optional<int> height =
        x == std::string::npos ? std::nullopt : WholeNumber(text->substr(x + 1));
    if (!width || !height || *width < 50 || *height < 50 || *width > 10000 || *height > 10000)
      return Tr("--size takes WIDTHxHEIGHT in pixels, from 50 to 10000 each");
    options.Width = *width;
    options.Height = *height;
  } else {
    options.Output = *text;
  }
  return std::string();
}

ExitStatus RunChartCommand(Gradebook& book, const ChartCommandOptions& options, std::ostream& out,
                           std::ostream& err) {
  if (options.Output.empty()) {
    err << kTool << ": " << Tr("chart needs -o OUT.svg or -o OUT.png") << "\n";
    return ExitStatus::Usage;
  }
  const std::optional<ChartChoice> choice = ParseData(book, options.Data);
  if (!choice) {
    err << kTool << ": "
        << Tr("--data: no grades, students, grade:N or student:N called '%1' in this gradebook",
              options.Data)
        << "\n";
    return ExitStatus::Usage;
  }
  const ChartOptions chartOptions{options.Histogram, options.SingleLetter, options.LetterStats};
  MakeShortLabels(book);
  ChartData data = CollectChartData(book, *choice);
  const bool itemsAreGrades = data.ItemsAreGrades;
  const ChartSeries series =
      BuildChartSeries(std::move(data.Items), LetterRanges(book.NumberToLetter), chartOptions);

  const auto application = MakeApplication();
  ChartContent content;
  // Without --type, a histogram is drawn as 2D bars and anything else as a line; the dereference
  // relies on ParseChartOption having accepted the type.
  content.Type = *ParseType(options.Type.value_or(options.Histogram ? "2d-bar" : "line"));
  content.Horizontal = options.Horizontal;
  // Item counts from 1, so item 3 takes names[2]; item 0 gives the whole set's title from the
  // chart window's translations.
  const std::vector<std::string> names =
      choice->Type == ChartDataType::Grade ? GradeNames(book) : StudentNames(book);
  // The titles as the chart window shows them.
  content.Title = choice->Item > 0 ? QString::fromStdString(names[choice->Item - 1])
                  : choice->Type == ChartDataType::Grade
                      ? QCoreApplication::translate("ChartWindow", "All Grades")
                      : QCoreApplication::translate("ChartWindow", "All Students");
  // The statistics line is drawn under the chart and printed again once the file is written.
  content.BottomTitle = QString::fromStdString(series.StatisticsText());
  content.Sets.emplace_back();
  // The points as drawn, with short labels when --initials is set.
  const std::vector<ChartItem> points = ChartPoints(series, options.Initials);
  for (const ChartItem& point : points) {
    content.Sets[0].push_back(point.Value);
    content.PointLabels.append(QString::fromStdString(point.Label));
  }
  content.FontPercent[static_cast<int>(ChartFontUse::Labels)] = 75;
  // Drawn at 96 dots per inch; the output name is decoded from the local 8-bit encoding.
  const QString error = WriteChartImage(content, QSize(options.Width, options.Height), 96,
                                        QString::fromLocal8Bit(options.Output.c_str()));
  if (!error.isEmpty()) {
    err << kTool << ": " << error.toStdString() << "\n";
    // On failure nothing goes to standard output, not even the statistics.
    return ExitStatus::FileError;
  }
  out << series.StatisticsText() << '\n';
  // Each point as drawn, and what it stands for in full: a histogram's letter,
  // else the student's or grade's name.
  if (options.Values)
    for (std::size_t i = 0; i < points.size(); ++i) {
      // points[i] and Plotted()[i] are taken to be the same point: the first gives the label as
      // drawn, the second the full label of the item.
      const std::string& item = series.Plotted()[i].Label;
      // A histogram's third column is its letter; otherwise the label is turned back into the
      // student's or grade's name.
      out << PrintableField(points[i].Label) << '\t' << ValueText(points[i].Value) << '\t'
          << PrintableField(series.Histogram ? item : NameForLabel(book, itemsAreGrades, item))
          << '\n';
    }
  out.flush();
  // A failed write to standard output, seen after the flush, also ends with FileError.
  return out ? ExitStatus::Success : ExitStatus::FileError;
}
