#pragma once

#include <QList>
#include <QString>

// The one table that leads from the help context numbers and topic identifiers
// the windows pass to the pages of the manual. A target is a page of the
// manual's resources (":/help/<page>") with an optional "#anchor".

// The help contexts that windows, controls and menu items carry. The numbers
// are fixed: other programs and old help files may name them.
enum class HelpContext : int {
  None = 0,

  // The main window and its menus.
  MainWindow = 1,
  New = 2,
  Open = 3,
  Save = 4,
  SaveAs = 5,
  Password = 6,  // also the password dialogs
  Print = 7,
  Exit = 8,
  CopyAverages = 12,
  CopyStudents = 13,
  DeleteStudent = 15,
  DeleteGrade = 16,
  ToggleNamesMode = 17,
  CheckGradebook = 18,
  OptionsCategories = 19,
  OptionsWeights = 20,      // also the options dialog's "Weights" page
  OptionsLetters = 21,      // also the "Letters" page
  OptionsDescription = 22,  // also the "Description" page
  FileMenu = 51,
  ViewMenu = 52,
  HelpMenu = 53,
  OptionsMenu = 54,
  EditMenu = 55,
  Paste = 56,
  NewStudent = 57,
  NewGrade = 58,
  StudentProperties = 59,
  GradeProperties = 60,
  Undo = 690,
  Redo = 691,
  Export = 692,
  ImportScores = 693,
  ImportStudents = 694,
  CopyEntries = 695,
  PasteEntries = 696,

  // The buttons every dialog shares.
  OkButton = 47,
  CancelButton = 48,
  HelpButton = 49,

  // The options dialog.
  OptionsPages = 61,
  CategoryFiles = 23,
  CategoryGrid = 26,
  CategoriesPage = 27,
  DisplayPage = 28,
  LettersToNumbersGrid = 36,
  NumbersToLettersGrid = 37,
  GradeChoice = 38,
  Teacher = 39,
  ClassName = 40,
  ClassNumber = 41,
  SchoolName = 697,
  FlatToolBars = 42,
  ThreeDTables = 43,
  ShowHints = 44,
  ChangeDisplayFont = 679,
  DisplayFont = 680,

  // The grade editor panel (grade dialog, options dialog's "Weights" page).
  GradeCategory = 29,
  ExtraCredit = 30,
  GradeWeight = 31,
  GradePoints = 32,
  OmitClassAverage = 33,
  CurveAmount = 34,
  Curve = 35,

  // The grade dialog; Notes also serves the student dialog.
  GradeName = 668,
  GradeDialog = 669,
  Notes = 672,
  GradeDate = 674,
  DefaultWeight = 675,
  DefaultPoints = 676,
  OmitZeros = 677,
  PointsAreWeights = 678,

  // The student dialog.
  StudentDialog = 670,
  StudentId = 671,
  StudentName = 673,

  // The check results window.
  CheckResults = 667,

  // The print dialog and the preview window; Preview also serves the chart
  // print dialog's Preview box.
  Preview = 46,
  ReportType = 62,
  Orientation = 64,
  OmitGradesAfterLastEntry = 65,
  PrintGrade = 66,
  PrintStudent = 67,
  AllStudents = 68,
  SelectedStudent = 69,
  StudentChoice = 70,
  PrinterSetup = 71,
  ShowClassAverages = 698,
  PrinterChoice = 699,
  PreviewWindow = 666,

  // The chart window and its print dialog.
  ChartPrintOption = 45,
  ChartWindow = 50,
};

struct HelpContextEntry {
  HelpContext context;
  const char* target;
};

struct HelpTopicEntry {
  const char* topicId;
  const char* target;
};

// The page that opens first and holds the manual's contents.
inline constexpr const char* kHelpContentsPage = "index.html";
// The resource folder of the manual's pages.
inline constexpr const char* kHelpResourceFolder = ":/help";

// The target of a help context, or an empty text when none is known.
QString HelpTargetForContext(HelpContext context);
// The target of a topic identifier (compared exactly), or an empty text.
QString HelpTargetForTopic(const QString& topicId);

// The whole table, for the tests and the viewer.
QList<HelpContextEntry> HelpContextTable();
QList<HelpTopicEntry> HelpTopicTable();
