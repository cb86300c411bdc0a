/*
 * Shows and edits one grade's points, weight, category, extra-credit, curve and class-average
 * settings, working on a private copy of the grade. LoadGrade copies the grade and fills the
 * controls while loading_ is set, so the controls' own signals do not count as user edits. Each
 * user change goes through OnFieldEdited, which sets edited_ and emits Changed. StoreGrade writes
 * the controls back only after such an edit, and FindProblem checks the same number fields against
 * the same ranges. Call SetPointsAreWeights and SetCategoryNames before LoadGrade, because
 * LoadGrade reads both.
 */
#include "grade_editor_panel.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "entries.h"
#include "gradebook.h"
#include "help.h"
#include "typed_values.h"

namespace {

// A sunken styled frame that groups related controls into one band.
QFrame* NewBand(QWidget* parent) {
  auto* band = new QFrame(parent);
  band->setFrameShape(QFrame::StyledPanel);
  band->setFrameShadow(QFrame::Sunken);
  return band;
}

// Gives the same text LoadGrade puts in the boxes, so a box whose text still equals
// NumberText(value) has not been changed by the user.
QString NumberText(double x) {
  return QString::fromStdString(FormatNumber(x));
}

// The number typed into `edit`, unless the user left the box as it was shown
// or typed something the field cannot take: then `value` stays.
void ReadNumber(const QLineEdit* edit, NumberRange range, double& value) {
  // Comparing the text instead of parsing it keeps a stored value that has more digits than the
  // box can show.
  if (edit->text() == NumberText(value)) return;
  const TypedNumber number = ReadTypedNumber(edit->text().toStdString(), range);
  // On any fault the old value stays, with no message here; FindProblem is what reports the bad
  // text.
  if (number.Fault == ValueFault::None) value = number.Value;
}

}  // namespace

// Stacks three parts in one column: a grid band for points, weight, category and extra credit, a
// row band for the curve, and the class-average box.
GradeEditorPanel::GradeEditorPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("GradeEditorPanel");

  auto* valuesBand = NewBand(this);
  auto* pointsLabel = new QLabel(tr("Points"), valuesBand);
  pointsEdit_ = new QLineEdit(valuesBand);
  pointsEdit_->setObjectName("PointsEdit");
  weightLabel_ = new QLabel(tr("Weight"), valuesBand);
  weightEdit_ = new QLineEdit(valuesBand);
  weightEdit_->setObjectName("WeightEdit");
  categoryLabel_ = new QLabel(tr("Category"), valuesBand);
  categoryCombo_ = new QComboBox(valuesBand);
  categoryCombo_->setObjectName("CategoryCombo");
  // Not editable, so the only choices are the listed categories, and an item's index is the
  // category number.
  categoryCombo_->setEditable(false);
  categoryCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  categoryCombo_->setMinimumContentsLength(12);
  extraCreditBox_ = new QCheckBox(tr("Extra Credit"), valuesBand);
  extraCreditBox_->setObjectName("ExtraCreditBox");
  // Ties each label to its field, so focus and screen readers link the two.
  pointsLabel->setBuddy(pointsEdit_);
  weightLabel_->setBuddy(weightEdit_);
  categoryLabel_->setBuddy(categoryCombo_);
  categoryCombo_->view()->setAccessibleName(tr("Category"));

  auto* valuesLayout = new QGridLayout(valuesBand);
  valuesLayout->addWidget(pointsLabel, 0, 0);
  valuesLayout->addWidget(pointsEdit_, 0, 1);
  valuesLayout->addWidget(weightLabel_, 1, 0);
  valuesLayout->addWidget(weightEdit_, 1, 1);
  valuesLayout->addWidget(categoryLabel_, 2, 0);
  valuesLayout->addWidget(categoryCombo_, 2, 1);
  // Column 1, so the box lines up under the fields rather than under their labels.
  valuesLayout->addWidget(extraCreditBox_, 3, 1);
  // Only the field column stretches, so any extra width goes to the fields.
  valuesLayout->setColumnStretch(1, 1);

  auto* curveBand = NewBand(this);
  curveBox_ = new QCheckBox(tr("Curve"), curveBand);
  curveBox_->setObjectName("CurveBox");
  auto* amountLabel = new QLabel(tr("Amount"), curveBand);
  curveAmountEdit_ = new QLineEdit(curveBand);
  curveAmountEdit_->setObjectName("CurveAmountEdit");
  curveAmountEdit_->setMaximumWidth(80);
  amountLabel->setBuddy(curveAmountEdit_);
  auto* pointsAfter = new QLabel(tr("(Points)"), curveBand);
  // The unit after the field is heard with it.
  curveAmountEdit_->setAccessibleDescription(pointsAfter->text());
  auto* curveRow = new QHBoxLayout(curveBand);
  curveRow->addWidget(curveBox_);
  curveRow->addSpacing(12);
  curveRow->addWidget(amountLabel);
  curveRow->addWidget(curveAmountEdit_);
  curveRow->addWidget(pointsAfter);
  curveRow->addStretch(1);

  omitAverageBox_ = new QCheckBox(tr("Don't compute class average"), this);
  omitAverageBox_->setObjectName("OmitAverageBox");

  auto* column = new QVBoxLayout(this);
  // No margins of its own, so the panel lines up with the layout of the dialog that holds it.
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(valuesBand);
  column->addWidget(curveBand);
  column->addWidget(omitAverageBox_);
  column->addStretch(1);

  SetHelpContext(pointsEdit_, HelpContext::GradePoints);
  SetHelpContext(weightEdit_, HelpContext::GradeWeight);
  SetHelpContext(categoryCombo_, HelpContext::GradeCategory);
  SetHelpContext(extraCreditBox_, HelpContext::ExtraCredit);
  SetHelpContext(curveBox_, HelpContext::Curve);
  SetHelpContext(curveAmountEdit_, HelpContext::CurveAmount);
  SetHelpContext(omitAverageBox_, HelpContext::OmitClassAverage);

  // All controls feed OnFieldEdited, which ignores the changes the panel makes itself while
  // loading_ is set.
  for (QLineEdit* edit : {pointsEdit_, weightEdit_, curveAmountEdit_})
    connect(edit, &QLineEdit::textChanged, this, &GradeEditorPanel::OnFieldEdited);
  connect(categoryCombo_, &QComboBox::currentIndexChanged, this, &GradeEditorPanel::OnFieldEdited);
  for (QCheckBox* box : {extraCreditBox_, curveBox_, omitAverageBox_})
    connect(box, &QCheckBox::toggled, this, &GradeEditorPanel::OnFieldEdited);
}

void GradeEditorPanel::SetFieldsVisible(bool showWeight, bool showCategory) {
  // Only visibility changes; a hidden weight box keeps its text, and StoreGrade still reads it
  // whenever points are not weights.
  weightLabel_->setVisible(showWeight);
  weightEdit_->setVisible(showWeight);
  categoryLabel_->setVisible(showCategory);
  categoryCombo_->setVisible(showCategory);
  // Close the gap at once, also while the panel is being shown.
  weightLabel_->parentWidget()->layout()->activate();
  layout()->activate();
}

void GradeEditorPanel::SetCategoryNames(const std::vector<std::string>& names) {
  // The old flag is restored rather than cleared, so a call made during a load does not end that
  // load early. clear() moves the current index, and this flag is what stops that from counting as
  // an edit.
  const bool wasLoading = loading_;
  loading_ = true;
  const int chosen = categoryCombo_->currentIndex();
  categoryCombo_->clear();
  for (const std::string& name : names) categoryCombo_->addItem(QString::fromStdString(name));
  // The choice stays while it is still offered (the panel is not reloaded
  // over a number the user must mend first).
  categoryCombo_->setCurrentIndex(chosen < categoryCombo_->count() ? chosen : -1);
  loading_ = wasLoading;
}

void GradeEditorPanel::LoadGrade(const Grade& grade) {
  // Every setText and setChecked below fires a signal; with loading_ set, OnFieldEdited ignores
  // them.
  loading_ = true;
  CopyGrade(workingGrade_, grade);
  const Grade& g = workingGrade_;
  pointsEdit_->setText(NumberText(g.Points));
  // While points serve as weights, the weight box shows the points, so it always matches the
  // points box when loaded.
  weightEdit_->setText(NumberText(pointsAreWeights_ ? g.Points : g.Weight));
  categoryCombo_->setCurrentIndex(
      g.CategoryIndex >= 0 && g.CategoryIndex < categoryCombo_->count() ? g.CategoryIndex : -1);
  extraCreditBox_->setChecked(g.ExtraCredit);
  omitAverageBox_->setChecked(g.OmitClassAverage);
  curveBox_->setChecked(g.Curve);
  curveAmountEdit_->setText(NumberText(g.CurveAmount));
  loading_ = false;
  // Set after loading_ is cleared, so the panel starts each loaded grade as unedited.
  edited_ = false;
}

const Grade& GradeEditorPanel::StoreGrade() {
  // With no edit, the copy comes back exactly as loaded, with no rounding through the boxes.
  if (edited_) {
    Grade& g = workingGrade_;
    // The boxes show three significant digits: a number whose text the user
    // left alone keeps its exact value (1234 points are shown as "1.23E3").
    ReadNumber(pointsEdit_, kPointsRange, g.Points);
    // While points serve as weights the weight field shows the points: keep
    // the grade's own weight.
    if (!pointsAreWeights_) ReadNumber(weightEdit_, kPointsRange, g.Weight);
    g.ExtraCredit = extraCreditBox_->isChecked();
    // No choice (-1) is stored as category 0.
    g.CategoryIndex = std::max(categoryCombo_->currentIndex(), 0);
    g.OmitClassAverage = omitAverageBox_->isChecked();
    ReadNumber(curveAmountEdit_, kCurveRange, g.CurveAmount);
    g.Curve = curveBox_->isChecked();
  }
  return workingGrade_;
}

// Skips the same fields StoreGrade leaves alone: a box whose text matches its loaded value, and
// the weight while points serve as weights. It returns the first problem in field order: points,
// weight, curve amount.
std::optional<FieldProblem> GradeEditorPanel::FindProblem() const {
  if (!edited_) return std::nullopt;
  const Grade& g = workingGrade_;
  struct Field {
    QLineEdit* Edit;
    double Loaded;
    QString Name;
    NumberRange Range;
    bool Stored;
  };
  const Field fields[] = {
      {pointsEdit_, g.Points, tr("Points"), kPointsRange, true},
      {weightEdit_, g.Weight, tr("Weight"), kPointsRange, !pointsAreWeights_},
      {curveAmountEdit_, g.CurveAmount, tr("Curve amount"), kCurveRange, true},
  };
  for (const Field& field : fields) {
    // Only a changed text is checked, so an out-of-range value loaded from the gradebook is never
    // reported.
    if (!field.Stored || field.Edit->text() == NumberText(field.Loaded)) continue;
    if (auto problem = NumberFieldProblem(field.Edit, field.Name, field.Range)) return problem;
  }
  return std::nullopt;
}

void GradeEditorPanel::ClearFields() {
  // Clears only points, weight and category; the check boxes and the curve amount keep their
  // values. Because loading_ is on, none of this marks an edit.
  const bool wasLoading = loading_;
  loading_ = true;
  pointsEdit_->clear();
  weightEdit_->clear();
  categoryCombo_->setCurrentIndex(-1);
  loading_ = wasLoading;
}

void GradeEditorPanel::OnFieldEdited() {
  // edited_ stays true until the next LoadGrade; emitting Changed does not reset it.
  if (loading_) return;
  edited_ = true;
  emit Changed();
}
