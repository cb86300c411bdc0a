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
class TPasswordDlg;
class TStringGrid1;

// The main window: owns the one open gradebook for the whole run, shows it in
// the grade grid `GradeBook` and carries every command of the program.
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
class TSDIAppForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  // Application-wide set-up done once before the window is created: the
  // application's name and icon and the F1 key.
  static void PrepareApplication();

  TGradebook& Book() { return book_; }
  const TGradebook& Book() const { return book_; }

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
  TPasswordDlg* PasswordDlg = nullptr;
  // Asks for the password of a protected file; `expected` is the stored one.
  // PasswordDlg by default; tests put their own answer here.
  std::function<bool(const std::string& expected)> PasswordPrompt;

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
  void ReopenClick(int index);
  void ShowEditMode();
  void ClearSortChecks();

  // The default letter tables: read at start from the per-user data folder,
  // else from the program's folder, else the tables the program ships with;
  // written at exit to the per-user data folder.
  static QString DefaultLetterTablesName();
  static QString UserDataFolder();
  void ReadDefaultLetterTables();
  bool WriteDefaultLetterTables(QString* error = nullptr);

  // ---- The grid (grid_handlers.cpp) ----

  TStringGrid1* GradeBook = nullptr;

  // Transient flags of the grid; see grid_handlers.cpp.
  bool SelectionIgnored = false;
  bool TidyingSuspended = false;
  bool InvalidEntryAllowed = false;

  void SetEditMode(bool edit);
  void ParkSelection();
  // Commits the current cell; false when it holds an entry that may not stay.
  bool TidyGrid();
  // Recomputes every average and repaints them.
  void RefreshAverages();
  void AutoSizeColumn(int column);
  void AutoSizeColumns();
  void FitRowHeight();
  void SetColumnEditing(int column);
  void ReportInvalidEntry();

  bool GradeBookSelectCell(int col, int row);
  void GradeBookSetEditText(int col, int row, const QString& text);
  bool GradeBookKeyDown(QKeyEvent* event);
  void GradeBookDrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void GradeBookRowMoved(int from, int to);
  void GradeBookColumnMoved(int from, int to);
  void GradeBookTopLeftChanged();
  void GradeBookExit();

  void ToggleEditModeClick();
  void EnterAddNames1Click();
  void MoveViewNames1Click();
  void ShowAveragesClick();
  void LetterAverages1Click();

  // ---- Commands (main_window.cpp, file_commands.cpp) ----

  void New1Click();
  void OpenItemClick();
  void SaveItemClick();
  void SaveAs1Click();
  void ExitItemClick();
  void About1Click();

  // The status bar's panels: modified, names mode, hint for the selected cell.
  QLabel* StatusPanel(int index) const;

  // The menus, tool bar and pop-up menu, with the window definition's names.
  QMenu* FileMenu = nullptr;
  QAction* New1 = nullptr;
  QAction* OpenItem = nullptr;
  QMenu* Reopen1 = nullptr;
  QAction* SaveItem = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* Password1 = nullptr;
  QAction* Print1 = nullptr;
  QAction* ExitItem = nullptr;

  QMenu* Edit1 = nullptr;
  QMenu* Copy1 = nullptr;
  QAction* Averages1 = nullptr;
  QAction* Names1 = nullptr;
  QAction* Paste1 = nullptr;
  QMenu* Delete1 = nullptr;
  QAction* Student1 = nullptr;  // Delete › Student
  QAction* Grade1 = nullptr;    // Delete › Grade
  QMenu* New2 = nullptr;
  QAction* Student3 = nullptr;  // New › Student...
  QAction* Grade4 = nullptr;    // New › Grade...
  QAction* Student2 = nullptr;  // Student properties
  QAction* Grade3 = nullptr;    // Grade properties
  QAction* ToggleEditMode1 = nullptr;
  QAction* EnterAddNames1 = nullptr;
  QAction* MoveViewNames1 = nullptr;
  QAction* CheckAllEntries1 = nullptr;

  QMenu* View1 = nullptr;
  QAction* ToolBar2 = nullptr;
  QAction* StatusBar2 = nullptr;
  QAction* ShowAverages = nullptr;
  QAction* LetterAverages1 = nullptr;
  QMenu* SortStudents1 = nullptr;
  QAction* UserInput1 = nullptr;
  QAction* byName1 = nullptr;
  QAction* byAverage1 = nullptr;
  QAction* byID1 = nullptr;
  QMenu* SortGrades1 = nullptr;
  QAction* UserInput2 = nullptr;
  QAction* byName2 = nullptr;
  QAction* byDate1 = nullptr;
  QAction* byCategory1 = nullptr;
  QAction* ChartStatistics1 = nullptr;

  QMenu* GradeBook1 = nullptr;  // the Options menu
  QAction* Categories1 = nullptr;
  QAction* Weights1 = nullptr;
  QAction* Letters1 = nullptr;
  QAction* Other1 = nullptr;
  QAction* Display1 = nullptr;

  QMenu* Help2 = nullptr;
  QAction* Topics1 = nullptr;
  QAction* Contents2 = nullptr;
  QAction* Keyboard1 = nullptr;
  QAction* HowtoUseHelp1 = nullptr;
  QAction* HowtoUseWindowsHelp1 = nullptr;
  QAction* About2 = nullptr;

  QToolBar* ToolBar1 = nullptr;

  // The grid's pop-up menu. Its items follow the enabled state of the menu
  // item they stand for and trigger it.
  QMenu* GradebookPopup = nullptr;
  QAction* Save1 = nullptr;
  QAction* Print2 = nullptr;
  QAction* CopyStudents1 = nullptr;
  QAction* CopyAverages1 = nullptr;
  QAction* NewStudent1 = nullptr;
  QAction* NewGrade1 = nullptr;
  QAction* StudentProperties1 = nullptr;
  QAction* GradeProperties1 = nullptr;
  QAction* ToggleEditMode2 = nullptr;
  QAction* ChartStatistics2 = nullptr;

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
  void FormShow();
  void FormActivate();
  void ShowGradebookPopup(QWidget* source, const QPoint& pos);
  int WantedRowHeight();
  // An entry cell of a curved grade: shown curved, not editable.
  bool CurvedEntry(int col, int row) const;
  void InvalidateAverages(int col, int row);

  TGradebook book_;
  QLabel* statusPanels_[3] = {nullptr, nullptr, nullptr};
  bool shownOnce_ = false;
  int wantedRowHeight_ = -1;  // -1: measure again
};
