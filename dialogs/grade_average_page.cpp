/*
 * Puts a name slot above a grade editor panel and hands loading, storing, problem checks and field
 * visibility on to the panel. Whether the gradebook has categories is remembered from the last
 * load so that ShowFields can hide the category field.
 */
#include "grade_average_page.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "grade_editor_panel.h"
#include "gradebook.h"

GradeAveragePage::GradeAveragePage(int nameHeight, QWidget* parent)
    : DialogPage<GradeValues>(parent) {
  setObjectName("AveragePage");
  auto* layout = new QVBoxLayout(this);
  nameSlot_ = MakeNameSlot(this, nameHeight);
  layout->addLayout(nameSlot_);
  editor_ = new GradeEditorPanel(this);
  editor_->setObjectName("GradeEditor");
  layout->addWidget(editor_, 1);
}

void GradeAveragePage::LoadFields(const GradeValues& values) {
  // Kept for ShowFields, which the dialog calls on later page changes.
  hasCategories_ = !values.CategoryNames.empty();
  editor_->SetCategoryNames(values.CategoryNames);
  editor_->SetPointsAreWeights(values.AllGrades.PointsAreWeights);
  editor_->LoadGrade(values.Properties);
}

void GradeAveragePage::StoreFields(GradeValues& values) const {
  // The flag is set again from values, which the "All Grades" page has already stored, so the
  // panel reads the weight field by the new setting.
  editor_->SetPointsAreWeights(values.AllGrades.PointsAreWeights);
  CopyGradeSettings(values.Properties, editor_->StoreGrade());
}

std::optional<FieldProblem> GradeAveragePage::FindProblem() const {
  return editor_->FindProblem();
}

void GradeAveragePage::ShowFields(bool pointsAreWeights) {
  editor_->SetPointsAreWeights(pointsAreWeights);
  editor_->SetFieldsVisible(!pointsAreWeights, hasCategories_);
}

void GradeAveragePage::HoldNameEdit(QWidget* nameEdit) {
  // The shared name field goes into row 1, column 0 of this page's name slot.
  nameSlot_->addWidget(nameEdit, 1, 0);
}
