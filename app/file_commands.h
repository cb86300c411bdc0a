#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include "gradebook_file.h"

class GradebookDocument;
class GradeGridController;
class PasswordPromptDialog;
class QMenu;
class QWidget;
struct MainActions;

// The file commands: New, Open, Save, Save As, the Reopen submenu with the
// recent files, Exit, and the save prompt that guards every one of them and
// the window's closing. It owns the prompt for a protected file's password.
class FileCommands : public QObject {
  Q_OBJECT

 public:
  // Answers the prompt for the password of a protected file; `expected` is
  // the stored one.
  using AskPasswordFn = std::function<bool(const std::string& expected)>;

  FileCommands(GradebookDocument& document, GradeGridController& grid, const MainActions& actions,
               QMenu* reopenMenu, QWidget* parent);

  // True when the caller may go on: nothing to save, the changes were saved,
  // or the user chose to drop them.
  bool QuerySaveChanges();
  // Loads a gradebook file. A file that cannot be read, a refused password or
  // an unknown version leave the open gradebook, its name and its modified
  // state as they were; errors are shown to the user. True when loaded.
  bool OpenFile(const QString& path);
  // Opens the gradebook of a recovery copy (`copyName` names it in errors) as
  // the modified gradebook of the teacher's file `originalPath` (empty:
  // untitled) to be saved in `charsetName`, asking for its password as
  // opening the file would. True when loaded.
  bool OpenRecovered(const QString& copyName, const std::string& gradebookBytes,
                     const QString& originalPath, const std::string& charsetName);
  // File › Open with `path` in place of the open dialog: the current cell
  // committed, the save prompt, then OpenFile. For files that the desktop
  // names (the command line, a drop on the window).
  void OpenAfterSavePrompt(const QString& path);
  // Writes the gradebook safely (the old file survives a failed write) in the
  // document's character set. Text that set cannot keep, or that is too long
  // for the file, is shown first and the user saves anyway or nothing; letters
  // that would become one letter are refused. A failure or a refusal is shown
  // to the user and leaves the modified state and the title as they were.
  // True when written.
  bool SaveToFile(const QString& path);
  // Save As: the file and its character set chosen, then saved; false when
  // cancelled or not saved (the gradebook's set stays as it was).
  bool SaveAsChosenFile();

  // Recently used gradebooks, most recent first; at most kMaxRecentFiles.
  const QStringList& RecentFiles() const { return recentFiles_; }
  static constexpr int kMaxRecentFiles = 6;
  // The recent files kept from the last run, most recent first: files that
  // no longer exist and second spellings of one file are left out.
  void SetRecentFiles(const QStringList& paths);
  void RebuildReopenMenu();
  void OnReopen(int index);

  // The prompt dialog by default; tests put their own answer here.
  void SetAskPassword(AskPasswordFn ask) { askPassword_ = std::move(ask); }
  void SetAskEncryptedPassword(EncryptedPasswordPrompt ask) {
    askEncryptedPassword_ = std::move(ask);
  }
  // The prompt, made the first time it is needed: the start does not wait for it.
  PasswordPromptDialog* PasswordDialog();

  void OnNew();
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  // Closes the window, which asks QuerySaveChanges first.
  void OnExit();

 private:
  void AddToRecentFiles();
  // A read of a gradebook, given the prompts for both kinds of password.
  using ReadWithPrompts =
      std::function<LoadResult(const PasswordPrompt&, const EncryptedPasswordPrompt&)>;
  // Runs `read` with the password prompts; shows what went wrong. True when
  // the gradebook was loaded.
  bool ReadIntoDocument(const QString& fileName, const ReadWithPrompts& read);
  // False when the user would rather not save what the file cannot keep.
  bool AcceptTextLosses();
  // Offers a gradebook protected the older way encryption, once a file in a
  // session. False when the user cancelled the save.
  bool ChooseProtection(const QString& path);

  GradebookDocument& document_;
  GradeGridController& grid_;
  QMenu* reopenMenu_;
  QWidget* parent_;
  QStringList recentFiles_;
  PasswordPromptDialog* passwordDialog_ = nullptr;
  AskPasswordFn askPassword_;
  EncryptedPasswordPrompt askEncryptedPassword_;
  // The files whose older protection the user chose to keep (by FileKey).
  QSet<QString> keepOlderProtection_;
};
