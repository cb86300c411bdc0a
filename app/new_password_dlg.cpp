/*
 * Dialog that asks for a new password twice and keeps it until the caller takes it. The caller
 * runs exec(). showEvent empties the boxes and the kept value on each show the program asks for.
 * done() checks the two boxes on OK and stores the first box's text in accepted_. TakeNewPassword
 * then hands that text over and clears it.
 */
#include "new_password_dlg.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"
#include "message_box.h"
#include "password_form.h"
#include "password_text.h"

TNewPasswordDlg::TNewPasswordDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("NewPasswordDlg");
  setWindowTitle(tr("New Password"));
  SetHelpContext(this, 6);

  auto* layout = new QVBoxLayout(this);
  NewPass1 = AddPasswordField(this, layout, tr("Enter new password:"), "NewPass1");
  NewPass2 = AddPasswordField(this, layout, tr("Reenter new password:"), "NewPass2");
  layout->addSpacing(6);

  const TDialogButtons buttons = MakeDialogButtons(this);
  OKBtn = buttons.OK;
  CancelBtn = buttons.Cancel;
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Returns the password kept by the last accepted close and forgets it, so it is empty after Cancel
// and on a second call.
QString TNewPasswordDlg::TakeNewPassword() {
  QString password = accepted_;
  accepted_.clear();
  return password;
}

void TNewPasswordDlg::showEvent(QShowEvent* event) {
  // Only shows that the program asks for reset the boxes; a spontaneous show, which comes from the
  // window system, keeps what was typed.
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
    const QString problem = password_text::NewPasswordProblem(NewPass1->text(), NewPass2->text());
    if (!problem.isEmpty()) {
      // Retry returns without calling QDialog::done, so the dialog stays open with the text as
      // typed. Cancel turns the OK into a rejection and leaves accepted_ empty.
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
  // Both boxes are emptied on every close, accepted or not, so the typed text does not linger in
  // the hidden dialog.
  NewPass1->clear();
  NewPass2->clear();
  QDialog::done(result);
}
