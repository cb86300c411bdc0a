#pragma once

#include "dialog_page.h"
#include "grade_values.h"

class QCheckBox;
class QLineEdit;

// The grade dialog's "All Grades" page: the values that belong to no one
// grade (default points and weight, omit zeros, points are weights).
class AllGradesPage : public DialogPage<GradeValues> {
  Q_OBJECT

 public:
  explicit AllGradesPage(QWidget* parent = nullptr);

  void LoadFields(const GradeValues& values) override;
  void StoreFields(GradeValues& values) const override;
  // A default typed that is not a number from 0 to 10000.
  std::optional<FieldProblem> FindProblem() const override;

  // Whether "Points are weights" is ticked now, before OK.
  bool PointsAreWeightsTicked() const;

 private:
  QLineEdit* defaultPointsEdit_;
  QLineEdit* defaultWeightEdit_;
  QCheckBox* omitZerosBox_;
  QCheckBox* pointsAreWeightsBox_;
  // The boxes' texts as loaded: a default left alone is never refused.
  QString loadedPoints_;
  QString loadedWeight_;
};
