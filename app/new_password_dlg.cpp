#include "new_password_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "help.h"
#include "message_box.h"
#include "password_text.h"

TNewPasswordDlg::TNewPasswordDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("NewPasswordDlg");
  setWindowTitle(tr("New Password"));
  SetHelpContext(this, 6);

  auto* label1 = new QLabel(tr("Enter new password:"), this);
  NewPass1 = new QLineEdit(this);
  NewPass1->setObjectName("NewPass1");
  auto* label2 = new QLabel(tr("Reenter new password:"), this);
  NewPass2 = new QLineEdit(this);
  NewPass2->setObjectName("NewPass2");
  label1->setBuddy(NewPass1);
  label2->setBuddy(NewPass2);
  for (QLineEdit* edit : {NewPass1, NewPass2}) {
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

QString TNewPasswordDlg::TakeNewPassword() {
  QString password = accepted_;
  accepted_.clear();
  return password;
}

void TNewPasswordDlg::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    accepted_.clear();
    NewPass1->clear();
    NewPass2->clear();
    NewPass1->setFocus();
  }
  QDialog::showEvent(event);
}

// Closing with Cancel, Escape or the close button runs no checks.
void TNewPasswordDlg::done(int result) {
  if (result == QDialog::Accepted) {
    QString problem;
    if (NewPass1->text() != NewPass2->text())
      problem = tr("New passwords don't match");
    else if (password_text::IsBlank(NewPass1->text()))
      problem = tr("Password can not be blank");
    else if (!password_text::FileCanHold(NewPass1->text()))
      problem = password_text::FileCannotHoldMessage();
    if (!problem.isEmpty()) {
      if (ShowMessage(MessageKind::Warning, problem, MessageButtons::RetryCancel, this) ==
          MessageButton::Retry) {
        NewPass1->setFocus();
        return;
      }
      result = QDialog::Rejected;
    } else {
      accepted_ = NewPass1->text();
    }
  }
  NewPass1->clear();
  NewPass2->clear();
  QDialog::done(result);
}
