/*
 * Carries out the file commands on one GradebookDocument. Each command commits the grid's current
 * cell and goes through QuerySaveChanges before any changes are dropped, then loads or saves.
 * Loading goes through ReadIntoDocument, which supplies password prompts backed by one
 * PasswordPromptDialog and turns each failure into a message. Saving goes through SaveToFile,
 * which first asks about text the character set would lose and about encryption, then writes the
 * bytes atomically and marks the document saved. The recent-file list follows the document's
 * fileNameChanged signal, keeps one entry per FileKey and at most kMaxRecentFiles entries, and the
 * Reopen submenu is rebuilt from it.
 */
#include "file_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include <algorithm>

#include <exception>
#include <optional>
#include <vector>

#include "display_page.h"
#include "file_chooser.h"
#include "file_io.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_actions.h"
#include "message_box.h"
#include "password_prompt_dialog.h"
#include "text_losses.h"

namespace {

QString OpenFilter() {
  return FilterFromPairs(FileCommands::tr("Grade Book Files|*.gbd|All Files (*.*)|*.*"));
}

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Two spellings of one file (a relative path, "./", a symbolic link) count as
// the same recent file; names that differ only in letter case are different
// files on this system.
QString FileKey(const QString& path) {
  const QFileInfo info(path);
  // canonicalFilePath is empty for a file that does not exist, so the cleaned absolute path stands
  // in. For example, "dir/../a.gbd" and "./a.gbd", read from the same directory, give one key.
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool FileExists(const QString& path) {
  return QFileInfo(path).isFile();
}

std::string TranslateTextLoss(const char* english) {
  return QCoreApplication::translate("TextLoss", english).toStdString();
}

// The wait cursor for as long as it lives.
struct WaitCursor {
  // Qt stacks override cursors. The destructor restores this one even when the work throws, so an
  // error cannot leave the wait cursor showing.
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// How many changed texts the question before saving names.
constexpr size_t kLossesShown = 5;

}  // namespace

FileCommands::FileCommands(GradebookDocument& document, GradeGridController& grid,
                           const MainActions& actions, QMenu* reopenMenu, QWidget* parent)
    : QObject(parent),
      document_(document),
      grid_(grid),
      reopenMenu_(reopenMenu),
      parent_(parent),
      passwordDialog_(new PasswordPromptDialog(parent)) {
  // The default prompts capture this object, which owns the dialog they call.
  askPassword_ = [this](const std::string& expected) {
    return passwordDialog_->Ask(QString::fromStdString(expected));
  };
  askEncryptedPassword_ = [this](const PasswordTry& opens) {
    return passwordDialog_->AskToOpen(opens);
  };
  connect(actions.New, &QAction::triggered, this, &FileCommands::OnNew);
  connect(actions.Open, &QAction::triggered, this, &FileCommands::OnOpen);
  connect(actions.Save, &QAction::triggered, this, &FileCommands::OnSave);
  connect(actions.SaveAs, &QAction::triggered, this, &FileCommands::OnSaveAs);
  connect(actions.Exit, &QAction::triggered, this, &FileCommands::OnExit);
  // Each change of the document's file name puts that file at the top of the recent list.
  connect(&document_, &GradebookDocument::fileNameChanged, this, &FileCommands::AddToRecentFiles);
  RebuildReopenMenu();
}

void FileCommands::AddToRecentFiles() {
  const QString key = FileKey(document_.FilePath());
  // Every spelling of the file is removed before it is added again. The loop runs backward so that
  // removeAt does not shift entries it has not yet checked.
  for (int i = recentFiles_.size() - 1; i >= 0; --i)
    if (FileKey(recentFiles_[i]) == key) recentFiles_.removeAt(i);
  // A path that is not an existing file, such as an untitled document's, is only removed and never
  // added.
  if (FileExists(document_.FilePath())) recentFiles_.prepend(document_.FilePath());
  while (recentFiles_.size() > kMaxRecentFiles) recentFiles_.removeLast();
  RebuildReopenMenu();
}

void FileCommands::SetRecentFiles(const QStringList& paths) {
  recentFiles_.clear();
  QStringList keys;
  for (const QString& path : paths) {
    // Checked before each path, so the first (most recent) kMaxRecentFiles usable paths are kept.
    if (recentFiles_.size() == kMaxRecentFiles) break;
    const QString key = FileKey(path);
    // A later spelling of a file already taken is skipped, so the most recent spelling wins.
    if (!FileExists(path) || keys.contains(key)) continue;
    keys.append(key);
    recentFiles_.append(path);
  }
  RebuildReopenMenu();
}

void FileCommands::RebuildReopenMenu() {
  reopenMenu_->clear();
  for (int i = 0; i < recentFiles_.size(); ++i) {
    const QString& path = recentFiles_[i];
    // The open gradebook and missing files are left out of the menu but keep their places in
    // recentFiles_, so each item's i still names the right entry for OnReopen.
    if (path == document_.FilePath() || !FileExists(path)) continue;
    QString caption = path;
    // A single "&" would mark a shortcut letter in the menu; doubled, it is shown as it is.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = reopenMenu_->addAction(caption);
    item->setData(i);
    connect(item, &QAction::triggered, this, [this, i] { OnReopen(i); });
  }
  // The submenu is hidden when there is nothing left to reopen.
  reopenMenu_->menuAction()->setVisible(!reopenMenu_->isEmpty());
}

void FileCommands::OnReopen(int index) {
  if (index < 0 || index >= recentFiles_.size()) return;
  const QString path = recentFiles_[index];
  // The file may have gone since the menu was built; then nothing happens.
  if (!FileExists(path)) return;
  if (!document_.IsModified() || QuerySaveChanges()) OpenFile(path);
}

bool FileCommands::QuerySaveChanges() {
  if (!document_.IsModified()) return true;
  const MessageButton answer = AskConfirmation(tr("Save Changes to ") + document_.DocumentName(),
                                               MessageButtons::YesNoCancel, parent_);
  if (answer == MessageButton::No) return true;
  // Any answer other than Yes or No, such as closing the box, counts as Cancel.
  if (answer != MessageButton::Yes) return false;
  // An untitled gradebook goes through Save As. A save there that is cancelled also returns false.
  if (!document_.IsUntitled()) return SaveToFile(document_.FilePath());
  // A failed save keeps the changes: the caller must not drop them.
  return SaveAsChosenFile();
}

bool FileCommands::OpenFile(const QString& path) {
  // The read is passed as a lambda, so one set of error handling serves both a file on disk and a
  // recovered copy. ReadFileBytes runs inside it, so a file that cannot be read is caught here
  // too.
  const bool loaded =
      ReadIntoDocument(QFileInfo(path).fileName(),
                       [&](const PasswordPrompt& prompt, const EncryptedPasswordPrompt& ask) {
                         return document_.Load(ReadFileBytes(LocalPath(path)), prompt, ask);
                       });
  // The path is set only after a full load, so a failure leaves the current file name as it was.
  if (loaded) document_.SetFilePath(path);
  return loaded;
}

bool FileCommands::OpenRecovered(const QString& copyName, const std::string& gradebookBytes,
                                 const QString& originalPath) {
  return ReadIntoDocument(
      copyName, [&](const PasswordPrompt& prompt, const EncryptedPasswordPrompt& ask) {
        return document_.LoadRecovered(gradebookBytes, prompt, originalPath, ask);
      });
}

bool FileCommands::ReadIntoDocument(const QString& fileName, const ReadWithPrompts& read) {
  try {
    // Each wrapper checks that its prompt is set, so an empty prompt refuses the password instead
    // of throwing std::bad_function_call.
    const LoadResult result =
        read([this](const std::string& expected) { return askPassword_ && askPassword_(expected); },
             [this](const PasswordTry& opens) {
               return askEncryptedPassword_ && askEncryptedPassword_(opens);
             });
    // Any result other than Loaded or UnknownVersion returns false without a message from here.
    if (result == LoadResult::UnknownVersion)
      ShowError(
          tr("%1 is not a gradebook file that this version of Quillmark reads.").arg(fileName),
          parent_);
    return result == LoadResult::Loaded;
  } catch (const FileReadError& error) {
    // FileReadError's reason is translated in the "ReadFailure" context. Anything else derived
    // from std::exception is shown with its own text.
    ShowMessage(MessageKind::Error,
                tr("File Read Error: %1\n%2.")
                    .arg(fileName, QCoreApplication::translate("ReadFailure",
                                                               ReadFailureText(error.Reason()))),
                MessageButtons::Ok, parent_, tr("File Read Error"));
  } catch (const FileAccessError& error) {
    ShowMessage(MessageKind::Error, QString::fromUtf8(error.what()), MessageButtons::Ok, parent_,
                tr("File Read Error"));
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()), parent_);
  }
  return false;
}

bool FileCommands::AcceptTextLosses() {
  const Gradebook& book = document_.Book();
  const FileCharset& charset = document_.Charset();
  const QString charsetName = QString::fromStdString(charset.Name());
  // A clash is refused outright, with no save-anyway choice.
  if (const std::optional<LetterClash> clash = FindLetterClash(book, charset)) {
    ShowError(tr("The letters \u201c%1\u201d and \u201c%2\u201d would both read \u201c%3\u201d in "
                 "the file character set %4, and the averages would change after reopening. "
                 "Change one of the letters (Options, Letters) or choose another file "
                 "character set, then save again.")
                  .arg(QString::fromStdString(clash->FirstText),
                       QString::fromStdString(clash->SecondText),
                       QString::fromStdString(clash->Saved), charsetName),
              parent_);
    return false;
  }
  const std::vector<TextLoss> losses = FindTextLosses(book, charset);
  if (losses.empty()) return true;
  const QString changes =
      QString::fromStdString(DescribeTextLosses(book, losses, kLossesShown, TranslateTextLoss));
  // Letters the set has no place for, or texts that would read back as
  // UTF-8, are kept by UTF-8; a text cut for its length would be cut there too.
  const bool lettersLost = std::any_of(losses.begin(), losses.end(), [&](const TextLoss& loss) {
    return !loss.Cut || !FileCharset::Utf8().CanKeep(loss.Text) ||
           charset.SavedForm(loss.Text) != loss.Text;
  });
  const bool offerUtf8 = lettersLost && !charset.IsUtf8();
  const MessageButton answer =
      ShowMessage(MessageKind::Warning,
                  tr("Some text cannot be kept as it is in a file of the character set %1:\n\n"
                     "%2\nChoose OK to save anyway, or Cancel to save nothing.")
                      .arg(charsetName, changes),
                  MessageButtons::OkCancel, parent_, QString(),
                  offerUtf8 ? tr("Save in UTF-8 instead") : QString());
  // Other is the UTF-8 button. OK and Cancel return here.
  if (answer != MessageButton::Other) return answer == MessageButton::Ok;
  // A copy taken before the set changes, so Cancel can put it back.
  const FileCharset before = charset;
  document_.SetGradebookCharset(FileCharset::Utf8());
  // The check runs again for UTF-8 and asks about its own losses, such as cuts. The UTF-8 button
  // is not offered again, so this goes only one level deep.
  if (AcceptTextLosses()) return true;
  document_.SetGradebookCharset(before);  // Cancel changes nothing
  return false;
}

bool FileCommands::ChooseProtection(const QString& path) {
  const Gradebook& book = document_.Book();
  // Asked only for a password-protected gradebook of the Complemented kind. A No is remembered by
  // FileKey, so each file is asked about once a session.
  if (book.Password.empty() || book.Protection != PasswordKind::Complemented ||
      keepOlderProtection_.contains(FileKey(path)))
    return true;
  switch (AskChoice(tr("This gradebook's password only keeps it from being opened in Quillmark: "
                       "anyone who has the file can read its names, grades and notes with "
                       "other programs.\n\nEncrypt the file with the password? Versions of "
                       "Quillmark without encryption cannot open an encrypted file."),
                    tr("Encrypt"), tr("Keep the old protection"), parent_)) {
    case MessageButton::Yes:
      // The kind changes before the bytes are made, so this save is already encrypted.
      document_.SetPasswordKind(PasswordKind::Encrypted);
      return true;
    case MessageButton::No:
      keepOlderProtection_.insert(FileKey(path));
      return true;
    // Any other answer cancels the save.
    default:
      return false;
  }
}

bool FileCommands::SaveToFile(const QString& path) {
  // Both questions come before any bytes are made, so a refusal writes nothing.
  if (!AcceptTextLosses() || !ChooseProtection(path)) return false;
  try {
    std::string bytes;
    {
      // Deriving the key of an encrypted file takes a moment.
      const WaitCursor wait;
      // The block ends the wait cursor before the write and before any error box appears.
      bytes = GradebookFileBytes(document_.Book(), document_.Charset());
    }
    SaveFileAtomically(LocalPath(path), bytes);
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()), parent_);
    return false;
  }
  document_.SetFilePath(path);
  document_.SetModified(false);
  return true;
}

void FileCommands::OnNew() {
  grid_.CommitCurrentCell();
  if (!document_.IsModified() || QuerySaveChanges()) document_.New();
  // Rebuilt even when New was refused. After New, the file that was open is no longer the open
  // one, so it shows in the menu again.
  RebuildReopenMenu();
}

void FileCommands::OnOpen() {
  grid_.CommitCurrentCell();
  if (document_.IsModified() && !QuerySaveChanges()) return;
  const QString path = ChooseOpenFile(parent_, tr("Open"), OpenFilter());
  // An empty path means the dialog was cancelled.
  if (!path.isEmpty()) OpenFile(path);
}

void FileCommands::OpenAfterSavePrompt(const QString& path) {
  grid_.CommitCurrentCell();
  if (document_.IsModified() && !QuerySaveChanges()) return;
  OpenFile(path);
}

void FileCommands::OnSave() {
  grid_.CommitCurrentCell();
  if (!document_.IsUntitled()) {
    SaveToFile(document_.FilePath());
  } else {
    OnSaveAs();
  }
}

void FileCommands::OnSaveAs() {
  grid_.CommitCurrentCell();
  SaveAsChosenFile();
}

bool FileCommands::SaveAsChosenFile() {
  // A file type for each character set, the gradebook's own chosen at first:
  // the teacher picks the set with the type.
  const std::vector<OfferedCharset>& offered = FileCharset::Offered();
  QStringList filters;
  QString selected;
  for (const OfferedCharset& set : offered) {
    // One file type per offered set, in the order of offered, with the gradebook's own set
    // preselected. On return, selected holds the type the teacher picked.
    filters.append(tr("Grade Book Files, %1 (*.GBD)").arg(DisplayPage::CharsetChoiceText(set)));
    if (document_.Charset().Name() == set.Name) selected = filters.last();
  }
  filters.append(tr("All Files (*)"));
  const QString path = ChooseSaveFile(parent_, tr("Save As"), filters.join(QStringLiteral(";;")),
                                      QString(), QStringLiteral("gbd"), &selected);
  if (path.isEmpty()) return false;
  const FileCharset before = document_.Charset();
  // Because filters were built in the order of offered, the index maps back to the set: with three
  // sets, 0 to 2 are sets and 3 is All Files, which keeps the current set.
  const qsizetype chosen = filters.indexOf(selected);
  if (chosen >= 0 && chosen < static_cast<qsizetype>(offered.size()))
    document_.SetGradebookCharset(FileCharset::FromName(offered[chosen].Name).value());
  if (SaveToFile(path)) return true;
  // The set goes back when the save fails or is refused.
  document_.SetGradebookCharset(before);
  return false;
}

void FileCommands::OnExit() {
  // Closing the window, rather than quitting here, lets the window's close handling ask about
  // unsaved changes.
  parent_->close();
}
