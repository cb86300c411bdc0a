/*
 * A framed grade editor: points, weight, category and extra credit in a first band, the curve and
 * its amount in a second, then the class-average box. LoadGrade copies a grade into a working copy
 * and into the widgets with change tracking held off; any later change by the user sets edited_
 * and emits Changed. StoreGrade writes the widgets back into the working copy only once something
 * was edited. The points-are-weights flag must be set before LoadGrade and StoreGrade, since both
 * read it.
 */
#include "grade_box.h"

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

// A sunken styled panel that frames one band of fields.
QFrame* NewBand(QWidget* parent) {
  auto* band = new QFrame(parent);
  band->setFrameShape(QFrame::StyledPanel);
  band->setFrameShadow(QFrame::Sunken);
  return band;
}

QString NumberText(double x) {
  // The text a box gets on loading; StoreGrade compares against it to tell whether the user
  // touched a field.
  return QString::fromStdString(FormatNumber(x));
}

double NumberOf(const QLineEdit* edit) {
  return ParseNumber(edit->text().toStdString());
}

}  // namespace

TGradeBox::TGradeBox(QWidget* parent) : QFrame(parent) {
  setObjectName("GradeBox");

  auto* band1 = NewBand(this);
  auto* pointsLabel = new QLabel(tr("Points"), band1);
  PointsEdit = new QLineEdit(band1);
  PointsEdit->setObjectName("PointsEdit");
  GBLabel2 = new QLabel(tr("Weight"), band1);
  WeightEdit = new QLineEdit(band1);
  WeightEdit->setObjectName("WeightEdit");
  GBLabel3 = new QLabel(tr("Category"), band1);
  CategoryCombo = new QComboBox(band1);
  CategoryCombo->setObjectName("CategoryCombo");
  CategoryCombo->setEditable(false);
  CategoryCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The combo widens to its longest item but is never narrower than twelve characters.
  CategoryCombo->setMinimumContentsLength(12);
  ExtraCreditBox = new QCheckBox(tr("Extra Credit"), band1);
  ExtraCreditBox->setObjectName("ExtraCreditBox");
  pointsLabel->setBuddy(PointsEdit);
  GBLabel2->setBuddy(WeightEdit);
  GBLabel3->setBuddy(CategoryCombo);

  auto* grid1 = new QGridLayout(band1);
  grid1->addWidget(pointsLabel, 0, 0);
  grid1->addWidget(PointsEdit, 0, 1);
  grid1->addWidget(GBLabel2, 1, 0);
  grid1->addWidget(WeightEdit, 1, 1);
  grid1->addWidget(GBLabel3, 2, 0);
  grid1->addWidget(CategoryCombo, 2, 1);
  grid1->addWidget(ExtraCreditBox, 3, 1);
  grid1->setColumnStretch(1, 1);

  auto* band2 = NewBand(this);
  CurveBox = new QCheckBox(tr("Curve"), band2);
  CurveBox->setObjectName("CurveBox");
  auto* amountLabel = new QLabel(tr("Amount"), band2);
  CurveAmountEdit = new QLineEdit(band2);
  CurveAmountEdit->setObjectName("CurveAmountEdit");
  CurveAmountEdit->setMaximumWidth(80);
  amountLabel->setBuddy(CurveAmountEdit);
  auto* pointsAfter = new QLabel(tr("(Points)"), band2);
  auto* row2 = new QHBoxLayout(band2);
  row2->addWidget(CurveBox);
  row2->addSpacing(12);
  row2->addWidget(amountLabel);
  row2->addWidget(CurveAmountEdit);
  row2->addWidget(pointsAfter);
  row2->addStretch(1);

  OmitAverageBox = new QCheckBox(tr("Don't compute class average"), this);
  OmitAverageBox->setObjectName("OmitAverageBox");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(band1);
  column->addWidget(band2);
  column->addWidget(OmitAverageBox);
  column->addStretch(1);

  SetHelpContext(PointsEdit, 32);
  SetHelpContext(WeightEdit, 31);
  SetHelpContext(CategoryCombo, 29);
  SetHelpContext(ExtraCreditBox, 30);
  SetHelpContext(CurveBox, 35);
  SetHelpContext(CurveAmountEdit, 34);
  SetHelpContext(OmitAverageBox, 33);

  // Every edit, the category choice and all three check boxes feed EditChange, so any change marks
  // the grade edited.
  for (QLineEdit* edit : {PointsEdit, WeightEdit, CurveAmountEdit})
    connect(edit, &QLineEdit::textChanged, this, &TGradeBox::EditChange);
  connect(CategoryCombo, &QComboBox::currentIndexChanged, this, &TGradeBox::EditChange);
  for (QCheckBox* box : {ExtraCreditBox, CurveBox, OmitAverageBox})
    connect(box, &QCheckBox::toggled, this, &TGradeBox::EditChange);
}

void TGradeBox::SetFieldsVisible(bool showWeight, bool showCategory) {
  GBLabel2->setVisible(showWeight);
  WeightEdit->setVisible(showWeight);
  GBLabel3->setVisible(showCategory);
  CategoryCombo->setVisible(showCategory);
  // Close the gap at once, also while the panel is being shown.
  GBLabel2->parentWidget()->layout()->activate();
  layout()->activate();
}

void TGradeBox::LoadGrade(const TGrade& grade) {
  loading_ = true;
  CopyGrade(workingGrade_, grade);
  const TGrade& g = workingGrade_;
  PointsEdit->setText(NumberText(g.Points));
  // While points serve as weights, the weight field mirrors the points.
  WeightEdit->setText(NumberText(pointsAreWeights_ ? g.Points : g.Weight));
  // An index outside the combo's items (category 5 with three names) leaves no category selected.
  CategoryCombo->setCurrentIndex(g.Category >= 0 && g.Category < CategoryCombo->count() ? g.Category
                                                                                        : -1);
  ExtraCreditBox->setChecked(g.ExtraCredit);
  OmitAverageBox->setChecked(g.OmitClassAverage);
  CurveBox->setChecked(g.Curve);
  CurveAmountEdit->setText(NumberText(g.CurveAmount));
  // The fills above ran with loading_ set, so EditChange ignored them; edited_ is cleared so a
  // fresh load counts as untouched.
  loading_ = false;
  edited_ = false;
}

const TGrade& TGradeBox::StoreGrade() {
  // Without an edit, the working copy comes back exactly as it was loaded.
  if (edited_) {
    TGrade& g = workingGrade_;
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
    // No selection (-1) is stored as category 0.
    g.Category = std::max(CategoryCombo->currentIndex(), 0);
    g.OmitClassAverage = OmitAverageBox->isChecked();
    read(CurveAmountEdit, g.CurveAmount);
    g.Curve = CurveBox->isChecked();
  }
  return workingGrade_;
}

void TGradeBox::ClearFields() {
  // loading_ is restored rather than cleared, so a call made during a load does not end that
  // load's suppression; clearing never marks the grade edited.
  const bool wasLoading = loading_;
  loading_ = true;
  PointsEdit->clear();
  WeightEdit->clear();
  CategoryCombo->setCurrentIndex(-1);
  loading_ = wasLoading;
}

void TGradeBox::EditChange() {
  // Changes made while fields are being filled are not counted as edits.
  if (loading_) return;
  edited_ = true;
  emit Changed();
}
