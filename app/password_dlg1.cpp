#include "password_dlg1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "help.h"
#include "message_box.h"
#include "password_text.h"

TPasswordDlg1::TPasswordDlg1(QWidget* parent) : QDialog(parent) {
  setObjectName("PasswordDlg1");
  setWindowTitle(tr("Change Password"));
  SetHelpContext(this, 6);

  auto* label0 = new QLabel(tr("Enter current password:"), this);
  CurrentPass = new QLineEdit(this);
  CurrentPass->setObjectName("CurrentPass");
  auto* label1 = new QLabel(tr("Enter new password:"), this);
  NewPass1 = new QLineEdit(this);
  NewPass1->setObjectName("NewPass1");
  auto* label2 = new QLabel(tr("Reenter new password:"), this);
  NewPass2 = new QLineEdit(this);
  NewPass2->setObjectName("NewPass2");
  label0->setBuddy(CurrentPass);
  label1->setBuddy(NewPass1);
  label2->setBuddy(NewPass2);
  for (QLineEdit* edit : {CurrentPass, NewPass1, NewPass2}) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(220);
  }

  OKBtn = new QPushButton(tr("&OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("&Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label0);
  layout->addWidget(CurrentPass);
  layout->addWidget(label1);
  layout->addWidget(NewPass1);
  layout->addWidget(label2);
  layout->addWidget(NewPass2);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TPasswordDlg1::Ask(const QString& current) {
  current_ = current;
  const bool changed = exec() == QDialog::Accepted;
  current_.clear();
  return changed;
}

QString TPasswordDlg1::TakeNewPassword() {
  QString password = accepted_;
  accepted_.clear();
  return password;
}

QLineEdit* TPasswordDlg1::FirstField() const {
  return CurrentPass->isEnabled() ? CurrentPass : NewPass1;
}

void TPasswordDlg1::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    accepted_.clear();
    CurrentPass->setEnabled(!password_text::IsBlank(current_));
    for (QLineEdit* edit : {CurrentPass, NewPass1, NewPass2}) edit->clear();
    FirstField()->setFocus();
  }
  QDialog::showEvent(event);
}

// Closing with Cancel, Escape or the close button runs no checks. A blank
// current password cannot be typed (its box is disabled), so it is not asked
// for; otherwise such a gradebook could never have its password changed.
void TPasswordDlg1::done(int result) {
  if (result == QDialog::Accepted) {
    QString problem;
    if (CurrentPass->isEnabled() && CurrentPass->text() != current_)
      problem = tr("Current Password is incorrect");
    else if (NewPass1->text() != NewPass2->text())
      problem = tr("New passwords don't match");
    else if (password_text::IsBlank(NewPass1->text()))
      problem = tr("Password can not be blank");
    else if (!password_text::FileCanHold(NewPass1->text()))
      problem = password_text::FileCannotHoldMessage();
    if (!problem.isEmpty()) {
      if (ShowMessage(MessageKind::Warning, problem, MessageButtons::RetryCancel, this) ==
          MessageButton::Retry) {
        FirstField()->setFocus();
        return;
      }
      result = QDialog::Rejected;
    } else {
      accepted_ = NewPass1->text();
    }
  }
  for (QLineEdit* edit : {CurrentPass, NewPass1, NewPass2}) edit->clear();
  QDialog::done(result);
}
