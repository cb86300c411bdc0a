/*
 * Holds the single table that maps main-window actions to their shortcuts under the Classic and
 * Desktop keyboards, and applies one of those columns. Each row names a MainActions member by
 * pointer, so ApplyCommandKeys reaches the action through it and passes over members that are
 * null. Applying the other scheme later replaces each action's keys, because setShortcuts replaces
 * rather than adds.
 */
#include "command_keys.h"

#include <QAction>

namespace {

// Wraps a key combination as a sequence, keeping the table's rows short.
QKeySequence Key(QKeyCombination combination) {
  return QKeySequence(combination);
}

}  // namespace

// Desktop standard takes Ctrl+S (Save), Ctrl+Shift+S (Save As) and Ctrl+Q
// (Exit), and leaves Ctrl+A to the cell editor (select all); Student
// Properties, displaced from Ctrl+S, moves to Ctrl+I. Ctrl+W stands on
// Password only: a key opens one command.
const std::vector<CommandKeys>& CommandKeyTable() {
  using A = MainActions;
  // A function-local static, built on the first call and shared by every later one. Each row holds
  // the member, its Classic keys, then its Desktop keys.
  static const std::vector<CommandKeys> table = {
      {&A::New, {Key(Qt::CTRL | Qt::Key_N)}, {Key(Qt::CTRL | Qt::Key_N)}},
      {&A::Open, {Key(Qt::CTRL | Qt::Key_O)}, {Key(Qt::CTRL | Qt::Key_O)}},
      {&A::Save, {Key(Qt::ALT | Qt::Key_S)}, {Key(Qt::CTRL | Qt::Key_S)}},
      {&A::SaveAs, {Key(Qt::CTRL | Qt::Key_A)}, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {&A::Password, {Key(Qt::CTRL | Qt::Key_W)}, {Key(Qt::CTRL | Qt::Key_W)}},
      {&A::Print, {Key(Qt::CTRL | Qt::Key_P)}, {Key(Qt::CTRL | Qt::Key_P)}},
      {&A::Exit, {Key(Qt::ALT | Qt::Key_X)}, {Key(Qt::CTRL | Qt::Key_Q)}},
      {&A::Undo, {Key(Qt::CTRL | Qt::Key_Z)}, {Key(Qt::CTRL | Qt::Key_Z)}},
      {&A::Redo,
       {Key(Qt::CTRL | Qt::Key_Y), Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
       {Key(Qt::CTRL | Qt::Key_Y), Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
      {&A::CopyAverages, {Key(Qt::ALT | Qt::Key_A)}, {Key(Qt::ALT | Qt::Key_A)}},
      {&A::CopyStudents, {Key(Qt::ALT | Qt::Key_N)}, {Key(Qt::ALT | Qt::Key_N)}},
      {&A::CopyEntries, {Key(Qt::CTRL | Qt::Key_C)}, {Key(Qt::CTRL | Qt::Key_C)}},
      {&A::Paste, {Key(Qt::CTRL | Qt::Key_V)}, {Key(Qt::CTRL | Qt::Key_V)}},
      {&A::PasteEntries,
       {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
       {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}},
      {&A::StudentProperties, {Key(Qt::CTRL | Qt::Key_S)}, {Key(Qt::CTRL | Qt::Key_I)}},
      {&A::GradeProperties, {Key(Qt::CTRL | Qt::Key_G)}, {Key(Qt::CTRL | Qt::Key_G)}},
      {&A::ToggleNamesMode, {Key(Qt::CTRL | Qt::Key_T)}, {Key(Qt::CTRL | Qt::Key_T)}},
      {&A::CheckGradebook, {Key(Qt::ALT | Qt::Key_C)}, {Key(Qt::ALT | Qt::Key_C)}},
      {&A::OptionsCategories, {Key(Qt::CTRL | Qt::Key_5)}, {Key(Qt::CTRL | Qt::Key_5)}},
      {&A::OptionsLetters, {Key(Qt::CTRL | Qt::Key_L)}, {Key(Qt::CTRL | Qt::Key_L)}},
      {&A::OptionsDescription, {Key(Qt::CTRL | Qt::Key_D)}, {Key(Qt::CTRL | Qt::Key_D)}},
  };
  return table;
}

void ApplyCommandKeys(const MainActions& actions, KeyboardScheme scheme) {
  // Example: Save gets Alt+S under Classic and Ctrl+S under Desktop. A member that is still null
  // is skipped rather than dereferenced.
  for (const CommandKeys& keys : CommandKeyTable())
    if (QAction* action = actions.*keys.Command)
      action->setShortcuts(scheme == KeyboardScheme::Classic ? keys.Classic : keys.Desktop);
}
