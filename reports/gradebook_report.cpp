/*
 * Drives a gradebook printout through the Report engine. The constructor fixes the margins, builds
 * every band once and hooks four callbacks into `report_`. At the start of a run OnBeforePrint
 * fills the header from the gradebook and options, fits the title and school boxes to the page
 * width, and works out the last printed grade and how many column groups there are. OnStartPage
 * then names the grade columns of the current group, and NextRecord yields a class average line
 * and one line per student for each group in turn. SetSource must come before a run, since every
 * callback reads `book_`.
 */
#include "gradebook_report.h"

#include <QCoreApplication>

#include "entries.h"
#include "gradebook.h"
#include "report_parts.h"

namespace {

// Left edges of neighbouring grade columns lie this far apart; the cells are 15.45 mm wide, so
// neighbours overlap by 0.21 mm and share one rule.
constexpr double kSlotPitch = 15.24;  // 0.6 inch
// The average column starts at 37.25, and 37.25 + 15.24 = 52.49, so the first grade column follows
// one pitch after it.
constexpr double kSlotLeft = 52.49;
constexpr double kCellWidth = 15.45;
constexpr double kHeadHeight = 32.6;
constexpr double kDetailHeight = 6.99;
// The title's usual width, and the least width the title and the school value are given whatever
// the page.
constexpr double kTitleWidth = 170.39;
// An entry or average keeps this far inside its cell's rules.
constexpr double kCellPadding = 0.6;

// Strings are looked up under the "GradebookReport" context.
QString Tr(const char* text) {
  return QCoreApplication::translate("GradebookReport", text);
}

}  // namespace

// A grade column is four items, its heading box and rotated name above and its cell and entry in
// the detail band, and they are always shown or hidden together.
void GradebookReport::Slot::SetEnabled(bool enabled) {
  Head->SetEnabled(enabled);
  Name->SetEnabled(enabled);
  Cell->SetEnabled(enabled);
  Entry->SetEnabled(enabled);
}

// The orientation set here is only a default, because OnBeforePrint sets it again from the options
// on every run.
GradebookReport::GradebookReport() {
  PageSetup& page = report_.Page();
  page.Orientation = QPageLayout::Landscape;
  page.TopMm = 15;
  page.BottomMm = 15;
  page.LeftMm = 15;
  page.RightMm = 10;
  page.HeaderOnFirstPage = true;
  BuildBands();
  report_.OnBeforePrint = [this] { OnBeforePrint(); };
  report_.OnStartPage = [this] { OnStartPage(); };
  report_.NextRecord = [this] { return NextRecord(); };
  report_.ProgressPercent = [this] { return ProgressPercent(); };
}

// Items are added once, and runs only change their text, boxes, pens and enabled state. The
// pointers kept here are what the callbacks work through.
void GradebookReport::BuildBands() {
  Band& header = report_.PageHeader();
  header.SetHeight(19.05);
  ReportFont titleFont;
  titleFont.PointSize = 12;
  titleFont.Bold = true;
  title_ = header.Add<ReportLabel>(QRectF(0, 3.39, kTitleWidth, 0), QString(), titleFont);
  title_->SetAlignment(Qt::AlignHCenter);
  constexpr double kTop = 11.85;
  constexpr double kGap = 1.5;  // between a value and the next caption
  AddAutoLabel(header, 5.08, kTop, Tr("Teacher"), true);
  // The value ends 1.5 mm short of the next caption: 62.02 − 22.01 − 1.5 = 38.51 mm wide.
  teacher_ = AddAutoLabel(header, 22.01, kTop, QString(), false, 62.02 - 22.01 - kGap);
  AddAutoLabel(header, 62.02, kTop, Tr("Class Number"), true);
  classNumber_ = AddAutoLabel(header, 88.9, kTop, QString(), false, 117.69 - 88.9 - kGap);
  schoolCaption_ = AddAutoLabel(header, 117.69, kTop, Tr("School"), true);
  school_ = AddAutoLabel(header, 131.23, kTop, QString(), false, kTitleWidth - 131.23);
  // The wrapping helper is made after the header's items exist, and only the title and school
  // value are given to it to grow downward.
  header_.emplace(header);
  header_->Wrap(title_);  // the class name is never cut
  header_->Wrap(school_);

  Band& columnHeader = report_.ColumnHeader();
  columnHeader.SetHeight(32.17);
  columnHeader.Add<ReportShape>(QRectF(37.25, 0, kCellWidth, kHeadHeight), ShapeKind::Rectangle, 2);
  ReportFont bold;
  bold.Bold = true;
  // The rotated caption sits 5.51 mm into its column (42.76 − 37.25), the same offset the grade
  // names use (58.0 − 52.49).
  columnHeader.Add<RotatedLabel>(QRectF(42.76, 0, 4.02, 30.48), Tr("Student Average"), bold);

  Band& detail = report_.Detail();
  detail.SetHeight(kDetailHeight);
  // The name cell is kept so NextRecord can draw it with a heavier pen on the class average line.
  nameCell_ = detail.Add<ReportShape>(QRectF(0, 0, 37.47, kDetailHeight));
  name_ = detail.Add<ReportLabel>(QRectF(0.85, 1.69, 35.77, 0), QString(), bold);
  name_->SetAlignment(Qt::AlignRight);
  detail.Add<ReportShape>(QRectF(37.25, 0, kCellWidth, kDetailHeight), ShapeKind::Rectangle, 2);
  // The label is inset by the padding on each side: it starts at 37.85 mm and is 14.25 mm wide.
  average_ = AddCentredLabel(detail, 37.25 + kCellPadding, 1.59, kCellWidth - 2 * kCellPadding);
  average_->SetShrinkToFit(true);

  // All twelve columns are always built, and portrait runs disable the last four. For example, k =
  // 11 starts at 52.49 + 11 × 15.24 = 220.13 mm.
  for (int k = 0; k < kSlots; ++k) {
    const double left = kSlotLeft + k * kSlotPitch;
    Slot& slot = slots_[static_cast<size_t>(k)];
    slot.Head =
        columnHeader.Add<ReportShape>(QRectF(left, 0, kCellWidth, k < 7 ? kHeadHeight : 32.39));
    slot.Name = columnHeader.Add<RotatedLabel>(QRectF(58.0 + k * kSlotPitch, 0, 4.02, 30.48),
                                               QString(), bold);
    slot.Cell = detail.Add<ReportShape>(QRectF(left, 0, kCellWidth, kDetailHeight));
    slot.Entry = AddCentredLabel(detail, left + kCellPadding, 1.59, kCellWidth - 2 * kCellPadding);
    slot.Entry->SetShrinkToFit(true);
  }

  report_.PageFooter().SetHeight(kPageFooterLineMm);
  footer_.emplace(report_.PageFooter(), kPageFooterLineMm - 4.5);
}

// Only a pointer to the gradebook is kept, while the options are copied into the member.
void GradebookReport::SetSource(const Gradebook& book, const GradebookReportOptions& options) {
  book_ = &book;
  options_ = options;
}

// Must follow SetSource. It resets all run state, so the same object can be run again.
void GradebookReport::OnBeforePrint() {
  const Gradebook& book = *book_;
  teacher_->SetText(FromModel(book.Teacher));
  school_->SetText(options_.SchoolName);
  // A blank school name hides both its caption and its value.
  const bool hasSchool = !IsBlank(options_.SchoolName.toStdString());
  schoolCaption_->SetEnabled(hasSchool);
  school_->SetEnabled(hasSchool);
  title_->SetText(Tr("Gradebook for ") + FromModel(book.ClassName));
  classNumber_->SetText(FromModel(book.ClassNumber));
  // The orientation is set before ContentWidthMm is read, since the usable width depends on it.
  report_.Page().Orientation = options_.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // A title too long for its place takes the page's width, then wraps.
  const double pageWidth = report_.Page().ContentWidthMm();
  QRectF titleBox = title_->Box();
  // Only a title measuring wider than 170.39 mm is widened to the page's content width. The
  // wrapper then breaks any text still longer than that box.
  titleBox.setWidth(TextMeasure().WidthMm(title_->Font(), title_->Text()) > kTitleWidth
                        ? std::max(kTitleWidth, pageWidth)
                        : kTitleWidth);
  title_->SetBox(titleBox);
  QRectF schoolBox = school_->Box();
  schoolBox.setRight(std::max(kTitleWidth, pageWidth));
  school_->SetBox(schoolBox);
  // The wrapper is updated after both boxes have their final widths.
  header_->Update();
  footer_->Update(pageWidth);

  firstGrade_ = 0;
  line_ = 0;
  columnsPerPage_ = options_.Landscape ? 12 : 8;
  // Columns 8 to 11 stay off in portrait, because OnStartPage only walks the first
  // `columnsPerPage_` slots.
  for (int k = 8; k < kSlots; ++k) slots_[static_cast<size_t>(k)].SetEnabled(options_.Landscape);

  // Trailing grades where no student has a non-blank entry are dropped. When no grade has any
  // entries, `lastGrade_` ends at −1.
  lastGrade_ = book.GradeCount() - 1;
  if (options_.OmitTrailingEmptyGrades) {
    const int students = book.StudentCount();
    auto hasEntry = [&](int grade) {
      for (int s = 0; s < students; ++s)
        if (!IsBlank(book.EntryText(s, grade))) return true;
      return false;
    };
    while (lastGrade_ >= 0 && !hasEntry(lastGrade_)) --lastGrade_;
  }
  const int printed = lastGrade_ + 1;
  // A ceiling division with a floor of one group. For example, 20 grades in portrait make (20 + 7)
  // / 8 = 3 groups of 8, 8 and 4. No grades still makes one group, so the names and averages print
  // once.
  groupCount_ = std::max(1, (printed + columnsPerPage_ - 1) / columnsPerPage_);
  group_ = 0;
  // The names come again with each column group; a class too large for
  // them to be kept until then prints each as a new text.
  name_->SetTextsRare(groupCount_ == 1 || book.StudentCount() > TextMeasure::kKeptTexts);
}

// Runs on every page, so a group that spans several pages repeats its column names. Columns past
// the last printed grade are hidden, not left blank.
void GradebookReport::OnStartPage() {
  for (int k = 0; k < columnsPerPage_; ++k) {
    Slot& slot = slots_[static_cast<size_t>(k)];
    const int grade = firstGrade_ + k;
    slot.SetEnabled(grade <= lastGrade_);
    if (grade <= lastGrade_) slot.Name->SetText(FromModel(book_->GradeName(grade)));
  }
}

// `line_` runs 0 (the class average) through the student count. Once it passes the last student,
// the next call moves on to the next group, or returns false after the last group.
bool GradebookReport::NextRecord() {
  const Gradebook& book = *book_;
  const int students = book.StudentCount();
  if (line_ > students) {  // the current column group is finished
    if (++group_ >= groupCount_) return false;
    line_ = 0;
    firstGrade_ += columnsPerPage_;
    // `firstGrade_` has already moved on, so the engine starts a new column before the group's
    // first line is given.
    report_.NewColumn();
  }
  // The class average line draws its cells with a pen of 2 and leaves the average column blank.
  // Hidden columns keep stale text, which is never shown.
  if (line_ == 0) {
    average_->SetText(QStringLiteral(" "));
    nameCell_->SetPenWidth(2);
    name_->SetText(Tr("Class Average"));
    for (int k = 0; k < columnsPerPage_; ++k) {
      Slot& slot = slots_[static_cast<size_t>(k)];
      slot.Cell->SetPenWidth(2);
      const int grade = firstGrade_ + k;
      if (grade <= lastGrade_) slot.Entry->SetText(FromModel(book.ClassAverageText(grade)));
    }
    line_ = 1;
    return true;
  }
  const int student = line_ - 1;
  // Pens go back to 1 on every student line, undoing the class average line.
  nameCell_->SetPenWidth(1);
  for (int k = 0; k < columnsPerPage_; ++k) {
    Slot& slot = slots_[static_cast<size_t>(k)];
    slot.Cell->SetPenWidth(1);
    const int grade = firstGrade_ + k;
    if (grade > lastGrade_) continue;
    const Grade* record = book.GradeAt(grade);
    // Typed entries, or the entries as the window shows them. A grade without a record takes the
    // points of a default Grade.
    const std::string entry = options_.EntriesAsTyped ? book.EntryText(student, grade)
                                                      : book.ShownEntryText(student, grade);
    slot.Entry->SetText(
        FromModel(PrintedEntry(entry, record ? record->Points : Grade().Points, options_.Grades,
                               book.LetterToNumber, book.NumberToLetter)));
  }
  if (options_.StudentIds) {
    const Student* record = book.StudentAt(student);
    // A missing student record prints an empty name rather than failing.
    name_->SetText(record ? FromModel(record->ID) : QString());
  } else {
    name_->SetText(FromModel(book.StudentName(student)));
  }
  average_->SetText(FromModel(book.StudentAverageText(student)));
  ++line_;
  return true;
}

int GradebookReport::ProgressPercent() const {
  const int lines = book_->StudentCount() + 1;
  return (group_ * lines + line_) * 100 / std::max(1, groupCount_ * lines);
}
