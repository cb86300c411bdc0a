/*
 * Declares HelpContext, a set of named help-topic numbers, along with inline overloads that take
 * it and pass the underlying int on to the int-taking SetHelpContext, ShowHelpContext and
 * MakeDialogButtons. SetPanelCategoryNames replaces the items of a panel's category combo box
 * without emitting signals.
 */
#pragma once

// Stand-ins for names the restructure brings (HelpContext, the panel's
// category names); removed when it lands.

#include <string>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QWidget>

#include "dialog_parts.h"
#include "grade_editor_panel.h"
#include "help.h"

enum class HelpContext : int {
  None = 0,
  OkButton = 47,
  CancelButton = 48,
  HelpButton = 49,
  OptionsWeights = 20,
  OptionsLetters = 21,
  OptionsDescription = 22,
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
  FlatToolBars = 42,
  ThreeDTables = 43,
  ShowHints = 44,
  ChangeDisplayFont = 679,
  DisplayFont = 680,
};

inline void SetHelpContext(QWidget* widget, HelpContext context) {
  SetHelpContext(widget, static_cast<int>(context));
}
inline void ShowHelpContext(HelpContext context) {
  ShowHelpContext(static_cast<int>(context));
}
inline DialogButtons MakeDialogButtons(QDialog* dialog, HelpContext help) {
  return MakeDialogButtons(dialog, static_cast<int>(help));
}
inline void SetPanelCategoryNames(GradeEditorPanel& panel, const std::vector<std::string>& names) {
  // blockSignals returns the previous state, and restoring it keeps any outer block in force.
  const bool was = panel.CategoryCombo->blockSignals(true);
  panel.CategoryCombo->clear();
  for (const std::string& name : names) panel.CategoryCombo->addItem(QString::fromStdString(name));
  panel.CategoryCombo->blockSignals(was);
}
