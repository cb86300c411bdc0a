/*
 * Builds and fills a banded report of a gradebook's grade criteria. The constructor lays out the
 * page header, category-table title, column header, per-grade detail and footer notes once, and
 * hooks the engine's callbacks to this object. Before each run the engine calls OnBeforePrint,
 * which fills the header, computes the shares and rebuilds the category rows. It then calls
 * NextRecord for one grade line at a time until it returns false, while ProgressPercent reads the
 * same grade_ counter. SetSource must come before a run, since OnBeforePrint reads book_.
 */
#include "criteria_report.h"

#include <QCoreApplication>

#include "entries.h"
#include "gradebook.h"
#include "report_parts.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("CriteriaReport", text);
}

constexpr double kBandWidth = 175.9;
constexpr double kLabelTop = 1.69;
constexpr double kGap = 0.5;  // between a cut text and the next column
constexpr double kExtraCreditHeight = 8.5;
constexpr double kDropLowestHeight = 11.6;
constexpr double kDroppedHeight = 11.6;
constexpr double kMargin = 20;
constexpr double kHeaderHeight = 19.05;
constexpr double kSchoolTop = 17.35;  // a row below the others, when there is a school
// The school row adds 17.35 - 11.85 = 5.5 mm, which the header loses again when there is no
// school.
constexpr double kSchoolRow = kSchoolTop - 11.85;

// Where the labels of one half of the category table stand.
struct HalfColumns {
  double Name;
  double Entered;
  double Share;
  double DropLowest;
  double End;  // where the half ends
};
// The left half ends at 87.0, where the divider starts. The right half's names start at 89.75,
// past the divider's 1.91 mm.
constexpr HalfColumns kLeftHalf{1.69, 32.17, 57.57, 64.35, 87.0};
constexpr HalfColumns kRightHalf{89.75, 120.86, 143.93, 150.71, kBandWidth};
// "Yes" stands a third of the "Drop Lowest" head's width right of it.
constexpr double kYesIndent = 7.2;

void AddDivider(Band& band) {
  band.Add<ReportShape>(QRectF(87.0, 0, 1.91, 8.68), ShapeKind::VerticalLine);
}

}  // namespace

CriteriaReport::CriteriaReport() {
  PageSetup& page = report_.Page();
  page.Orientation = QPageLayout::Portrait;
  page.TopMm = page.BottomMm = 10;
  page.LeftMm = page.RightMm = kMargin;
  page.HeaderOnFirstPage = true;
  page.FooterOnLastPage = true;
  BuildBands();
  report_.OnBeforePrint = [this] { OnBeforePrint(); };
  report_.NextRecord = [this] { return NextRecord(); };
  report_.ProgressPercent = [this] { return ProgressPercent(); };
}

void CriteriaReport::BuildBands() {
  Band& header = report_.PageHeader();
  header.SetHeight(kHeaderHeight + kSchoolRow);
  header.SetWidth(kBandWidth);
  // Value labels stop 1.5 mm before the next caption, so the teacher's width is 66.04 - 17.78 -
  // 1.5 = 46.76 mm.
  AddAutoLabel(header, 73.66, 5.08, Tr("Grade Criteria"), true, 0, 12);
  AddAutoLabel(header, 1.69, 11.85, Tr("Teacher"), true);
  teacher_ = AddAutoLabel(header, 17.78, 11.85, QString(), false, 66.04 - 17.78 - 1.5);
  AddAutoLabel(header, 66.04, 11.85, Tr("Class"), true);
  className_ = AddAutoLabel(header, 77.89, 11.85, QString(), false, 125.31 - 77.89 - 1.5);
  AddAutoLabel(header, 125.31, 11.85, Tr("Class Number"), true);
  classNumber_ = AddAutoLabel(header, 152.4, 11.85, QString(), false, kBandWidth - 152.4);
  schoolCaption_ = AddAutoLabel(header, 1.69, kSchoolTop, Tr("School"), true);
  school_ = AddAutoLabel(header, 17.78, kSchoolTop, QString(), false, kBandWidth - 17.78);
  header_.emplace(header);
  header_->Wrap(className_);  // never cut

  Band& title = report_.Title();
  title.SetHeight(8.47);
  title.SetWidth(kBandWidth);
  for (const HalfColumns& half : {kLeftHalf, kRightHalf}) {
    // The two halves are told apart by their Name position.
    const bool left = half.Name == kLeftHalf.Name;
    AddAutoLabel(title, half.Name, kLabelTop, Tr("Category"), true);
    AddCentredLabel(title, half.Entered, kLabelTop, left ? 20.74 : 19.9, Tr("% (entered)"), true);
    AddAutoLabel(title, half.Share, kLabelTop, Tr("%"), true);
    AddAutoLabel(title, half.DropLowest, kLabelTop, Tr("Drop Lowest"), true);
  }
  AddDivider(title);

  Band& columnHeader = report_.ColumnHeader();
  columnHeader.SetHeight(8.47);
  columnHeader.SetWidth(kBandWidth);
  AddAutoLabel(columnHeader, 1.69, kLabelTop, Tr("Grade Name"), true);
  AddAutoLabel(columnHeader, 52.49, kLabelTop, Tr("Category"), true);
  AddAutoLabel(columnHeader, 111.76, kLabelTop, Tr("Weight"), true);
  AddAutoLabel(columnHeader, 137.16, kLabelTop, Tr("Points"), true);
  AddAutoLabel(columnHeader, 154.09, kLabelTop, Tr("% of Grade"), true);

  Band& detail = report_.Detail();
  detail.SetHeight(8.47);
  detail.SetWidth(kBandWidth);
  detail.SetFrame(BandFrameSide::All);
  // Each detail text ends kGap before the next column, so the grade name gets 52.49 - 1.69 - 0.5 =
  // 50.3 mm.
  gradeName_ = AddAutoLabel(detail, 1.69, kLabelTop, QString(), false, 52.49 - 1.69 - kGap);
  category_ = AddAutoLabel(detail, 52.49, kLabelTop, QString(), false, 110.07 - 52.49 - kGap);
  weight_ = AddCentredLabel(detail, 110.07, kLabelTop, 17.14);
  points_ = AddCentredLabel(detail, 135.47, kLabelTop, 15.45);
  percent_ = AddCentredLabel(detail, 154.31, kLabelTop, 18.63);
  percent_->SetShrinkToFit(true);

  Band& footer = report_.PageFooter();
  // The footer's own height is 0. Its child bands give it height, and OnBeforePrint sets theirs.
  footer.SetHeight(0);
  footer.SetWidth(kBandWidth);
  extraCreditNote_ = footer.AddChild(kExtraCreditHeight);
  AddAutoLabel(*extraCreditNote_, 3.39, kLabelTop,
               Tr("! Extra Credit  - Percent of grade for extra credit is in addition to the "
                  "total of 100%."));
  dropLowestNote_ = footer.AddChild(kDropLowestHeight);
  auto* note = dropLowestNote_->Add<ReportLabel>(
      QRectF(3.39, kLabelTop, 172.93, 8.68),
      Tr("* When dropping the lowest grade in a category with unequal weights, percent of grade "
         "values are estimated                      based on the lowest weighted grade"));
  note->SetWordWrap(true);
  // Without it a parent adds up the column of a drop-the-lowest category and
  // finds more than its percent.
  droppedNote_ = footer.AddChild(kDroppedHeight);
  auto* dropped = droppedNote_->Add<ReportLabel>(
      QRectF(3.39, kLabelTop, 172.93, 8.68),
      Tr("Drop Lowest - Each student's lowest grade of such a category is dropped, so the "
         "percents of grade of its grades add up to more than the category's percent."));
  dropped->SetWordWrap(true);
  footer_.emplace(*footer.AddChild(kPageFooterLineMm), kPageFooterLineMm - 4.5);
}

void CriteriaReport::OnBeforePrint() {
  const Gradebook& book = *book_;
  // Disabled first because AddCategoryRows enables it only when a category shows "Yes *". This
  // must stay before that call.
  dropLowestNote_->SetEnabled(false);
  // grade_ is reset so each run starts again from the first grade.
  grade_ = 0;
  teacher_->SetText(FromModel(book.Teacher));
  className_->SetText(FromModel(book.ClassName));
  classNumber_->SetText(FromModel(book.ClassNumber));
  const bool hasSchool = !IsBlank(schoolName_.toStdString());
  school_->SetText(schoolName_);
  school_->SetEnabled(hasSchool);
  schoolCaption_->SetEnabled(hasSchool);
  header_->Update();
  // Without a school the header loses the school row's height.
  if (!hasSchool) report_.PageHeader().SetHeight(report_.PageHeader().Height() - kSchoolRow);
  report_.Page().FitWidth(kBandWidth, kMargin);
  footer_->Update(kBandWidth);
  // The shares must exist before AddCategoryRows and NextRecord, which both read them.
  shares_ = ComputeShares(book);
  extraCreditNote_->SetEnabled(shares_.HasExtraCredit);
  bool dropsLowest = false;
  for (int i = 0; i < book.Categories.Count(); ++i)
    dropsLowest = dropsLowest || book.Categories.Item(i).DropLowest;
  droppedNote_->SetEnabled(dropsLowest);
  // The previous run's category rows are removed, so rows do not pile up between runs.
  report_.Title().RemoveChildren();
  // Without categories there is no category table, head included.
  report_.Title().SetEnabled(book.Categories.Count() > 0);
  AddCategoryRows();
  // Notes that are off take no height. This runs after AddCategoryRows, which may have turned
  // dropLowestNote_ on.
  extraCreditNote_->SetHeight(extraCreditNote_->IsEnabled() ? kExtraCreditHeight : 0);
  dropLowestNote_->SetHeight(dropLowestNote_->IsEnabled() ? kDropLowestHeight : 0);
  droppedNote_->SetHeight(droppedNote_->IsEnabled() ? kDroppedHeight : 0);
}

void CriteriaReport::AddCategoryRows() {
  const CategoryList& categories = book_->Categories;
  const int count = categories.Count();
  if (count == 0) return;
  // The left half takes the first ceil(count / 2) categories. With 5 categories rows is 3: row 0
  // shows 0 and 3, row 1 shows 1 and 4, and row 2 shows 2 alone.
  const int rows = (count + 1) / 2;
  auto dropLowest = [&](int index) -> QString {
    if (!categories.Item(index).DropLowest) return QString();
    // Unequal weights make the share an estimate, so the "Yes *" text also turns on its footnote.
    if (!shares_.Categories[static_cast<size_t>(index)].UnequalWeights) return Tr("Yes");
    dropLowestNote_->SetEnabled(true);
    return Tr("Yes *");
  };
  // Categories whose percents total 0 have no share to show.
  auto share = [&](const Category& category) {
    if (shares_.TotalPercent == 0) return QString();
    // The percent is rescaled to a total of 100: percents 30 and 90 total 120, so 30 shows as 25.
    return FromModel(FormatNumber(category.Percent * 100 / shares_.TotalPercent));
  };
  auto addHalf = [&](Band& band, const HalfColumns& half, int index, bool right) {
    const Category& category = categories.Item(index);
    AddAutoLabel(band, half.Name, kLabelTop, FromModel(category.Name), false,
                 half.Entered - half.Name - kGap);
    AddAutoLabel(band, half.Entered, kLabelTop, FromModel(FormatNumber(category.Percent)), false,
                 half.Share - half.Entered - kGap);
    // A right-half category with a blank name shows only its name and entered percent.
    if (right && IsBlank(category.Name)) return;
    // As wide as its text: it may reach to where "Yes" stands.
    AddAutoLabel(band, half.Share, kLabelTop, share(category), false,
                 half.DropLowest + kYesIndent - half.Share - kGap);
    AddAutoLabel(band, half.DropLowest + kYesIndent, kLabelTop, dropLowest(index), false,
                 half.End - half.DropLowest - kYesIndent - kGap);
  };
  for (int row = 0; row < rows; ++row) {
    Band* band = report_.Title().AddChild();
    band->SetFrame(BandFrameSide::All);
    AddDivider(*band);
    addHalf(*band, kLeftHalf, row, false);
    if (rows + row < count) addHalf(*band, kRightHalf, rows + row, true);
  }
  // The title's last child is left empty.
  report_.Title().AddChild();  // an empty band below the table
}

bool CriteriaReport::NextRecord() {
  const Gradebook& book = *book_;
  if (grade_ >= book.GradeCount()) return false;
  const Grade* record = book.GradeAt(grade_);
  // A grade with no record is shown as a default Grade, so the line is still filled.
  const Grade grade = record ? *record : Grade();
  gradeName_->SetText(FromModel(book.GradeName(grade_)));
  category_->SetText(FromModel(book.Categories.CategoryAt(grade.CategoryIndex).Name));
  weight_->SetText(FromModel(FormatNumber(book.EffectiveWeight(grade))));
  points_->SetText(FromModel(FormatNumber(grade.Points)));
  // Shares are fractions indexed by grade, so 0.125 shows as 12.5.
  QString percent = FromModel(FormatNumber(shares_.Shares[static_cast<size_t>(grade_)] * 100));
  if (grade.ExtraCredit) percent += QStringLiteral(" !");
  percent_->SetText(percent);
  ++grade_;
  return true;
}

int CriteriaReport::ProgressPercent() const {
  // max(1, …) keeps a gradebook with no grades from dividing by zero; it then reports 0.
  return grade_ * 100 / std::max(1, book_->GradeCount());
}
