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
class TGradeBox;

// The values of the "All Grades" page: they belong to no one grade. The first
// three are program settings, PointsAreWeights is the gradebook's.
struct TAllGradesValues {
  double DefaultPoints = 100;
  double DefaultWeight = 1;
  bool OmitZeros = true;
  bool PointsAreWeights = false;
};

// The grade properties dialog. The opener fills WorkingGrade (CopyGrade or
// ResetGrade), AllGrades and CategoryNames before every showing and, after OK,
// copies WorkingGrade and AllGrades back; Cancel changes neither.
class TGradeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TGradeDlg(QWidget* parent = nullptr);

  TGrade WorkingGrade;
  TAllGradesValues AllGrades;
  // The gradebook's category names in list order; none hides the category field.
  std::vector<std::string> CategoryNames;

  // A fresh grade: AllGrades' default points and weight, today's date,
  // no name, no notes, every flag off, category 0.
  void ResetGrade();

  void accept() override;

  QLineEdit* NameEdit;
  QTabWidget* PageControl1;
  TGradeBox* GradeBox1;
  QDateEdit* DateTimePicker1;
  QPlainTextEdit* Memo1;
  QLineEdit* DefaultPointsEdit;
  QLineEdit* DefaultWeightEdit;
  QCheckBox* OmitZerosBox;
  QCheckBox* wpcheckbox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* Button1;  // "&Help"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void PageControl1Change();
  void OKBtnClick();

  QGridLayout* averageTop_;
  QGridLayout* informationTop_;
};
