#pragma once

#include <QDialog>

#include "grade_values.h"

class AllGradesPage;
class GradeAveragePage;
class GradeInformationPage;
class QLineEdit;
class QTabWidget;

// The grade properties dialog: pages "Average", "Information" and "All
// Grades", and the grade's name above the first two. The opener loads the
// values before every showing and, after OK, applies what StoreFields gives
// back; the dialog itself changes nothing.
class GradeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GradeDialog(QWidget* parent = nullptr);

  // Fills every page from `values`; the dialog keeps a copy, so that what the
  // user leaves alone comes back exactly.
  void LoadFields(const GradeValues& values);
  // The loaded values with what the pages show now written into them.
  GradeValues StoreFields() const;

 protected:
  void showEvent(QShowEvent* event) override;
  // OK is refused, with the field named, while a page holds a value it
  // cannot take.
  void done(int result) override;

 private:
  void OnPageChanged();

  GradeValues loaded_;
  QLineEdit* nameEdit_;
  QTabWidget* pages_;
  GradeAveragePage* averagePage_;
  GradeInformationPage* informationPage_;
  AllGradesPage* allGradesPage_;
};
