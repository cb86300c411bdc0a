/*
 * Builds the two printed forms of a chart from one ChartPrintData: a landscape page holding the
 * chart picture, and portrait pages with a written description and one row per range or value.
 * Both put a ChartPageHeader in the page header and a PageFooterLine in the footer. Both give the
 * Report two callbacks. OnBeforePrint refills header, footer and texts before each run. NextRecord
 * is called for each detail row until it returns false. The callbacks capture `this`, so a report
 * object must stay where it was built while its Report can print.
 */
#include "chart_print_reports.h"

#include <QCoreApplication>

#include "entries.h"
#include "report_controls.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("ChartPrint", text);
}

constexpr double kMarginMm = 12.7;
constexpr double kChartWidth = 253.37;
constexpr double kDescriptionWidth = 190.5;
constexpr double kHeaderHeight = 10.16;
const ReportFont kArial10{QStringLiteral("Arial"), 10.0};

QString Number(double x) {
  return QString::fromStdString(FormatNumber(x));
}

}  // namespace

// Names other than the four give no opening words, and `horizontal` counts only for bars: ("Line",
// true, true) gives "A line graph of histogram data derived from ".
QString ChartDescription(const QString& chartTypeName, bool horizontal, bool histogram) {
  QString text;
  if (chartTypeName == QLatin1String("2D bar"))
    text = horizontal ? Tr("A horizontal 2 dimensional bar chart of ")
                      : Tr("A 2 dimensional bar chart of ");
  else if (chartTypeName == QLatin1String("3D bar"))
    text = horizontal ? Tr("A horizontal 3 dimensional bar chart of ")
                      : Tr("A 3 dimensional bar chart of ");
  else if (chartTypeName == QLatin1String("Line"))
    text = Tr("A line graph of ");
  else if (chartTypeName == QLatin1String("Area"))
    text = Tr("An area graph of ");
  // Each piece ends with its blank, so the next one starts without.
  if (histogram) text += Tr("histogram data derived from ");
  return text;
}

QStringList ChartDescriptionLines(const ChartPrintData& data) {
  QString first = ChartDescription(data.ChartTypeName, data.Horizontal, data.Options.Histogram);
  // Item 0 is the "All" entry that the window's lists put first, so it selects class-wide averages
  // instead of one grade or student.
  const bool all = data.Choice.Item == 0;
  // Example: a Line chart of the grade "Test 1" without histogram gives "A line graph of valid
  // student results for Test 1."
  if (data.Choice.Type == ChartDataType::Grade)
    first += all ? Tr("valid class averages.")
                 : Tr("valid student results for ") + data.ItemText + QLatin1Char('.');
  else
    first += all ? Tr("valid weighted averages for students.")
                 : Tr("valid grade entries for ") + data.ItemText + QLatin1Char('.');
  QStringList lines{first};
  if (data.Choice.Type == ChartDataType::Student && !all)
    lines << Tr(
        "The average and other statistics are completely unweighted and do not compare "
        "to the weighted average for a student.");
  if (data.Options.Histogram) {
    lines << Tr(
        "The ranges for the histogram come from the number to letter table in the letter "
        "option.");
    if (data.Options.SingleLetter)
      lines << Tr(
          "The histogram ranges for consecutive first letters which are same have been "
          "combined.");
    if (data.Options.LetterStats)
      lines << Tr("The statistics are computed based upon letter equivalents of the histogram "
                  "data") +
                   Tr(", each letter of the histogram counts one point except the lowest.");
  }
  return lines;
}

ChartPageHeader::ChartPageHeader(Band& band, double widthMm) {
  band.SetHeight(kHeaderHeight);
  constexpr double kTop = 1.69;
  constexpr double kGap = 1.5;
  // The class takes most of the line: it is never cut, but wraps.
  const double teacherAt = widthMm * 0.44;
  const double schoolAt = widthMm * 0.72;
  AddAutoLabel(band, 0, kTop, Tr("Class"), true);
  className_ = AddAutoLabel(band, 12, kTop, QString(), false, teacherAt - 12 - kGap);
  AddAutoLabel(band, teacherAt, kTop, Tr("Teacher"), true);
  teacher_ =
      AddAutoLabel(band, teacherAt + 16, kTop, QString(), false, schoolAt - teacherAt - 16 - kGap);
  schoolCaption_ = AddAutoLabel(band, schoolAt, kTop, Tr("School"), true);
  // The school text takes the rest of the line: 253.37 − 182.43 − 14 = 56.94 on the chart page.
  school_ = AddAutoLabel(band, schoolAt + 14, kTop, QString(), false, widthMm - schoolAt - 14);
  // The layout is made after every label exists, and only the class and school texts are set to
  // wrap; the teacher text keeps one line.
  layout_.emplace(band);
  layout_->Wrap(className_);
  layout_->Wrap(school_);
}

void ChartPageHeader::Update(const ChartPrintData& data) {
  className_->SetText(data.ClassName);
  teacher_->SetText(data.Teacher);
  // A name made only of blanks counts as none: caption and text are then disabled, though the text
  // is still set.
  const bool hasSchool = !data.SchoolName.trimmed().isEmpty();
  school_->SetText(data.SchoolName);
  school_->SetEnabled(hasSchool);
  schoolCaption_->SetEnabled(hasSchool);
  // Runs after the texts are set, so the wrapping measures the new texts.
  layout_->Update();
}

ChartPageReport::ChartPageReport(const QPicture& chart, const ChartPrintData& data) : data_(data) {
  PageSetup& page = report_.Page();
  page.Orientation = QPageLayout::Landscape;
  page.TopMm = page.BottomMm = page.LeftMm = page.RightMm = kMarginMm;
  header_.emplace(report_.PageHeader(), kChartWidth);
  // Below the header, the image stands 25.4 mm from the paper's top.
  Band& detail = report_.Detail();
  // The image sits 12.7 − 10.16 = 2.54 below the band's top, and with its 156 height the band is
  // 158.54 tall.
  detail.SetHeight(kMarginMm - kHeaderHeight + 156.0);
  detail.Add<ReportImage>(QRectF(0, kMarginMm - kHeaderHeight, kChartWidth, 156.0))
      ->SetPicture(chart);
  report_.PageFooter().SetHeight(kPageFooterLineMm);
  footer_.emplace(report_.PageFooter(), kPageFooterLineMm - 4.5);
  report_.OnBeforePrint = [this] {
    // Reset on each run, so every print or preview yields exactly one detail row: the first
    // NextRecord swaps in true and returns true, later calls return false.
    printed_ = false;
    header_->Update(data_);
    // The footer is updated after FitWidth, so it takes the content width that the fitted page
    // leaves.
    report_.Page().FitWidth(kChartWidth, kMarginMm);
    footer_->Update(report_.Page().ContentWidthMm());
  };
  report_.NextRecord = [this] { return !std::exchange(printed_, true); };
}

ChartDescriptionReport::ChartDescriptionReport(ChartPrintData data) : data_(std::move(data)) {
  PageSetup& page = report_.Page();
  page.Orientation = QPageLayout::Portrait;
  page.TopMm = page.BottomMm = page.LeftMm = page.RightMm = kMarginMm;
  header_.emplace(report_.PageHeader(), kDescriptionWidth);
  report_.PageFooter().SetHeight(kPageFooterLineMm);
  footer_.emplace(report_.PageFooter(), kPageFooterLineMm - 4.5);
  Band& title = report_.Title();
  title.SetHeight(28.15);
  memo_ = title.Add<ReportMemo>(QRectF(0, 3.39, 189.65, 22.23), kArial10);
  Band& detail = report_.Detail();
  detail.SetHeight(8.47);
  // Each label starts with no size and grows with its text; all four share the row's top of 1.69.
  auto label = [&detail](double left) {
    ReportLabel* made = detail.Add<ReportLabel>(QRectF(left, 1.69, 0, 0), QString(), kArial10);
    made->SetAutoSize(true);
    return made;
  };
  numberLabel_ = label(1.91);
  initialsLabel_ = label(20.53);
  dataLabel_ = label(38.31);
  nameLabel_ = label(56.94);
  report_.OnBeforePrint = [this] { OnBeforePrint(); };
  report_.NextRecord = [this] { return NextRecord(); };
}

void ChartDescriptionReport::OnBeforePrint() {
  // Cursors and the range text start over, so a second print or preview lists every row again.
  rangeCursor_ = 0;
  dataCursor_ = 0;
  previousRangeEnd_.clear();
  // Cleared before the new lines go in, so no line of an earlier run remains.
  memo_->Clear();
  memo_->SetLines(ChartDescriptionLines(data_));
  header_->Update(data_);
  report_.Page().FitWidth(kDescriptionWidth, kMarginMm);
  footer_->Update(report_.Page().ContentWidthMm());
}

bool ChartDescriptionReport::NextRecord() {
  Band& detail = report_.Detail();
  const ChartItems& bins = data_.Series.Bins;
  // Histogram ranges come first, one per record; the data values follow only when the ranges are
  // used up.
  if (data_.Options.Histogram && rangeCursor_ < static_cast<int>(bins.size())) {
    const int r = rangeCursor_++;
    // Only the first row of each list gets a top frame, which separates it from what stands above.
    detail.SetFrame(r == 0 ? BandFrameSide::Top : BandFrameSide::None);
    const QString lowest = Number(bins[r].Value);
    numberLabel_->SetText(QString::number(r + 1));
    initialsLabel_->SetText(QString::fromStdString(bins[r].Label));
    // The previous range's start closes this range: bins 90 then 80 give "Histogram >=90", then
    // "Histogram >=80 and <90".
    nameLabel_->SetText(Tr("Histogram >=") + lowest + previousRangeEnd_);
    previousRangeEnd_ = Tr(" and <") + lowest;
    const ChartItems& counts = data_.Series.Counts;
    // A range without a matching count shows 0.
    dataLabel_->SetText(Number(r < static_cast<int>(counts.size()) ? counts[r].Value : 0));
    return true;
  }
  const ChartItems& values = data_.Series.Data;
  if (dataCursor_ < static_cast<int>(values.size())) {
    const int d = dataCursor_++;
    detail.SetFrame(d == 0 ? BandFrameSide::Top : BandFrameSide::None);
    // Numbering starts again at 1 for the values.
    numberLabel_->SetText(QString::number(d + 1));
    initialsLabel_->SetText(QString::fromStdString(values[d].Label));
    // A value beyond the end of FullNames gets a blank name.
    nameLabel_->SetText(d < static_cast<int>(data_.FullNames.size()) ? data_.FullNames[d]
                                                                     : QString());
    dataLabel_->SetText(Number(values[d].Value));
    return true;
  }
  // False ends the detail rows for this run.
  return false;
}
