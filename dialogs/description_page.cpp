/*
 * Builds the options dialog's description page as a form of four captioned line edits and copies
 * them to and from OptionsValues. The teacher, class name and class number travel as std::string,
 * converted on each load and store, while the school name stays a QString.
 */
#include "description_page.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "help.h"

namespace {

// Makes the edit and its caption as children of `page` and adds them as one form row; the buddy
// ties the caption to the edit for assistive tools. The edit is returned so the constructor keeps
// it for loading and storing.
QLineEdit* AddField(QFormLayout* form, QWidget* page, const QString& label,
                    const QString& objectName, HelpContext help) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(objectName);
  SetHelpContext(edit, help);
  auto* caption = new QLabel(label, page);
  caption->setBuddy(edit);
  form->addRow(caption, edit);
  return edit;
}

}  // namespace

DescriptionPage::DescriptionPage(QWidget* parent) : DialogPage<OptionsValues>(parent) {
  setObjectName(QStringLiteral("DescriptionPage"));
  SetHelpContext(this, HelpContext::OptionsDescription);
  auto* form = new QFormLayout(this);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  teacherEdit_ =
      AddField(form, this, tr("Teacher"), QStringLiteral("TeacherEdit"), HelpContext::Teacher);
  classNameEdit_ = AddField(form, this, tr("Class Name"), QStringLiteral("ClassNameEdit"),
                            HelpContext::ClassName);
  classNumberEdit_ = AddField(form, this, tr("Class Number"), QStringLiteral("ClassNumberEdit"),
                              HelpContext::ClassNumber);
  schoolEdit_ =
      AddField(form, this, tr("School"), QStringLiteral("SchoolEdit"), HelpContext::SchoolName);
  auto* schoolNote =
      new QLabel(tr("The school is kept by Quillmark for every gradebook, not in the file."), this);
  schoolNote->setWordWrap(true);
  // An empty label puts the note in the field column, under the school edit.
  form->addRow(QString(), schoolNote);
}

void DescriptionPage::LoadFields(const OptionsValues& values) {
  teacherEdit_->setText(QString::fromStdString(values.Teacher));
  classNameEdit_->setText(QString::fromStdString(values.ClassName));
  classNumberEdit_->setText(QString::fromStdString(values.ClassNumber));
  schoolEdit_->setText(values.SchoolName);
}

void DescriptionPage::StoreFields(OptionsValues& values) const {
  // toStdString converts to UTF-8, and LoadFields reads the same fields back with fromStdString.
  values.Teacher = teacherEdit_->text().toStdString();
  values.ClassName = classNameEdit_->text().toStdString();
  values.ClassNumber = classNumberEdit_->text().toStdString();
  values.SchoolName = schoolEdit_->text();
}
