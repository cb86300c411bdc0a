#pragma once

#include "dialog_page.h"
#include "grade_values.h"

class GradeEditorPanel;
class QGridLayout;

// The grade dialog's "Average" page: the grade's name on top (the dialog's
// name field, while this page is shown), then the grade editor panel.
class GradeAveragePage : public DialogPage<GradeValues> {
  Q_OBJECT

 public:
  GradeAveragePage(int nameHeight, QWidget* parent = nullptr);

  void LoadFields(const GradeValues& values) override;
  // Reads the panel as values.AllGrades.PointsAreWeights says: store the
  // "All Grades" page first.
  void StoreFields(GradeValues& values) const override;
  // A number typed into the panel that the grade cannot take; the weight
  // only while it is shown (see ShowFields).
  std::optional<FieldProblem> FindProblem() const override;

  // Shows the weight field unless points serve as weights, and the category
  // field when the gradebook has categories. The panel takes the weight from
  // the box only while it is shown.
  void ShowFields(bool pointsAreWeights);
  // Puts the dialog's name field on this page.
  void HoldNameEdit(QWidget* nameEdit);

 private:
  QGridLayout* nameSlot_;
  GradeEditorPanel* editor_;
  bool hasCategories_ = false;
};
