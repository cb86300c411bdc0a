/*
 * Builds widgets several dialogs share and wires them to their dialog: the OK, Cancel and Help
 * row, the notes box, the placeholder that holds a moving name field's place, and keyboard page
 * turning for a tab widget. Every widget is given a parent and layouts are returned for the caller
 * to place. The shortcuts and the announcer are parented to the dialog, so they live as long as it
 * does.
 */
#include "dialog_parts.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "announcer.h"
#include "help.h"

DialogButtons MakeDialogButtons(QDialog* dialog, HelpContext help) {
  DialogButtons buttons;
  buttons.Ok = new QPushButton(QDialog::tr("&OK"), dialog);
  buttons.Ok->setObjectName("OkButton");
  buttons.Ok->setDefault(true);
  buttons.Cancel = new QPushButton(QDialog::tr("&Cancel"), dialog);
  buttons.Cancel->setObjectName("CancelButton");
  // Without a help context there is no Help button and the buttons get no help contexts; Help
  // stays null and the row and the connection below skip it.
  if (help != HelpContext::None) {
    SetHelpContext(buttons.Ok, HelpContext::OkButton);
    SetHelpContext(buttons.Cancel, HelpContext::CancelButton);
    buttons.Help = new QPushButton(QDialog::tr("&Help"), dialog);
    buttons.Help->setObjectName("HelpButton");
    SetHelpContext(buttons.Help, HelpContext::HelpButton);
  }

  buttons.Row = new QHBoxLayout;
  buttons.Row->addStretch(1);
  buttons.Row->addWidget(buttons.Ok);
  buttons.Row->addWidget(buttons.Cancel);
  if (buttons.Help) buttons.Row->addWidget(buttons.Help);

  // Through the base class's pointers the dialog's own accept() and reject()
  // still run.
  QObject::connect(buttons.Ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(buttons.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  // The lambda holds its own copy of `help`, so the button shows the context given here after this
  // function returns.
  if (buttons.Help)
    QObject::connect(buttons.Help, &QPushButton::clicked, dialog,
                     [help] { ShowHelpContext(help); });
  return buttons;
}

NotesField MakeNotesField(QWidget* parent) {
  NotesField notes;
  notes.Label = new QLabel(QDialog::tr("Notes"), parent);
  notes.Edit = new QPlainTextEdit(parent);
  notes.Edit->setObjectName("NotesEdit");
  notes.Edit->setTabChangesFocus(true);
  notes.Label->setBuddy(notes.Edit);
  SetHelpContext(notes.Edit, HelpContext::Notes);
  return notes;
}

QGridLayout* MakeNameSlot(QWidget* page, int fieldHeight) {
  auto* slot = new QGridLayout;
  slot->addWidget(new QLabel(QDialog::tr("Name"), page), 0, 0);
  slot->setColumnStretch(0, 1);
  // A plain widget of fixed height, not a spacer, reserves the name field's room in cell (1, 0),
  // so the page keeps its height while the field is on another page.
  auto* room = new QWidget(page);
  room->setFixedHeight(fieldHeight);
  slot->addWidget(room, 1, 0);
  return slot;
}

void LetCtrlTabTurnPages(QDialog* dialog, QTabWidget* pages) {
  // The focus goes into the page, not to its tab: the page's name is said.
  auto* announcer = new Announcer(dialog);
  // The step wraps around: with 3 pages and page 0 shown, step -1 gives (0 - 1 + 3) % 3 = 2, the
  // last page; adding count keeps the left side non-negative, since % of a negative number is
  // negative in C++.
  const auto turn = [pages, announcer](int step) {
    const int count = pages->count();
    // With fewer than two pages there is nothing to turn to, so nothing changes and nothing is
    // said.
    if (count < 2) return;
    pages->setCurrentIndex((pages->currentIndex() + step + count) % count);
    announcer->Say(QDialog::tr("%1 page").arg(pages->tabText(pages->currentIndex())));
  };
  const QKeySequence forward[] = {QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                  QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
  // Shift+Tab arrives as Backtab; both spellings are bound.
  const QKeySequence back[] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                               QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
  for (const QKeySequence& keys : forward) {
    auto* shortcut = new QShortcut(keys, dialog, [turn] { turn(1); });
    // This context fires the keys while the focus is on the dialog or any widget inside it, so
    // they work from a grid, a field or a button alike.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  }
  for (const QKeySequence& keys : back) {
    auto* shortcut = new QShortcut(keys, dialog, [turn] { turn(-1); });
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  }
}
