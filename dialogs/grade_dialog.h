#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "records.h"

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class GradeEditorPanel;

// The values of the "All Grades" page: they belong to no one grade. The first
// three are program settings, PointsAreWeights is the gradebook's.
struct AllGradesValues {
  double DefaultPoints = 100;
  double DefaultWeight = 1;
  bool OmitZeros = true;
  bool PointsAreWeights = false;
};

// The grade properties dialog. The opener fills WorkingGrade (CopyGrade or
// ResetGrade), AllGrades and CategoryNames before every showing and, after OK,
// copies WorkingGrade and AllGrades back; Cancel changes neither.
class GradeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GradeDialog(QWidget* parent = nullptr);

  Grade WorkingGrade;
  AllGradesValues AllGrades;
  // The gradebook's category names in list order; none hides the category field.
  std::vector<std::string> CategoryNames;

  // A fresh grade: AllGrades' default points and weight, today's date,
  // no name, no notes, every flag off, category 0.
  void ResetGrade();

  void accept() override;

  QLineEdit* NameEdit;
  QTabWidget* Pages;
  GradeEditorPanel* GradeEditor;
  QDateEdit* DateEdit;
  QPlainTextEdit* NotesEdit;
  QLineEdit* DefaultPointsEdit;
  QLineEdit* DefaultWeightEdit;
  QCheckBox* OmitZerosBox;
  QCheckBox* PointsAreWeightsBox;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;  // "&Help"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadFields();
  void OnPageChanged();
  void StoreFields();

  QGridLayout* averageTop_;
  QGridLayout* informationTop_;
};
