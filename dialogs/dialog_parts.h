#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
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
// it), named OkButton and CancelButton. With a help topic it adds "&Help", named
// HelpButton, which shows that topic, and gives the three buttons their own
// help contexts.
DialogButtons MakeDialogButtons(QDialog* dialog, int helpTopic = 0);

// The "Notes" label and its box of several lines, named NotesEdit, where Tab moves
// on to the next control instead of typing a tab.
struct NotesField {
  QLabel* Label = nullptr;
  QPlainTextEdit* Edit = nullptr;
};
NotesField MakeNotesField(QWidget* parent);
