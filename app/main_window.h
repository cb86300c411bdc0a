#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include "gradebook.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QRect;
class QToolBar;
class PasswordPromptDialog;
class StringGrid;

// The main window: owns the one open gradebook for the whole run, shows it in
// the grade grid `grid_` and carries every command of the program.
//
// The implementation is split by concern: main_window.cpp (menus, tool bar,
// status bar, start-up and shut-down, help), file_commands.cpp (new, open,
// save, the save prompt, the title and the recent files) and
// grid_handlers.cpp (the grid's editing rules, keys, drawing and sizing).
//
// Commands whose windows live elsewhere (print, options, check, chart,
// clipboard, sorting, password, the student and grade dialogs, delete) are
// created disabled; whoever builds such a command enables its action and
// connects it.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Application-wide set-up done once before the window is created: the
  // application's name and icon and the F1 key.
  static void PrepareApplication();

  Gradebook& Book() { return book_; }
  const Gradebook& Book() const { return book_; }

  // ---- The document (file_commands.cpp) ----

  // Full path of the gradebook file, or "Untitled" for one never saved.
  QString FilePath;
  // The file name without folder, cut before its first "."; shown in the title.
  QString DocumentName;
  bool Modified = false;
  // Recently used gradebooks, most recent first; at most kMaxRecentFiles.
  QStringList RecentFiles;
  static constexpr int kMaxRecentFiles = 6;
  bool MaximizeOnActivate = false;
  bool FirstActivationDone = false;

  // The prompt for the password of a protected file.
  PasswordPromptDialog* PasswordDialog = nullptr;
  // Asks for the password of a protected file; `expected` is the stored one.
  // PasswordDialog by default; tests put their own answer here.
  std::function<bool(const std::string& expected)> AskPassword;

  void SetModified();
  void ClearModified();
  void SetFileName(const QString& path);
  // True when the caller may go on: nothing to save, the changes were saved,
  // or the user chose to drop them.
  bool QuerySaveChanges();
  void NewGradebook();
  // Loads a gradebook file. A file that cannot be read, a refused password or
  // an unknown version leave the open gradebook, its name and its modified
  // state as they were; errors are shown to the user. True when loaded.
  bool OpenFile(const QString& path);
  // Writes the gradebook safely (the old file survives a failed write). A
  // failure is shown to the user and leaves Modified and the title as they
  // were. True when written.
  bool SaveToFile(const QString& path);
  void AddToRecentFiles();
  void RebuildReopenMenu();
  void OnReopen(int index);
  void ShowNamesMode();
  void ClearSortChecks();

  // The default letter tables: read at start from the per-user data folder,
  // else from the shipped data folder, else from the program's folder, else
  // the tables built into the program;
  // written at exit to the per-user data folder.
  static QString DefaultLetterTablesName();
  static QString UserDataFolder();
  void ReadDefaultLetterTables();
  bool WriteDefaultLetterTables(QString* error = nullptr);

  // ---- The grid (grid_handlers.cpp) ----

  StringGrid* Grid() const { return grid_; }

  // Transient flags of the grid; see grid_handlers.cpp.
  bool SelectionIgnored = false;
  bool TidyingSuspended = false;
  bool InvalidEntryAllowed = false;

  void SetNamesMode(bool edit);
  void ParkSelection();
  // Commits the current cell; false when it holds an entry that may not stay.
  bool CommitCurrentCell();
  // Recomputes every average and repaints them.
  void RefreshAverages();
  void AutoSizeColumn(int column);
  void AutoSizeColumns();
  void FitRowHeight();
  void SetColumnEditing(int column);
  void ReportInvalidEntry();

  bool CanEnterCell(int col, int row);
  void OnCellTextEdited(int col, int row, const QString& text);
  bool OnGridKey(QKeyEvent* event);
  void PaintCellOverlay(QPainter& painter, int col, int row, const QRect& rect);
  void OnStudentRowMoved(int from, int to);
  void OnGradeColumnMoved(int from, int to);
  void OnGridScrolled();
  void OnGridFocusLost();

  void OnToggleNamesMode();
  void OnEditNamesMode();
  void OnMoveNamesMode();
  void OnShowAverages();
  void OnShowLetterAverages();

  // ---- Commands (main_window.cpp, file_commands.cpp) ----

  void OnNew();
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  void OnExit();
  void OnAbout();

  // The status bar's panels: modified, names mode, hint for the selected cell.
  QLabel* StatusPanel(int index) const;

  // The menus, tool bar and pop-up menu, each named after its command.
  QMenu* FileMenu = nullptr;
  QAction* New = nullptr;
  QAction* Open = nullptr;
  QMenu* ReopenMenu = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Password = nullptr;
  QAction* Print = nullptr;
  QAction* Exit = nullptr;

  QMenu* EditMenu = nullptr;
  QMenu* CopyMenu = nullptr;
  QAction* CopyAverages = nullptr;
  QAction* CopyStudents = nullptr;
  QAction* Paste = nullptr;
  QMenu* DeleteMenu = nullptr;
  QAction* DeleteStudent = nullptr;  // Delete › Student
  QAction* DeleteGrade = nullptr;    // Delete › Grade
  QMenu* NewMenu = nullptr;
  QAction* NewStudent = nullptr;         // New › Student...
  QAction* NewGrade = nullptr;           // New › Grade...
  QAction* StudentProperties = nullptr;  // Student properties
  QAction* GradeProperties = nullptr;    // Grade properties
  QAction* ToggleNamesMode = nullptr;
  QAction* EditNamesMode = nullptr;
  QAction* MoveNamesMode = nullptr;
  QAction* CheckGradebook = nullptr;

  QMenu* ViewMenu = nullptr;
  QAction* ShowToolBar = nullptr;
  QAction* ShowStatusBar = nullptr;
  QAction* ShowAverages = nullptr;
  QAction* ShowLetterAverages = nullptr;
  QMenu* SortStudentsMenu = nullptr;
  QAction* SortStudentsByUserInput = nullptr;
  QAction* SortStudentsByName = nullptr;
  QAction* SortStudentsByAverage = nullptr;
  QAction* SortStudentsById = nullptr;
  QMenu* SortGradesMenu = nullptr;
  QAction* SortGradesByUserInput = nullptr;
  QAction* SortGradesByName = nullptr;
  QAction* SortGradesByDate = nullptr;
  QAction* SortGradesByCategory = nullptr;
  QAction* ChartStatistics = nullptr;

  QMenu* OptionsMenu = nullptr;  // the Options menu
  QAction* OptionsCategories = nullptr;
  QAction* OptionsWeights = nullptr;
  QAction* OptionsLetters = nullptr;
  QAction* OptionsDescription = nullptr;
  QAction* OptionsDisplay = nullptr;

  QMenu* HelpMenu = nullptr;
  QAction* HelpTopics = nullptr;
  QAction* HelpContents = nullptr;
  QAction* HelpKeyboard = nullptr;
  QAction* HowToUseHelp = nullptr;
  QAction* HowToUseHelpWindow = nullptr;
  QAction* About = nullptr;

  QToolBar* MainToolBar = nullptr;

  // The grid's pop-up menu. Its items follow the enabled state of the menu
  // item they stand for and trigger it.
  QMenu* GridPopup = nullptr;
  QAction* PopupSave = nullptr;
  QAction* PopupPrint = nullptr;
  QAction* PopupCopyStudents = nullptr;
  QAction* PopupCopyAverages = nullptr;
  QAction* PopupNewStudent = nullptr;
  QAction* PopupNewGrade = nullptr;
  QAction* PopupStudentProperties = nullptr;
  QAction* PopupGradeProperties = nullptr;
  QAction* PopupToggleNamesMode = nullptr;
  QAction* PopupChartStatistics = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreatePopup();
  void CreateStatusBar();
  void CreateGrid();
  QAction* PopupItem(const QString& text, QAction* standsFor);
  void OnFirstShow();
  void OnActivated();
  void ShowGridPopup(QWidget* source, const QPoint& pos);
  int WantedRowHeight();
  // An entry cell of a curved grade: shown curved, not editable.
  bool CurvedEntry(int col, int row) const;
  void InvalidateAverages(int col, int row);

  Gradebook book_;
  StringGrid* grid_ = nullptr;
  QLabel* statusPanels_[3] = {nullptr, nullptr, nullptr};
  bool shownOnce_ = false;
  int wantedRowHeight_ = -1;  // -1: measure again
};
