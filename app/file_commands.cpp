// The document commands of the main window: new, open, save, save as, the
// save prompt, the title, the recent files and the default letter tables.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>

#include <exception>

#include "averages.h"
#include "byte_stream.h"
#include "default_letter_tables.h"
#include "file_chooser.h"
#include "file_io.h"
#include "gradebook_file.h"
#include "letter_table_file.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"

namespace {

const QString kUntitled = QStringLiteral("Untitled");

QString OpenFilter() {
  return FilterFromPairs(QStringLiteral("Grade Book Files|*.gbd|All Files (*.*)|*.*"));
}

QString SaveFilter() {
  return FilterFromPairs(QStringLiteral("Grade Book Files|*.GBD|All Files (*.*)|*.*"));
}

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Two spellings of one file (a relative path, "./", a symbolic link) count as
// the same recent file; names that differ only in letter case are different
// files on this system.
QString FileKey(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool FileExists(const QString& path) {
  return QFileInfo(path).isFile();
}

}  // namespace

void TSDIAppForm::SetModified() {
  Modified = true;
  StatusPanel(0)->setText(QStringLiteral("Modified"));
}

void TSDIAppForm::ClearModified() {
  Modified = false;
  StatusPanel(0)->clear();
}

void TSDIAppForm::SetFileName(const QString& path) {
  FilePath = path;
  const QString name = QFileInfo(path).fileName();
  DocumentName =
      name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
  setWindowTitle(QStringLiteral("Quillmark - ") + DocumentName);
  AddToRecentFiles();
}

void TSDIAppForm::AddToRecentFiles() {
  const QString key = FileKey(FilePath);
  for (int i = RecentFiles.size() - 1; i >= 0; --i)
    if (FileKey(RecentFiles[i]) == key) RecentFiles.removeAt(i);
  if (FileExists(FilePath)) RecentFiles.prepend(FilePath);
  while (RecentFiles.size() > kMaxRecentFiles) RecentFiles.removeLast();
  RebuildReopenMenu();
}

void TSDIAppForm::RebuildReopenMenu() {
  Reopen1->clear();
  for (int i = 0; i < RecentFiles.size(); ++i) {
    const QString& path = RecentFiles[i];
    if (path == FilePath || !FileExists(path)) continue;
    QString caption = path;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = Reopen1->addAction(caption);
    item->setData(i);
    connect(item, &QAction::triggered, this, [this, i] { ReopenClick(i); });
  }
  Reopen1->menuAction()->setVisible(!Reopen1->isEmpty());
}

void TSDIAppForm::ReopenClick(int index) {
  if (index < 0 || index >= RecentFiles.size()) return;
  const QString path = RecentFiles[index];
  if (!FileExists(path)) return;
  if (!Modified || QuerySaveChanges()) OpenFile(path);
}

void TSDIAppForm::ClearSortChecks() {
  for (QMenu* menu : {SortStudents1, SortGrades1})
    for (QAction* item : menu->actions()) item->setChecked(false);
}

bool TSDIAppForm::QuerySaveChanges() {
  if (!Modified) return true;
  const MessageButton answer = AskConfirmation(QStringLiteral("Save Changes to ") + DocumentName,
                                               MessageButtons::YesNoCancel, this);
  if (answer == MessageButton::No) return true;
  if (answer != MessageButton::Yes) return false;
  if (DocumentName != kUntitled) return SaveToFile(FilePath);
  const QString path = ChooseSaveFile(this, QStringLiteral("Save As"), SaveFilter(), QString(),
                                      QStringLiteral("gbd"));
  // A failed save keeps the changes: the caller must not drop them.
  return !path.isEmpty() && SaveToFile(path);
}

void TSDIAppForm::NewGradebook() {
  GradeBook->setUpdatesEnabled(false);
  ParkSelection();
  TidyingSuspended = true;
  InvalidEntryAllowed = true;
  book_.NewGradebook();
  GradeBook->TableChanged();
  SetEditMode(true);
  ShowEditMode();
  ClearModified();
  SetFileName(kUntitled);
  TidyingSuspended = false;
  InvalidEntryAllowed = false;
  AutoSizeColumns();
  GradeBook->setUpdatesEnabled(true);
  GradeBook->setFocus();
}

bool TSDIAppForm::OpenFile(const QString& path) {
  bool loaded = false;
  GradeBook->setUpdatesEnabled(false);
  try {
    const std::string data = ReadFileBytes(LocalPath(path));
    const TLoadResult result = ReadGradebook(book_, data, [this](const std::string& expected) {
      return PasswordPrompt && PasswordPrompt(expected);
    });
    if (result == TLoadResult::lrUnknownVersion)
      ShowError(QStringLiteral("%1 is not a gradebook file that this version of Quillmark reads.")
                    .arg(QFileInfo(path).fileName()),
                this);
    loaded = result == TLoadResult::lrLoaded;
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()), this);
  }
  if (loaded) {
    // The table behind the grid was replaced whole: start from the name cell
    // and let the mode read from the file set the grid up.
    GradeBook->TableChanged();
    ParkSelection();
    SetEditMode(book_.EditNamesMode);
    LetterAverages1->setChecked(book_.ShowLetters);
    ::RefreshAverages(book_);
    ClearModified();
    AutoSizeColumns();
    SetFileName(path);
    ClearSortChecks();
    if (book_.GradesInUserOrder) UserInput2->setChecked(true);
    if (book_.StudentsInUserOrder) UserInput1->setChecked(true);
  }
  GradeBook->setUpdatesEnabled(true);
  GradeBook->viewport()->update();
  GradeBook->setFocus();
  return loaded;
}

bool TSDIAppForm::SaveToFile(const QString& path) {
  try {
    SaveFileAtomically(LocalPath(path), SaveGradebook(book_));
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()), this);
    return false;
  }
  SetFileName(path);
  ClearModified();
  return true;
}

void TSDIAppForm::New1Click() {
  TidyGrid();
  if (!Modified || QuerySaveChanges()) NewGradebook();
  RebuildReopenMenu();
}

void TSDIAppForm::OpenItemClick() {
  TidyGrid();
  if (Modified && !QuerySaveChanges()) return;
  const QString path = ChooseOpenFile(this, QStringLiteral("Open"), OpenFilter());
  if (!path.isEmpty()) OpenFile(path);
}

void TSDIAppForm::SaveItemClick() {
  TidyGrid();
  if (DocumentName != kUntitled) {
    SaveToFile(FilePath);
  } else {
    SaveAs1Click();
  }
}

void TSDIAppForm::SaveAs1Click() {
  TidyGrid();
  const QString path = ChooseSaveFile(this, QStringLiteral("Save As"), SaveFilter(), QString(),
                                      QStringLiteral("gbd"));
  if (!path.isEmpty()) SaveToFile(path);
}

// ---- Default letter tables ----

QString TSDIAppForm::DefaultLetterTablesName() {
  return QStringLiteral("default.ltd");
}

QString TSDIAppForm::UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void TSDIAppForm::ReadDefaultLetterTables() {
  const QString candidates[] = {
      QDir(UserDataFolder()).filePath(DefaultLetterTablesName()),
      QDir(QCoreApplication::applicationDirPath()).filePath(DefaultLetterTablesName()),
  };
  for (const QString& path : candidates) {
    if (!FileExists(path)) continue;
    try {
      LoadLetterTables(ReadFileBytes(LocalPath(path)), book_.LetterToNumber, book_.NumberToLetter);
      return;
    } catch (const std::exception&) {
      // A damaged file is passed over like a missing one: the next place, or
      // the shipped tables, serve instead, and exit writes a sound file.
    }
  }
  FillShippedLetterTables(book_.LetterToNumber, book_.NumberToLetter);
}

bool TSDIAppForm::WriteDefaultLetterTables(QString* error) {
  const QString folder = UserDataFolder();
  try {
    if (!QDir().mkpath(folder))
      throw TFileWriteError("The folder " + LocalPath(folder) + " cannot be created.");
    SaveFileAtomically(LocalPath(QDir(folder).filePath(DefaultLetterTablesName())),
                       SaveLetterTables(book_.LetterToNumber, book_.NumberToLetter));
  } catch (const std::exception& e) {
    if (error) *error = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}
