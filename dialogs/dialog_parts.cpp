#include "dialog_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "help.h"

TDialogButtons MakeDialogButtons(QDialog* dialog, int helpTopic) {
  TDialogButtons buttons;
  buttons.OK = new QPushButton(QDialog::tr("&OK"), dialog);
  buttons.OK->setObjectName("OKBtn");
  buttons.OK->setDefault(true);
  buttons.Cancel = new QPushButton(QDialog::tr("&Cancel"), dialog);
  buttons.Cancel->setObjectName("CancelBtn");
  if (helpTopic != 0) {
    SetHelpContext(buttons.OK, 47);
    SetHelpContext(buttons.Cancel, 48);
    buttons.Help = new QPushButton(QDialog::tr("&Help"), dialog);
    buttons.Help->setObjectName("Button1");
    SetHelpContext(buttons.Help, 49);
  }

  buttons.Row = new QHBoxLayout;
  buttons.Row->addStretch(1);
  buttons.Row->addWidget(buttons.OK);
  buttons.Row->addWidget(buttons.Cancel);
  if (buttons.Help) buttons.Row->addWidget(buttons.Help);

  // Through the base class's pointers the dialog's own accept() and reject()
  // still run.
  QObject::connect(buttons.OK, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(buttons.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  if (buttons.Help)
    QObject::connect(buttons.Help, &QPushButton::clicked, dialog,
                     [helpTopic] { ShowHelpContext(helpTopic); });
  return buttons;
}

TNotesField MakeNotesField(QWidget* parent) {
  TNotesField notes;
  notes.Label = new QLabel(QDialog::tr("Notes"), parent);
  notes.Edit = new QPlainTextEdit(parent);
  notes.Edit->setObjectName("Memo1");
  notes.Edit->setTabChangesFocus(true);
  notes.Label->setBuddy(notes.Edit);
  SetHelpContext(notes.Edit, 672);
  return notes;
}
