/*
 * The grade dialog's All Grades page: two line edits for the default points and weight, and check
 * boxes for Omit Zeros and Points are weights. LoadFields fills the widgets and keeps the edit
 * texts it showed. FindProblem checks only an edit whose text differs from that. StoreFields
 * replaces a default only when its text no longer matches the value's own formatted text and reads
 * as a number in kPointsRange.
 */
#include "all_grades_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "entries.h"
#include "help.h"
#include "typed_values.h"

namespace {

// FormatNumber gives the same text LoadFields shows, which lets ReadDefault tell an untouched box
// by comparing texts.
QString NumberText(double x) {
  return QString::fromStdString(FormatNumber(x));
}

// The boxes show three significant digits: a default the user left alone
// keeps its exact value, and so does one the field cannot take.
void ReadDefault(const QLineEdit* edit, double& value) {
  if (edit->text() == NumberText(value)) return;
  const TypedNumber number = ReadTypedNumber(edit->text().toStdString(), kPointsRange);
  // A text that is not a number in range leaves the value as it was; FindProblem is what reports
  // such a text.
  if (number.Fault == ValueFault::None) value = number.Value;
}

}  // namespace

// Each field gets an object name and a help context, and each label is made the buddy of its edit.
AllGradesPage::AllGradesPage(QWidget* parent) : DialogPage<GradeValues>(parent) {
  setObjectName("AllGradesPage");
  auto* pointsLabel = new QLabel(tr("Default Points"), this);
  defaultPointsEdit_ = new QLineEdit(this);
  defaultPointsEdit_->setObjectName("DefaultPointsEdit");
  pointsLabel->setBuddy(defaultPointsEdit_);
  SetHelpContext(defaultPointsEdit_, HelpContext::DefaultPoints);
  auto* weightLabel = new QLabel(tr("Default Weight"), this);
  defaultWeightEdit_ = new QLineEdit(this);
  defaultWeightEdit_->setObjectName("DefaultWeightEdit");
  weightLabel->setBuddy(defaultWeightEdit_);
  SetHelpContext(defaultWeightEdit_, HelpContext::DefaultWeight);
  omitZerosBox_ = new QCheckBox(tr("Omit zeros from class averages"), this);
  omitZerosBox_->setObjectName("OmitZerosBox");
  SetHelpContext(omitZerosBox_, HelpContext::OmitZeros);
  pointsAreWeightsBox_ = new QCheckBox(tr("Points are weights"), this);
  pointsAreWeightsBox_->setObjectName("PointsAreWeightsBox");
  SetHelpContext(pointsAreWeightsBox_, HelpContext::PointsAreWeights);

  auto* layout = new QGridLayout(this);
  layout->addWidget(pointsLabel, 0, 0);
  layout->addWidget(defaultPointsEdit_, 0, 1);
  layout->addWidget(weightLabel, 1, 0);
  layout->addWidget(defaultWeightEdit_, 1, 1);
  layout->addWidget(omitZerosBox_, 2, 0, 1, 2);
  layout->addWidget(pointsAreWeightsBox_, 3, 0, 1, 2);
  // Row 4 and column 2 are empty and take the extra space, keeping the fields packed at the top
  // left.
  layout->setRowStretch(4, 1);
  layout->setColumnStretch(2, 1);
}

void AllGradesPage::LoadFields(const GradeValues& values) {
  const AllGradesValues& all = values.AllGrades;
  defaultPointsEdit_->setText(NumberText(all.DefaultPoints));
  defaultWeightEdit_->setText(NumberText(all.DefaultWeight));
  // The texts are taken back from the edits after setText, so FindProblem compares against exactly
  // what was shown.
  loadedPoints_ = defaultPointsEdit_->text();
  loadedWeight_ = defaultWeightEdit_->text();
  omitZerosBox_->setChecked(all.OmitZeros);
  pointsAreWeightsBox_->setChecked(all.PointsAreWeights);
}

void AllGradesPage::StoreFields(GradeValues& values) const {
  AllGradesValues& all = values.AllGrades;
  ReadDefault(defaultPointsEdit_, all.DefaultPoints);
  ReadDefault(defaultWeightEdit_, all.DefaultWeight);
  all.OmitZeros = omitZerosBox_->isChecked();
  all.PointsAreWeights = pointsAreWeightsBox_->isChecked();
}

std::optional<FieldProblem> AllGradesPage::FindProblem() const {
  // Points are checked before weight, so when both are wrong the points box is the one reported.
  if (defaultPointsEdit_->text() != loadedPoints_)
    if (auto problem = NumberFieldProblem(defaultPointsEdit_, tr("Default Points"), kPointsRange))
      return problem;
  if (defaultWeightEdit_->text() != loadedWeight_)
    return NumberFieldProblem(defaultWeightEdit_, tr("Default Weight"), kPointsRange);
  return std::nullopt;
}

bool AllGradesPage::PointsAreWeightsTicked() const {
  return pointsAreWeightsBox_->isChecked();
}
