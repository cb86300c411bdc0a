/*
 * Lays out a progress report on a Report engine and feeds it one grade row at a time. The
 * constructor sets the page, builds the header, column header, detail and footer bands, and keeps
 * pointers to the labels it later fills. It also hooks OnBeforePrint, NextRecord and
 * ProgressPercent into the engine. SetSource must come before a run. OnBeforePrint then fills the
 * class header and fixes the range of students and grades. Each NextRecord call fills the detail
 * labels for one grade, and when a student's grades run out it moves to the next student on a new
 * page.
 */
#include "progress_report.h"

#include <QCoreApplication>

#include "entries.h"
#include "gradebook.h"
#include "print_grade_rule.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("ProgressReport", text);
}

// Millimetres, as the page's ...Mm fields take it; every size in this file is in the same unit.
constexpr double kMargin = 20;
constexpr double kBandWidth = 175.9;
constexpr double kGap = 1.5;       // between a value and the next caption
constexpr double kPadding = 0.6;   // a value keeps this far inside its column's rules
constexpr double kRowTop = 10.16;  // the header's rows below the title
// Distance between the header's first and second rows.
constexpr double kRowPitch = 6.77;

// Where the table's columns begin; the last ends at the band's right edge.
constexpr double kEntryLeft = 75;
constexpr double kPointsLeft = 105;
constexpr double kPercentLeft = 125;
constexpr double kAverageLeft = 145;

// A label centred in the column from `left` to `right`, inside its rules.
ReportLabel* AddColumnLabel(Band& band, double left, double right, double top,
                            const QString& text = QString(), bool bold = false) {
  // Padding comes off both sides: the Grade column from 75 to 105 gets a label at 75.6, 28.8 wide.
  return AddCentredLabel(band, left + kPadding, top, right - left - 2 * kPadding, text, bold);
}

void AddColumnRules(Band& band, double height) {
  // Each rule is 0.2 wide and centred on a column's left edge, e.g. 74.9 to 75.1 for the Grade
  // column; the band frame draws the outer edges.
  for (double left : {kEntryLeft, kPointsLeft, kPercentLeft, kAverageLeft})
    band.Add<ReportShape>(QRectF(left - 0.1, 0, 0.2, height), ShapeKind::VerticalLine);
}

QString Number(double x) {
  return QString::fromStdString(FormatNumber(x));
}

}  // namespace

// The callbacks hold `this`, so this object must stay at its address while the engine may call
// them.
ProgressReport::ProgressReport() {
  PageSetup& page = report_.Page();
  page.Orientation = QPageLayout::Portrait;
  page.TopMm = page.BottomMm = page.LeftMm = page.RightMm = kMargin;
  page.HeaderOnFirstPage = true;
  BuildBands();
  report_.OnBeforePrint = [this] { OnBeforePrint(); };
  report_.NextRecord = [this] { return NextRecord(); };
  report_.ProgressPercent = [this] { return ProgressPercent(); };
}

void ProgressReport::BuildBands() {
  Band& header = report_.PageHeader();
  // Room for two rows below the title: 10.16 + 2 × 6.77 - 0.5 = 23.2.
  header.SetHeight(kRowTop + 2 * kRowPitch - 0.5);
  header.SetWidth(kBandWidth);
  ReportFont titleFont;
  titleFont.PointSize = 12;
  titleFont.Bold = true;
  title_ = header.Add<ReportLabel>(QRectF(3.39, 3.39, kBandWidth - 3.39, 0), QString(), titleFont);
  const double second = kRowTop + kRowPitch;
  AddAutoLabel(header, 3.39, kRowTop, Tr("Teacher"), true);
  // Each value's width stops kGap short of the next caption: the teacher runs from 20.32 to 64.35
  // - 1.5 = 62.85.
  teacher_ = AddAutoLabel(header, 20.32, kRowTop, QString(), false, 64.35 - 20.32 - kGap);
  AddAutoLabel(header, 64.35, kRowTop, Tr("Class"), true);
  className_ = AddAutoLabel(header, 77.89, kRowTop, QString(), false, 123.61 - 77.89 - kGap);
  AddAutoLabel(header, 123.61, kRowTop, Tr("Class Number"), true);
  classNumber_ = AddAutoLabel(header, 150.71, kRowTop, QString(), false, kBandWidth - 150.71);
  AddAutoLabel(header, 3.39, second, Tr("Student"), true);
  student_ = AddAutoLabel(header, 20.32, second, QString(), false, 64.35 - 20.32 - kGap);
  AddAutoLabel(header, 64.35, second, Tr("Average"), true);
  average_ = AddAutoLabel(header, 81.28, second, QString(), false, 123.61 - 81.28 - kGap);
  schoolCaption_ = AddAutoLabel(header, 123.61, second, Tr("School"), true);
  school_ = AddAutoLabel(header, 137.16, second, QString(), false, kBandWidth - 137.16);
  header_.emplace(header);
  header_->Wrap(title_);
  header_->Wrap(className_);  // never cut
  header_->Wrap(school_);
  // A student's title, name and average are printed on the student's page.
  for (ReportLabel* label : {title_, student_, average_}) label->SetTextsRare(true);

  Band& columnHeader = report_.ColumnHeader();
  columnHeader.SetHeight(8.47);
  columnHeader.SetFrame(BandFrameSide::All);
  AddColumnRules(columnHeader, 8.47);
  AddAutoLabel(columnHeader, 1.69, 3.39, Tr("Grade Name"), true);
  AddColumnLabel(columnHeader, kEntryLeft, kPointsLeft, 3.39, Tr("Grade"), true);
  AddColumnLabel(columnHeader, kPointsLeft, kPercentLeft, 3.39, Tr("Points"), true);
  AddColumnLabel(columnHeader, kPercentLeft, kAverageLeft, 3.39, Tr("%"), true);
  // Kept so OnBeforePrint can disable the Class Average heading along with its values.
  classAverageHead_ =
      AddColumnLabel(columnHeader, kAverageLeft, kBandWidth, 3.39, Tr("Class Average"), true);

  Band& detail = report_.Detail();
  detail.SetHeight(7.2);
  detail.SetFrame(BandFrameSide::All);
  AddColumnRules(detail, 7.2);
  gradeName_ = AddAutoLabel(detail, 1.69, 1.69, QString(), false, kEntryLeft - 1.69 - kPadding);
  entry_ = AddColumnLabel(detail, kEntryLeft, kPointsLeft, 1.69);
  // The row values shrink to fit rather than overflow their column.
  entry_->SetShrinkToFit(true);
  points_ = AddColumnLabel(detail, kPointsLeft, kPercentLeft, 1.69);
  points_->SetShrinkToFit(true);
  percent_ = AddColumnLabel(detail, kPercentLeft, kAverageLeft, 1.69);
  percent_->SetShrinkToFit(true);
  classAverage_ = AddColumnLabel(detail, kAverageLeft, kBandWidth, 1.69);
  classAverage_->SetShrinkToFit(true);

  report_.PageFooter().SetHeight(kPageFooterLineMm);
  footer_.emplace(report_.PageFooter(), kPageFooterLineMm - 4.5);
}

void ProgressReport::SetSource(const Gradebook& book, const ProgressReportOptions& options) {
  book_ = &book;
  options_ = options;
}

// Fills the title, student name and average for studentIndex_; called before each student's first
// row.
void ProgressReport::ShowStudent() {
  const QString name = FromModel(book_->StudentName(studentIndex_));
  title_->SetText(Tr("Progress report for %1").arg(name));
  student_->SetText(name);
  average_->SetText(FromModel(book_->StudentAverageText(studentIndex_)));
  header_->Update();
}

void ProgressReport::OnBeforePrint() {
  const Gradebook& book = *book_;
  teacher_->SetText(FromModel(book.Teacher));
  className_->SetText(FromModel(book.ClassName));
  classNumber_->SetText(FromModel(book.ClassNumber));
  // A school name of only blanks counts as none and disables both the caption and the value.
  const bool hasSchool = !IsBlank(options_.SchoolName.toStdString());
  school_->SetText(options_.SchoolName);
  school_->SetEnabled(hasSchool);
  schoolCaption_->SetEnabled(hasSchool);
  // Without class averages the table ends after the percentages.
  const double tableWidth = options_.ShowClassAverages ? kBandWidth : kAverageLeft;
  report_.ColumnHeader().SetWidth(tableWidth);
  report_.Detail().SetWidth(tableWidth);
  classAverageHead_->SetEnabled(options_.ShowClassAverages);
  classAverage_->SetEnabled(options_.ShowClassAverages);
  report_.Page().FitWidth(kBandWidth, kMargin);
  footer_->Update(report_.Page().ContentWidthMm());

  grade_ = 0;
  // An empty gradebook gives -1, and no student is printed.
  lastStudent_ = book.StudentCount() - 1;
  if (options_.AllStudents) {
    studentIndex_ = 0;
  } else {
    // No student chosen, or one that is gone: nothing to print.
    studentIndex_ = options_.Student.value_or(-1);
    // E.g. Student 5 in a book of 3 students (0 to 2) sets lastStudent_ to -1.
    if (studentIndex_ < 0 || studentIndex_ > lastStudent_) lastStudent_ = -1;
  }
  // lastGrade_ -1 makes NextRecord stop at once.
  lastGrade_ = lastStudent_ < 0 ? -1 : book.GradeCount() - 1;
  if (options_.OmitTrailingEmptyGrades) {
    // A grade counts if the selected student has an entry in it, or, for All, if any student does.
    auto hasEntry = [&](int grade) {
      if (!options_.AllStudents) return !IsBlank(book.EntryText(studentIndex_, grade));
      for (int s = 0; s <= lastStudent_; ++s)
        if (!IsBlank(book.EntryText(s, grade))) return true;
      return false;
    };
    while (lastGrade_ >= 0 && !hasEntry(lastGrade_)) --lastGrade_;
  }
  // studentIndex_ is valid here, so the header shows the first student before the first row.
  if (lastStudent_ >= 0) ShowStudent();
}

bool ProgressReport::NextRecord() {
  // Without a grade to print, no student gets a page.
  if (lastGrade_ < 0) return false;
  const Gradebook& book = *book_;
  // For a selected student this ends the run; for All it moves to the next student and starts
  // again at grade 0.
  if (grade_ > lastGrade_) {  // this student's list is finished
    ++studentIndex_;
    if (!options_.AllStudents || studentIndex_ > lastStudent_) return false;
    grade_ = 0;
    ShowStudent();
    // The next student begins a new page: the columns left on this one are
    // skipped without their column headers.
    report_.ColumnHeader().SetEnabled(false);
    while (report_.CurrentColumn() < report_.Page().Columns - 1) report_.NewColumn();
    report_.ColumnHeader().SetEnabled(true);
    // E.g. with 2 columns a page and the current one 0, the loop runs one NewColumn with headers
    // off, and this one runs with headers on.
    report_.NewColumn();
  }
  const Grade* record = book.GradeAt(grade_);
  // A missing grade record falls back to a default Grade's points.
  const double points = record ? record->Points : Grade().Points;
  const std::string entry = options_.EntriesAsTyped ? book.EntryText(studentIndex_, grade_)
                                                    : book.ShownEntryText(studentIndex_, grade_);
  gradeName_->SetText(FromModel(book.GradeName(grade_)));
  entry_->SetText(FromModel(entry));
  points_->SetText(Number(points));
  // Computed from the same text printed beside it, so it follows the as-typed choice; a blank or
  // invalid entry, or 0 points, leaves the cell empty.
  const std::optional<double> percent = PrintedPercent(entry, points, book.LetterToNumber);
  percent_->SetText(percent ? Number(*percent) : QString());
  classAverage_->SetText(FromModel(book.ClassAverageText(grade_)));
  // Advanced after filling, so grade_ names the next row to print.
  ++grade_;
  return true;
}

int ProgressReport::ProgressPercent() const {
  // Integer percentages, counted by grades done for one student and by students done for All; e.g.
  // studentIndex_ 3 of 10 students gives 300 / 10 = 30. max(1, …) keeps the divisor above 0.
  if (!options_.AllStudents) return grade_ * 100 / std::max(1, lastGrade_ + 1);
  return studentIndex_ * 100 / std::max(1, lastStudent_ + 1);
}
