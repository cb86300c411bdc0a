#pragma once

#include <string>
#include <vector>

#include <QFrame>
#include <optional>

#include "field_problem.h"

#include "records.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The grade editor panel: points, weight, category, extra credit, curve and
// "Don't compute class average" of one grade. It edits a private copy of the
// grade; callers read the result through StoreGrade. Used by the grade dialog
// and by the options dialog's "Weights" page.
class GradeEditorPanel : public QFrame {
  Q_OBJECT

 public:
  explicit GradeEditorPanel(QWidget* parent = nullptr);

  // Whether the gradebook's points serve as weights. LoadGrade then shows the
  // points in the weight field, and StoreGrade never writes the weight.
  void SetPointsAreWeights(bool on) { pointsAreWeights_ = on; }
  bool PointsAreWeights() const { return pointsAreWeights_; }

  // Shows or hides the weight field and the category field, each with its
  // label. Hidden fields keep their contents.
  void SetFieldsVisible(bool showWeight, bool showCategory);

  // The categories offered, in list order: item i is category i. Set them
  // before LoadGrade.
  void SetCategoryNames(const std::vector<std::string>& names);

  // Copies `grade` (the panel keeps no reference to it) and fills the
  // controls from the copy.
  void LoadGrade(const Grade& grade);
  // The working grade, with the controls written into it when the user has
  // changed any of them since LoadGrade. Copy what you need out of it at once.
  const Grade& StoreGrade();
  // A number the user typed that the grade cannot take: points and weight
  // from 0 to 10000, a curve amount from -10000 to 10000. A text left as
  // LoadGrade showed it is never one.
  std::optional<FieldProblem> FindProblem() const;
  // Empties the points and weight and unselects the category; not an edit.
  void ClearFields();

  // True only while the panel fills its own controls.
  bool Loading() const { return loading_; }
  // True once the user changed a control since the last LoadGrade.
  bool Edited() const { return edited_; }

 signals:
  // Any control changed by the user (not by LoadGrade or ClearFields).
  void Changed();

 private:
  void OnFieldEdited();

  QLineEdit* pointsEdit_;
  QLabel* weightLabel_;  // "Weight"
  QLineEdit* weightEdit_;
  QLabel* categoryLabel_;  // "Category"
  QComboBox* categoryCombo_;
  QCheckBox* extraCreditBox_;
  QCheckBox* curveBox_;
  QLineEdit* curveAmountEdit_;
  QCheckBox* omitAverageBox_;
  Grade workingGrade_;
  bool pointsAreWeights_ = false;
  bool loading_ = false;
  bool edited_ = false;
};
