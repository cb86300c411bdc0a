/*
 * Builds the label and password box pair that the password dialogs stack in their vertical
 * layouts.
 */
#include "password_field.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

QLineEdit* AddPasswordField(QWidget* dialog, QBoxLayout* layout, const QString& label,
                            const QString& objectName) {
  auto* caption = new QLabel(label, dialog);
  auto* edit = new QLineEdit(dialog);
  edit->setObjectName(objectName);
  edit->setEchoMode(QLineEdit::Password);
  // One "*" for each character typed, whatever the desktop style draws.
  edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  edit->setMinimumWidth(220);
  // The label is added before the box, so it sits above it in the layout.
  caption->setBuddy(edit);
  layout->addWidget(caption);
  layout->addWidget(edit);
  return edit;
}
