#include "progress_report.h"

#include <QCoreApplication>

#include "entries.h"
#include "gradebook.h"
#include "report_parts.h"

namespace {
QString Tr(const char* text) {
  return QCoreApplication::translate("ProgressReport", text);
}
constexpr double kGap = 1.5;  // between a value and the next caption
}  // namespace

ProgressReport::ProgressReport() {
  PageSetup& page = report_.Page();
  page.Paper = QPageSize::Letter;
  page.Orientation = QPageLayout::Portrait;
  page.TopMm = page.BottomMm = page.LeftMm = page.RightMm = 20;
  page.Columns = 3;
  page.ColumnGapMm = 5;
  page.HeaderOnFirstPage = true;
  BuildBands();
  report_.OnBeforePrint = [this] { OnBeforePrint(); };
  report_.NextRecord = [this] { return NextRecord(); };
  report_.ProgressPercent = [this] { return ProgressPercent(); };
}

void ProgressReport::BuildBands() {
  Band& header = report_.PageHeader();
  header.SetHeight(15.88);
  AddAutoLabel(header, 3.39, 3.39, Tr("Teacher"), true);
  teacher_ = AddAutoLabel(header, 20.32, 3.39, QString(), false, 64.35 - 20.32 - kGap);
  AddAutoLabel(header, 64.35, 3.39, Tr("Class"), true);
  className_ = AddAutoLabel(header, 77.89, 3.39, QString(), false, 123.61 - 77.89 - kGap);
  AddAutoLabel(header, 123.61, 3.39, Tr("Class Number"), true);
  classNumber_ = AddAutoLabel(header, 150.71, 3.39, QString(), false, 175.9 - 150.71);
  AddAutoLabel(header, 3.39, 10.16, Tr("Student"), true);
  student_ = AddAutoLabel(header, 20.32, 10.16, QString(), false, 64.35 - 20.32 - kGap);
  AddAutoLabel(header, 64.35, 10.16, Tr("Average"), true);
  average_ = AddAutoLabel(header, 81.28, 10.16, QString(), false, 175.9 - 81.28);

  Band& columnHeader = report_.ColumnHeader();
  columnHeader.SetHeight(8.47);
  columnHeader.SetFrame(BandFrameSide::All);
  AddAutoLabel(columnHeader, 1.69, 3.39, Tr("Grade Name"), true);
  AddAutoLabel(columnHeader, 40.64, 3.39, Tr("Grade"), true);

  Band& detail = report_.Detail();
  detail.SetHeight(7.2);
  detail.SetFrame(BandFrameSide::All);
  gradeName_ = AddAutoLabel(detail, 1.69, 1.69, QString(), false, 37.25 - 1.69 - 0.5);
  entry_ = AddCentredLabel(detail, 37.25, 1.69, 17.99);
  entry_->SetShrinkToFit(true);
}

void ProgressReport::SetSource(const Gradebook& book, const ProgressReportOptions& options) {
  book_ = &book;
  options_ = options;
}

void ProgressReport::ShowStudent() {
  student_->SetText(FromModel(book_->StudentName(studentIndex_)));
  average_->SetText(FromModel(book_->StudentAverageText(studentIndex_)));
}

void ProgressReport::OnBeforePrint() {
  const Gradebook& book = *book_;
  teacher_->SetText(FromModel(book.Teacher));
  className_->SetText(FromModel(book.ClassName));
  classNumber_->SetText(FromModel(book.ClassNumber));
  grade_ = 0;
  lastStudent_ = book.StudentCount() - 1;
  if (options_.AllStudents) {
    studentIndex_ = 0;
  } else {
    // No student chosen, or one that is gone: nothing to print.
    studentIndex_ = options_.Student.value_or(-1);
    if (studentIndex_ < 0 || studentIndex_ > lastStudent_) lastStudent_ = -1;
  }
  lastGrade_ = lastStudent_ < 0 ? -1 : book.GradeCount() - 1;
  if (options_.OmitTrailingEmptyGrades) {
    auto hasEntry = [&](int grade) {
      if (!options_.AllStudents) return !IsBlank(book.EntryText(studentIndex_, grade));
      for (int s = 0; s <= lastStudent_; ++s)
        if (!IsBlank(book.EntryText(s, grade))) return true;
      return false;
    };
    while (lastGrade_ >= 0 && !hasEntry(lastGrade_)) --lastGrade_;
  }
  if (lastStudent_ >= 0) ShowStudent();
}

bool ProgressReport::NextRecord() {
  // Without a grade to print, no student gets a page.
  if (lastGrade_ < 0) return false;
  const Gradebook& book = *book_;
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
    report_.NewColumn();
  }
  gradeName_->SetText(FromModel(book.GradeName(grade_)));
  entry_->SetText(FromModel(options_.EntriesAsTyped ? book.EntryText(studentIndex_, grade_)
                                                    : book.ShownEntryText(studentIndex_, grade_)));
  ++grade_;
  return true;
}

int ProgressReport::ProgressPercent() const {
  if (!options_.AllStudents) return grade_ * 100 / std::max(1, lastGrade_ + 1);
  return studentIndex_ * 100 / std::max(1, lastStudent_ + 1);
}
