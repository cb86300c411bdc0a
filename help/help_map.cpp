#include "help_map.h"

#include <iterator>

namespace {

// Every help context number the windows carry. Pages of features that are
// still to come hold at least the anchors named here.
constexpr HelpContextEntry kContexts[] = {
    // The main window and its menus.
    {1, "grid.html"},
    {51, "commands.html#file-menu"},
    {2, "files.html#new"},
    {3, "files.html#open"},
    {4, "files.html#save"},
    {5, "files.html#save-as"},
    {6, "passwords.html"},
    {7, "printing.html"},
    {8, "files.html#exit"},
    {55, "commands.html#edit-menu"},
    {12, "clipboard.html#copy-averages"},
    {13, "clipboard.html#copy-students"},
    {56, "clipboard.html#paste"},
    {15, "grid.html#delete-student"},
    {16, "grid.html#delete-grade"},
    {57, "student_properties.html#new"},
    {58, "grade_properties.html#new"},
    {59, "student_properties.html"},
    {60, "grade_properties.html"},
    {17, "grid.html#names-modes"},
    {18, "check.html"},
    {52, "commands.html#view-menu"},
    {54, "commands.html#options-menu"},
    {19, "options.html#categories"},
    {20, "options.html#weights"},
    {21, "options.html#letters"},
    {22, "options.html#description"},
    {53, "commands.html#help-menu"},

    // The buttons every dialog shares.
    {47, "using_help.html#dialog-buttons"},
    {48, "using_help.html#dialog-buttons"},
    {49, "using_help.html#dialog-buttons"},

    // The options dialog.
    {61, "options.html"},
    {27, "options.html#categories"},
    {23, "options.html#category-files"},
    {26, "options.html#categories"},
    {38, "options.html#weights"},
    {36, "options.html#letters"},
    {37, "options.html#letters"},
    {28, "options.html#display"},
    {39, "options.html#description"},
    {40, "options.html#description"},
    {41, "options.html#description"},
    {42, "options.html#display"},
    {43, "options.html#display"},
    {44, "options.html#display"},
    {679, "options.html#display-font"},
    {680, "options.html#display-font"},

    // The grade editor panel (grade dialog and the options dialog's weights).
    {29, "grade_properties.html#category"},
    {30, "grade_properties.html#extra-credit"},
    {31, "grade_properties.html#weight"},
    {32, "grade_properties.html#points"},
    {33, "grade_properties.html#omit-average"},
    {34, "grade_properties.html#curve"},
    {35, "grade_properties.html#curve"},

    // The grade dialog. 672 also serves the student dialog's notes.
    {669, "grade_properties.html"},
    {668, "grade_properties.html#name"},
    {672, "grade_properties.html#notes"},
    {674, "grade_properties.html#date"},
    {675, "grade_properties.html#all-grades"},
    {676, "grade_properties.html#all-grades"},
    {677, "grade_properties.html#omit-zeros"},
    {678, "grade_properties.html#points-are-weights"},

    // The student dialog.
    {670, "student_properties.html"},
    {671, "student_properties.html#id"},
    {673, "student_properties.html#name"},

    // The check results window.
    {667, "check.html"},

    // The print dialog and the preview window. 46 also serves the chart print
    // dialog's Preview box.
    {62, "printing.html#report-type"},
    {46, "printing.html#preview"},
    {64, "printing.html#orientation"},
    {65, "printing.html#omit-grades"},
    {66, "printing.html#print-grade"},
    {67, "printing.html#print-student"},
    {68, "printing.html#students"},
    {69, "printing.html#students"},
    {70, "printing.html#students"},
    {71, "printing.html#setup"},
    {666, "printing.html#preview-window"},

    // The chart window and its print dialog.
    {50, "charts.html"},
    {45, "charts.html#printing"},
};

constexpr HelpTopicEntry kTopics[] = {
    {"KeyboardShortcuts", "keyboard.html"},
    {"HowToUseQuillmarkHelp", "using_help.html"},
    {"PrintingtheGradebook", "printing.html"},
};

}  // namespace

QString HelpTargetForContext(int context) {
  for (const HelpContextEntry& entry : kContexts) {
    if (entry.context == context) return QString::fromLatin1(entry.target);
  }
  return QString();
}

QString HelpTargetForTopic(const QString& topicId) {
  for (const HelpTopicEntry& entry : kTopics) {
    if (topicId == QLatin1String(entry.topicId)) return QString::fromLatin1(entry.target);
  }
  return QString();
}

QList<HelpContextEntry> HelpContextTable() {
  return QList<HelpContextEntry>(std::begin(kContexts), std::end(kContexts));
}

QList<HelpTopicEntry> HelpTopicTable() {
  return QList<HelpTopicEntry>(std::begin(kTopics), std::end(kTopics));
}
