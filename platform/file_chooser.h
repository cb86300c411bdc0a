#pragma once

#include <QList>
#include <QString>

class QWidget;

// Every file open and save dialog of the program goes through these functions,
// so that tests can answer them without showing anything (see FileChooserHook).

// Turns a filter written as pairs "Description|patterns|Description|patterns"
// into the form the dialogs take ("Description (patterns);;..."). A pattern list
// is separated by ";", "*.*" stands for every file, and a parenthesised tail of
// a description (such as "(*.*)") is replaced by the real patterns.
QString FilterFromPairs(const QString& pairs);

// Asks for an existing file to open. `filter` is in the dialogs' form
// ("Grade Book Files (*.gbd);;All Files (*)"). Returns the chosen path, or an
// empty text when the user cancelled.
QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& folder = QString());

// Asks for a file to save to. A name typed without an extension gets
// `defaultSuffix` (no dot); an existing file is overwritten only after the user
// agreed. Returns the chosen path, or an empty text when the user cancelled.
// `selectedFilter`, when given, is the filter chosen at first and receives
// the one the user chose.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& folder = QString(), const QString& defaultSuffix = QString(),
                       QString* selectedFilter = nullptr);

// What a dialog was asked to show when the hook answered it.
struct ShownFileDialog {
  bool save = false;
  QString title;
  QString filter;
  QString folder;
  QString selectedFilter;  // the filter chosen at first
};

// Test hook: while paths are queued, each dialog takes the next one at once
// (an empty path means "cancelled") instead of showing itself, and is recorded.
// A save dialog also takes the filter queued with the path, when one is.
namespace FileChooserHook {
void QueuePath(const QString& path, const QString& selectedFilter = QString());
int QueuedPaths();
const QList<ShownFileDialog>& Shown();
void Reset();
}  // namespace FileChooserHook
