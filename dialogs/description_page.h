#pragma once

#include "dialog_page.h"
#include "options_values.h"

class QLineEdit;

// The options dialog's "Description" page: the teacher, the class name and
// the class number, saved with the gradebook and printed on the reports, and
// the school's name, a setting of the program that every report prints.
class DescriptionPage : public DialogPage<OptionsValues> {
  Q_OBJECT

 public:
  explicit DescriptionPage(QWidget* parent = nullptr);

  void LoadFields(const OptionsValues& values) override;
  void StoreFields(OptionsValues& values) const override;

 private:
  QLineEdit* teacherEdit_;
  QLineEdit* classNameEdit_;
  QLineEdit* classNumberEdit_;
  QLineEdit* schoolEdit_;
};
