#pragma once

class QAction;
class QMenu;
class QToolBar;

// The main window's commands, each named after what it does. The window makes
// them and keeps them; a command group connects the ones it serves and
// enables them. Pop-up items mirror the enabled state of the command they
// stand for and trigger it.
struct MainActions {
  QAction* New = nullptr;
  QAction* Open = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Password = nullptr;
  QAction* Print = nullptr;
  QAction* Export = nullptr;
  QAction* ImportScores = nullptr;
  QAction* ImportStudents = nullptr;
  QAction* Exit = nullptr;

  QAction* Undo = nullptr;  // named after the step: "Undo Delete Student "Ann""
  QAction* Redo = nullptr;
  QAction* CopyAverages = nullptr;
  QAction* CopyStudents = nullptr;
  QAction* CopyEntries = nullptr;  // Copy › Entries: the selected cells as text
  QAction* Paste = nullptr;
  QAction* PasteEntries = nullptr;       // a block of text into the entries
  QAction* DeleteStudent = nullptr;      // Delete › Student
  QAction* DeleteGrade = nullptr;        // Delete › Grade
  QAction* NewStudent = nullptr;         // New › Student...
  QAction* NewGrade = nullptr;           // New › Grade...
  QAction* StudentProperties = nullptr;  // Student properties
  QAction* GradeProperties = nullptr;    // Grade properties
  QAction* ToggleNamesMode = nullptr;
  QAction* EditNamesMode = nullptr;
  QAction* MoveNamesMode = nullptr;
  QAction* CheckGradebook = nullptr;

  QAction* ShowToolBar = nullptr;
  QAction* ShowStatusBar = nullptr;
  QAction* ShowAverages = nullptr;
  QAction* ShowLetterAverages = nullptr;
  QAction* SortStudentsByUserInput = nullptr;
  QAction* SortStudentsByName = nullptr;
  QAction* SortStudentsByAverage = nullptr;
  QAction* SortStudentsById = nullptr;
  QAction* SortStudentsByLastName = nullptr;
  QAction* SortGradesByUserInput = nullptr;
  QAction* SortGradesByName = nullptr;
  QAction* SortGradesByDate = nullptr;
  QAction* SortGradesByCategory = nullptr;
  QAction* ChartStatistics = nullptr;

  QAction* OptionsCategories = nullptr;
  QAction* OptionsWeights = nullptr;
  QAction* OptionsLetters = nullptr;
  QAction* OptionsDescription = nullptr;
  QAction* OptionsDisplay = nullptr;

  QAction* HelpTopics = nullptr;
  QAction* HelpContents = nullptr;
  QAction* HelpKeyboard = nullptr;
  QAction* HowToUseHelp = nullptr;
  QAction* HowToUseHelpWindow = nullptr;
  QAction* About = nullptr;

  // The grid's pop-up menu.
  QAction* PopupUndo = nullptr;
  QAction* PopupRedo = nullptr;
  QAction* PopupSave = nullptr;
  QAction* PopupPrint = nullptr;
  QAction* PopupCopyStudents = nullptr;
  QAction* PopupCopyAverages = nullptr;
  QAction* PopupPaste = nullptr;
  QAction* PopupPasteEntries = nullptr;
  QAction* PopupNewStudent = nullptr;
  QAction* PopupNewGrade = nullptr;
  QAction* PopupStudentProperties = nullptr;
  QAction* PopupGradeProperties = nullptr;
  QAction* PopupDeleteStudent = nullptr;  // shown on a student's row only
  QAction* PopupDeleteGrade = nullptr;    // shown on a grade's column only
  QAction* PopupToggleNamesMode = nullptr;
  QAction* PopupChartStatistics = nullptr;
};

// The main window's menus, its tool bar and the grid's pop-up menu.
struct MainMenus {
  QMenu* FileMenu = nullptr;
  QMenu* ReopenMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* CopyMenu = nullptr;
  QMenu* DeleteMenu = nullptr;
  QMenu* NewMenu = nullptr;
  QMenu* ViewMenu = nullptr;
  QMenu* SortStudentsMenu = nullptr;
  QMenu* SortGradesMenu = nullptr;
  QMenu* OptionsMenu = nullptr;
  QMenu* HelpMenu = nullptr;
  QMenu* GridPopup = nullptr;
  QToolBar* MainToolBar = nullptr;
};
