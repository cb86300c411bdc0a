#include "grade_editor_panel.h"

#include <algorithm>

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

namespace {

QFrame* NewBand(QWidget* parent) {
  auto* band = new QFrame(parent);
  band->setFrameShape(QFrame::StyledPanel);
  band->setFrameShadow(QFrame::Sunken);
  return band;
}

QString NumberText(double x) {
  return QString::fromStdString(FormatNumber(x));
}

double NumberOf(const QLineEdit* edit) {
  return ParseNumberOrZero(edit->text().toStdString());
}

}  // namespace

GradeEditorPanel::GradeEditorPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("GradeEditorPanel");

  auto* valuesBand = NewBand(this);
  auto* pointsLabel = new QLabel(tr("Points"), valuesBand);
  PointsEdit = new QLineEdit(valuesBand);
  PointsEdit->setObjectName("PointsEdit");
  WeightLabel = new QLabel(tr("Weight"), valuesBand);
  WeightEdit = new QLineEdit(valuesBand);
  WeightEdit->setObjectName("WeightEdit");
  CategoryLabel = new QLabel(tr("Category"), valuesBand);
  CategoryCombo = new QComboBox(valuesBand);
  CategoryCombo->setObjectName("CategoryCombo");
  CategoryCombo->setEditable(false);
  CategoryCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  CategoryCombo->setMinimumContentsLength(12);
  ExtraCreditBox = new QCheckBox(tr("Extra Credit"), valuesBand);
  ExtraCreditBox->setObjectName("ExtraCreditBox");
  pointsLabel->setBuddy(PointsEdit);
  WeightLabel->setBuddy(WeightEdit);
  CategoryLabel->setBuddy(CategoryCombo);

  auto* valuesLayout = new QGridLayout(valuesBand);
  valuesLayout->addWidget(pointsLabel, 0, 0);
  valuesLayout->addWidget(PointsEdit, 0, 1);
  valuesLayout->addWidget(WeightLabel, 1, 0);
  valuesLayout->addWidget(WeightEdit, 1, 1);
  valuesLayout->addWidget(CategoryLabel, 2, 0);
  valuesLayout->addWidget(CategoryCombo, 2, 1);
  valuesLayout->addWidget(ExtraCreditBox, 3, 1);
  valuesLayout->setColumnStretch(1, 1);

  auto* curveBand = NewBand(this);
  CurveBox = new QCheckBox(tr("Curve"), curveBand);
  CurveBox->setObjectName("CurveBox");
  auto* amountLabel = new QLabel(tr("Amount"), curveBand);
  CurveAmountEdit = new QLineEdit(curveBand);
  CurveAmountEdit->setObjectName("CurveAmountEdit");
  CurveAmountEdit->setMaximumWidth(80);
  amountLabel->setBuddy(CurveAmountEdit);
  auto* pointsAfter = new QLabel(tr("(Points)"), curveBand);
  auto* curveRow = new QHBoxLayout(curveBand);
  curveRow->addWidget(CurveBox);
  curveRow->addSpacing(12);
  curveRow->addWidget(amountLabel);
  curveRow->addWidget(CurveAmountEdit);
  curveRow->addWidget(pointsAfter);
  curveRow->addStretch(1);

  OmitAverageBox = new QCheckBox(tr("Don't compute class average"), this);
  OmitAverageBox->setObjectName("OmitAverageBox");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(valuesBand);
  column->addWidget(curveBand);
  column->addWidget(OmitAverageBox);
  column->addStretch(1);

  SetHelpContext(PointsEdit, 32);
  SetHelpContext(WeightEdit, 31);
  SetHelpContext(CategoryCombo, 29);
  SetHelpContext(ExtraCreditBox, 30);
  SetHelpContext(CurveBox, 35);
  SetHelpContext(CurveAmountEdit, 34);
  SetHelpContext(OmitAverageBox, 33);

  for (QLineEdit* edit : {PointsEdit, WeightEdit, CurveAmountEdit})
    connect(edit, &QLineEdit::textChanged, this, &GradeEditorPanel::OnFieldEdited);
  connect(CategoryCombo, &QComboBox::currentIndexChanged, this, &GradeEditorPanel::OnFieldEdited);
  for (QCheckBox* box : {ExtraCreditBox, CurveBox, OmitAverageBox})
    connect(box, &QCheckBox::toggled, this, &GradeEditorPanel::OnFieldEdited);
}

void GradeEditorPanel::SetFieldsVisible(bool showWeight, bool showCategory) {
  WeightLabel->setVisible(showWeight);
  WeightEdit->setVisible(showWeight);
  CategoryLabel->setVisible(showCategory);
  CategoryCombo->setVisible(showCategory);
  // Close the gap at once, also while the panel is being shown.
  WeightLabel->parentWidget()->layout()->activate();
  layout()->activate();
}

void GradeEditorPanel::LoadGrade(const Grade& grade) {
  loading_ = true;
  CopyGrade(workingGrade_, grade);
  const Grade& g = workingGrade_;
  PointsEdit->setText(NumberText(g.Points));
  WeightEdit->setText(NumberText(pointsAreWeights_ ? g.Points : g.Weight));
  CategoryCombo->setCurrentIndex(
      g.CategoryIndex >= 0 && g.CategoryIndex < CategoryCombo->count() ? g.CategoryIndex : -1);
  ExtraCreditBox->setChecked(g.ExtraCredit);
  OmitAverageBox->setChecked(g.OmitClassAverage);
  CurveBox->setChecked(g.Curve);
  CurveAmountEdit->setText(NumberText(g.CurveAmount));
  loading_ = false;
  edited_ = false;
}

const Grade& GradeEditorPanel::StoreGrade() {
  if (edited_) {
    Grade& g = workingGrade_;
    // The boxes show three significant digits: a number whose text the user
    // left alone keeps its exact value (1234 points are shown as "1.23E3").
    const auto read = [](const QLineEdit* edit, double& value) {
      if (edit->text() != NumberText(value)) value = NumberOf(edit);
    };
    read(PointsEdit, g.Points);
    // While points serve as weights the weight field shows the points: keep
    // the grade's own weight.
    if (!pointsAreWeights_) read(WeightEdit, g.Weight);
    g.ExtraCredit = ExtraCreditBox->isChecked();
    g.CategoryIndex = std::max(CategoryCombo->currentIndex(), 0);
    g.OmitClassAverage = OmitAverageBox->isChecked();
    read(CurveAmountEdit, g.CurveAmount);
    g.Curve = CurveBox->isChecked();
  }
  return workingGrade_;
}

void GradeEditorPanel::ClearFields() {
  const bool wasLoading = loading_;
  loading_ = true;
  PointsEdit->clear();
  WeightEdit->clear();
  CategoryCombo->setCurrentIndex(-1);
  loading_ = wasLoading;
}

void GradeEditorPanel::OnFieldEdited() {
  if (loading_) return;
  edited_ = true;
  emit Changed();
}
