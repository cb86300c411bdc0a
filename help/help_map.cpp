/*
 * Maps the help context values and topic identifiers that windows pass to manual page targets,
 * using two constant tables kept private to this file. HelpTargetForContext and HelpTargetForTopic
 * each scan their table from the top and return the first matching target. A context or topic with
 * no row gives an empty QString. HelpContext::None and any number outside the enum fall into that
 * case. Several contexts share one target, such as the three dialog buttons. The two table
 * functions hand out copies of the arrays so that tests and the viewer can walk every row without
 * reaching into this file.
 */
#include "help_map.h"

#include <iterator>

namespace {

// Every help context the windows carry, with the page (and the place on it)
// that explains it.
constexpr HelpContextEntry kContexts[] = {
    // The main window and its menus.
    {HelpContext::MainWindow, "grid.html"},
    {HelpContext::FileMenu, "commands.html#file-menu"},
    {HelpContext::New, "files.html#new"},
    {HelpContext::Open, "files.html#open"},
    {HelpContext::Save, "files.html#save"},
    {HelpContext::SaveAs, "files.html#save-as"},
    {HelpContext::Password, "passwords.html"},
    {HelpContext::Print, "printing.html"},
    {HelpContext::Exit, "files.html#exit"},
    {HelpContext::EditMenu, "commands.html#edit-menu"},
    {HelpContext::Undo, "undo.html"},
    {HelpContext::Export, "exchange.html#export"},
    {HelpContext::ImportScores, "exchange.html#import-scores"},
    {HelpContext::ImportStudents, "exchange.html#import-students"},
    {HelpContext::Redo, "undo.html#redo"},
    {HelpContext::CopyAverages, "clipboard.html#copy-averages"},
    {HelpContext::CopyStudents, "clipboard.html#copy-students"},
    {HelpContext::Paste, "clipboard.html#paste"},
    {HelpContext::CopyEntries, "clipboard.html#copy-entries"},
    {HelpContext::PasteEntries, "clipboard.html#paste-entries"},
    {HelpContext::DeleteStudent, "grid.html#delete-student"},
    {HelpContext::DeleteGrade, "grid.html#delete-grade"},
    {HelpContext::NewStudent, "student_properties.html#new"},
    {HelpContext::NewGrade, "grade_properties.html#new"},
    {HelpContext::StudentProperties, "student_properties.html"},
    {HelpContext::GradeProperties, "grade_properties.html"},
    {HelpContext::ToggleNamesMode, "grid.html#names-modes"},
    {HelpContext::CheckGradebook, "check.html"},
    {HelpContext::ViewMenu, "commands.html#view-menu"},
    {HelpContext::OptionsMenu, "commands.html#options-menu"},
    {HelpContext::OptionsCategories, "options_categories.html"},
    {HelpContext::OptionsWeights, "options_weights.html"},
    {HelpContext::OptionsLetters, "options_letters.html"},
    {HelpContext::OptionsDescription, "options_description.html"},
    {HelpContext::HelpMenu, "commands.html#help-menu"},

    // The buttons every dialog shares.
    {HelpContext::OkButton, "using_help.html#dialog-buttons"},
    {HelpContext::CancelButton, "using_help.html#dialog-buttons"},
    {HelpContext::HelpButton, "using_help.html#dialog-buttons"},

    // The options dialog.
    {HelpContext::OptionsPages, "options.html"},
    {HelpContext::CategoriesPage, "options_categories.html"},
    {HelpContext::CategoryFiles, "options_categories.html#files"},
    {HelpContext::CategoryGrid, "options_categories.html#grid"},
    {HelpContext::GradeChoice, "options_weights.html#grade-name"},
    {HelpContext::LettersToNumbersGrid, "options_letters.html#letters-to-numbers"},
    {HelpContext::NumbersToLettersGrid, "options_letters.html#numbers-to-letters"},
    {HelpContext::DisplayPage, "options_display.html"},
    {HelpContext::Teacher, "options_description.html#teacher"},
    {HelpContext::ClassName, "options_description.html#class-name"},
    {HelpContext::ClassNumber, "options_description.html#class-number"},
    {HelpContext::SchoolName, "options_description.html#school"},
    {HelpContext::FlatToolBars, "options_display.html#flat-toolbars"},
    {HelpContext::ThreeDTables, "options_display.html#tables"},
    {HelpContext::ShowHints, "options_display.html#hints"},
    {HelpContext::ChangeDisplayFont, "options_display.html#font"},
    {HelpContext::DisplayFont, "options_display.html#font"},

    // The grade editor panel (grade dialog and the options dialog's weights).
    {HelpContext::GradeCategory, "grade_properties.html#category"},
    {HelpContext::ExtraCredit, "grade_properties.html#extra-credit"},
    {HelpContext::GradeWeight, "grade_properties.html#weight"},
    {HelpContext::GradePoints, "grade_properties.html#points"},
    {HelpContext::OmitClassAverage, "grade_properties.html#omit-average"},
    {HelpContext::CurveAmount, "grade_properties.html#curve"},
    {HelpContext::Curve, "grade_properties.html#curve"},

    // The grade dialog. 672 also serves the student dialog's notes.
    {HelpContext::GradeDialog, "grade_properties.html"},
    {HelpContext::GradeName, "grade_properties.html#name"},
    {HelpContext::Notes, "grade_properties.html#notes"},
    {HelpContext::GradeDate, "grade_properties.html#date"},
    {HelpContext::DefaultWeight, "grade_properties.html#all-grades"},
    {HelpContext::DefaultPoints, "grade_properties.html#all-grades"},
    {HelpContext::OmitZeros, "grade_properties.html#omit-zeros"},
    {HelpContext::PointsAreWeights, "grade_properties.html#points-are-weights"},

    // The student dialog.
    {HelpContext::StudentDialog, "student_properties.html"},
    {HelpContext::StudentId, "student_properties.html#id"},
    {HelpContext::StudentName, "student_properties.html#name"},

    // The check results window.
    {HelpContext::CheckResults, "check.html"},

    // The print dialog and the preview window. 46 also serves the chart print
    // dialog's Preview box.
    {HelpContext::ReportType, "printing.html#report-type"},
    {HelpContext::Preview, "printing.html#preview"},
    {HelpContext::Orientation, "printing.html#orientation"},
    {HelpContext::OmitGradesAfterLastEntry, "printing.html#omit-grades"},
    {HelpContext::PrintGrade, "printing.html#print-grade"},
    {HelpContext::PrintStudent, "printing.html#print-student"},
    {HelpContext::AllStudents, "printing.html#students"},
    {HelpContext::SelectedStudent, "printing.html#students"},
    {HelpContext::StudentChoice, "printing.html#students"},
    {HelpContext::PrinterSetup, "printing.html#setup"},
    {HelpContext::ShowClassAverages, "printing.html#class-averages"},
    {HelpContext::PrinterChoice, "printing.html#printer"},
    {HelpContext::PreviewWindow, "printing.html#preview-window"},

    // The chart window and its print dialog.
    {HelpContext::ChartWindow, "charts.html"},
    {HelpContext::ChartPrintOption, "charts.html#printing"},
};

// Topic identifiers are matched exactly, so case and spacing must agree with what callers pass.
// For example, "keyboardshortcuts" finds no row and gives an empty target, while
// "KeyboardShortcuts" gives "keyboard.html".
constexpr HelpTopicEntry kTopics[] = {
    {"KeyboardShortcuts", "keyboard.html"},
    {"HowToUseQuillmarkHelp", "using_help.html"},
    {"PrintingtheGradebook", "printing.html"},
    {"ScreenReaders", "screen_readers.html"},
};

}  // namespace

// A linear scan is enough for a table this size and needs no ordering of the rows. If a context
// were listed twice, only its first row would ever be returned. The targets are ASCII literals, so
// fromLatin1 reproduces them unchanged.
QString HelpTargetForContext(HelpContext context) {
  for (const HelpContextEntry& entry : kContexts) {
    if (entry.context == context) return QString::fromLatin1(entry.target);
  }
  // An empty text tells the caller that no page is known for this context, so callers can test
  // isEmpty() before opening anything.
  return QString();
}

// Each entry's literal is wrapped in QLatin1String for the comparison, which is case-sensitive.
// The first matching row wins, as in HelpTargetForContext.
QString HelpTargetForTopic(const QString& topicId) {
  for (const HelpTopicEntry& entry : kTopics) {
    if (topicId == QLatin1String(entry.topicId)) return QString::fromLatin1(entry.target);
  }
  // An unknown topic, an empty topicId included, gives an empty text rather than the contents
  // page.
  return QString();
}

// Every row is copied in table order, including rows that share a target. Each entry's target
// pointer points into a static string literal, so it stays valid after the returned list is
// destroyed.
QList<HelpContextEntry> HelpContextTable() {
  return QList<HelpContextEntry>(std::begin(kContexts), std::end(kContexts));
}

// As with the context table, the topicId and target pointers in the copies refer to static
// literals that outlive the list.
QList<HelpTopicEntry> HelpTopicTable() {
  return QList<HelpTopicEntry>(std::begin(kTopics), std::end(kTopics));
}
