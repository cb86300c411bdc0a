#pragma once

#include "help_map.h"

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Pieces the dialogs share, made the same way wherever they stand.

// The row of buttons at the foot of a dialog, aligned to the right.
struct DialogButtons {
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Help = nullptr;  // only when a help topic was given
  QHBoxLayout* Row = nullptr;   // for the dialog's layout to take
};

// Makes "&OK" (the default button; accepts the dialog) and "&Cancel" (rejects
// it), named OkButton and CancelButton. With a help context it adds "&Help",
// named HelpButton, which shows that context, and gives the three buttons
// their own help contexts.
DialogButtons MakeDialogButtons(QDialog* dialog, HelpContext help = HelpContext::None);

// The "Notes" label and its box of several lines, named NotesEdit, where Tab moves
// on to the next control instead of typing a tab.
struct NotesField {
  QLabel* Label = nullptr;
  QPlainTextEdit* Edit = nullptr;
};
NotesField MakeNotesField(QWidget* parent);

// The "Name" label with room below it, in cell (1, 0), for a name field that
// moves between pages: the room keeps `fieldHeight` while the field stands
// elsewhere, so the dialog keeps one size on every page. (A spacer would not
// do: the layouts leave no spacing around one.)
QGridLayout* MakeNameSlot(QWidget* page, int fieldHeight);

// Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and
// Ctrl+PageUp the previous one (both wrap), wherever the focus is in `dialog`:
// in a grid, a field or on a button. The page's name is announced.
void LetCtrlTabTurnPages(QDialog* dialog, QTabWidget* pages);
