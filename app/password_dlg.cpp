#include "password_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "help.h"
#include "message_box.h"

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("PasswordDlg");
  setWindowTitle(tr("Password Dialog"));
  SetHelpContext(this, 6);

  auto* label = new QLabel(tr("Enter password:"), this);
  Password = new QLineEdit(this);
  Password->setObjectName("Password");
  Password->setEchoMode(QLineEdit::Password);
  Password->setMinimumWidth(220);
  label->setBuddy(Password);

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
  layout->addWidget(label);
  layout->addWidget(Password);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TPasswordDlg::Ask(const QString& expected) {
  expected_ = expected;
  const bool unlocked = exec() == QDialog::Accepted;
  expected_.clear();
  return unlocked;
}

void TPasswordDlg::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    Password->clear();
    Password->setFocus();
  }
  QDialog::showEvent(event);
}

// Every way of closing (OK, Cancel, Escape, the window's close button) ends
// here, so a wrong password is always reported.
void TPasswordDlg::done(int result) {
  if (Password->text() != expected_) {
    if (ShowMessage(MessageKind::Error, tr("Password is incorrect"), MessageButtons::RetryCancel,
                    this) == MessageButton::Retry) {
      Password->selectAll();
      Password->setFocus();
      return;
    }
    result = QDialog::Rejected;
  }
  Password->clear();
  QDialog::done(result);
}
