#pragma once

#include "dialog_page.h"
#include "grade_values.h"

class QDateEdit;
class QGridLayout;
class QPlainTextEdit;

// The grade dialog's "Information" page: the grade's name on top (the
// dialog's name field, while this page is shown), its date and its notes.
class GradeInformationPage : public DialogPage<GradeValues> {
  Q_OBJECT

 public:
  GradeInformationPage(int nameHeight, QWidget* parent = nullptr);

  void LoadFields(const GradeValues& values) override;
  void StoreFields(GradeValues& values) const override;

  // Puts the dialog's name field on this page.
  void HoldNameEdit(QWidget* nameEdit);

 private:
  QGridLayout* nameSlot_;
  QDateEdit* dateEdit_;
  QPlainTextEdit* notesEdit_;
};
