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
#include "shipped_data_folder.h"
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

void MainWindow::SetModified() {
  Modified = true;
  StatusPanel(0)->setText(QStringLiteral("Modified"));
}

void MainWindow::ClearModified() {
  Modified = false;
  StatusPanel(0)->clear();
}

void MainWindow::SetFileName(const QString& path) {
  FilePath = path;
  const QString name = QFileInfo(path).fileName();
  DocumentName =
      name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
  setWindowTitle(QStringLiteral("Quillmark - ") + DocumentName);
  AddToRecentFiles();
}

void MainWindow::AddToRecentFiles() {
  const QString key = FileKey(FilePath);
  for (int i = RecentFiles.size() - 1; i >= 0; --i)
    if (FileKey(RecentFiles[i]) == key) RecentFiles.removeAt(i);
  if (FileExists(FilePath)) RecentFiles.prepend(FilePath);
  while (RecentFiles.size() > kMaxRecentFiles) RecentFiles.removeLast();
  RebuildReopenMenu();
}

void MainWindow::RebuildReopenMenu() {
  ReopenMenu->clear();
  for (int i = 0; i < RecentFiles.size(); ++i) {
    const QString& path = RecentFiles[i];
    if (path == FilePath || !FileExists(path)) continue;
    QString caption = path;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = ReopenMenu->addAction(caption);
    item->setData(i);
    connect(item, &QAction::triggered, this, [this, i] { OnReopen(i); });
  }
  ReopenMenu->menuAction()->setVisible(!ReopenMenu->isEmpty());
}

void MainWindow::OnReopen(int index) {
  if (index < 0 || index >= RecentFiles.size()) return;
  const QString path = RecentFiles[index];
  if (!FileExists(path)) return;
  if (!Modified || QuerySaveChanges()) OpenFile(path);
}

void MainWindow::ClearSortChecks() {
  for (QMenu* menu : {SortStudentsMenu, SortGradesMenu})
    for (QAction* item : menu->actions()) item->setChecked(false);
}

bool MainWindow::QuerySaveChanges() {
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

void MainWindow::NewGradebook() {
  grid_->setUpdatesEnabled(false);
  ParkSelection();
  TidyingSuspended = true;
  InvalidEntryAllowed = true;
  book_.NewGradebook();
  grid_->TableChanged();
  SetNamesMode(true);
  ShowNamesMode();
  ClearModified();
  SetFileName(kUntitled);
  TidyingSuspended = false;
  InvalidEntryAllowed = false;
  AutoSizeColumns();
  grid_->setUpdatesEnabled(true);
  grid_->setFocus();
}

bool MainWindow::OpenFile(const QString& path) {
  bool loaded = false;
  grid_->setUpdatesEnabled(false);
  try {
    const std::string data = ReadFileBytes(LocalPath(path));
    const LoadResult result = ReadGradebook(book_, data, [this](const std::string& expected) {
      return AskPassword && AskPassword(expected);
    });
    if (result == LoadResult::UnknownVersion)
      ShowError(QStringLiteral("%1 is not a gradebook file that this version of Quillmark reads.")
                    .arg(QFileInfo(path).fileName()),
                this);
    loaded = result == LoadResult::Loaded;
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()), this);
  }
  if (loaded) {
    // The table behind the grid was replaced whole: start from the name cell
    // and let the mode read from the file set the grid up.
    grid_->TableChanged();
    ParkSelection();
    SetNamesMode(book_.EditNamesMode);
    ShowLetterAverages->setChecked(book_.ShowLetters);
    ::RefreshAverages(book_);
    ClearModified();
    AutoSizeColumns();
    SetFileName(path);
    ClearSortChecks();
    if (book_.GradesInUserOrder) SortGradesByUserInput->setChecked(true);
    if (book_.StudentsInUserOrder) SortStudentsByUserInput->setChecked(true);
  }
  grid_->setUpdatesEnabled(true);
  grid_->viewport()->update();
  grid_->setFocus();
  return loaded;
}

bool MainWindow::SaveToFile(const QString& path) {
  try {
    SaveFileAtomically(LocalPath(path), WriteGradebook(book_));
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()), this);
    return false;
  }
  SetFileName(path);
  ClearModified();
  return true;
}

void MainWindow::OnNew() {
  CommitCurrentCell();
  if (!Modified || QuerySaveChanges()) NewGradebook();
  RebuildReopenMenu();
}

void MainWindow::OnOpen() {
  CommitCurrentCell();
  if (Modified && !QuerySaveChanges()) return;
  const QString path = ChooseOpenFile(this, QStringLiteral("Open"), OpenFilter());
  if (!path.isEmpty()) OpenFile(path);
}

void MainWindow::OnSave() {
  CommitCurrentCell();
  if (DocumentName != kUntitled) {
    SaveToFile(FilePath);
  } else {
    OnSaveAs();
  }
}

void MainWindow::OnSaveAs() {
  CommitCurrentCell();
  const QString path = ChooseSaveFile(this, QStringLiteral("Save As"), SaveFilter(), QString(),
                                      QStringLiteral("gbd"));
  if (!path.isEmpty()) SaveToFile(path);
}

// ---- Default letter tables ----

QString MainWindow::DefaultLetterTablesName() {
  return QStringLiteral("default.ltd");
}

QString MainWindow::UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void MainWindow::ReadDefaultLetterTables() {
  const QString candidates[] = {
      QDir(UserDataFolder()).filePath(DefaultLetterTablesName()),
      QDir(ShippedDataFolder()).filePath(DefaultLetterTablesName()),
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

bool MainWindow::WriteDefaultLetterTables(QString* error) {
  const QString folder = UserDataFolder();
  try {
    if (!QDir().mkpath(folder))
      throw FileWriteError("The folder " + LocalPath(folder) + " cannot be created.");
    SaveFileAtomically(LocalPath(QDir(folder).filePath(DefaultLetterTablesName())),
                       SaveLetterTables(book_.LetterToNumber, book_.NumberToLetter));
  } catch (const std::exception& e) {
    if (error) *error = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}
