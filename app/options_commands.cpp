/*
 * Connects the five Options actions to one options dialog, fills it from the document, the grid
 * and the recovery keeper, and writes the values back after OK. Open commits the grid's cell
 * before anything is read. Dialog() makes the dialog once and every later call reuses it. The
 * display values are captured before the document changes, so the display step can compare the old
 * values with the new ones. settingsChanged is emitted only after every value has been applied.
 */
#include "options_commands.h"

#include <QAction>

#include <optional>

#include "display_options.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "options_dialog.h"
#include "recovery_keeper.h"

OptionsCommands::OptionsCommands(GradebookDocument& document, GradeGridController& grid,
                                 RecoveryKeeper& recovery, const MainActions& actions,
                                 QWidget* parent)
    : QObject(parent),
      document_(document),
      grid_(grid),
      recovery_(recovery),
      actions_(actions),
      parent_(parent) {
  setObjectName(QStringLiteral("OptionsCommands"));
  // Each action is paired with the page it opens. The lambda copies `page` into its own capture
  // because a structured binding cannot be captured directly before C++20.
  const std::pair<QAction*, OptionsPage> commands[] = {
      {actions.OptionsCategories, OptionsPage::Categories},
      {actions.OptionsWeights, OptionsPage::Weights},
      {actions.OptionsLetters, OptionsPage::Letters},
      {actions.OptionsDescription, OptionsPage::Description},
      {actions.OptionsDisplay, OptionsPage::Display},
  };
  for (const auto& [action, page] : commands) {
    connect(action, &QAction::triggered, this, [this, page = page] { OnOptions(page); });
    action->setEnabled(true);
  }
}

OptionsDialog* OptionsCommands::Dialog() {
  // parent_ becomes the dialog's Qt parent, so the dialog is deleted with that widget rather than
  // by this object.
  if (!dialog_) dialog_ = new OptionsDialog(parent_);
  return dialog_;
}

bool OptionsCommands::OnOptions(OptionsPage page) {
  // A default-constructed CategoryCell is used for the plain menu items; OnCategoryCell passes a
  // specific cell instead.
  return Open(page, CategoryCell());
}

bool OptionsCommands::OnCategoryCell(int category, int column) {
  return Open(OptionsPage::Categories, CategoryCell{category, column});
}

bool OptionsCommands::Open(OptionsPage page, CategoryCell target) {
  // Commits first, so that a value still being typed in the grid reaches the gradebook before
  // CurrentValues reads it.
  grid_.CommitCurrentCell();
  OptionsDialog* dialog = Dialog();
  dialog->LoadFields(CurrentValues(target));
  dialog->SetCurrentPage(page);
  // Cancel leaves the document, the recovery interval and the school name untouched and returns
  // false.
  if (dialog->exec() != QDialog::Accepted) return false;
  const OptionsValues values = dialog->StoreFields();
  // Taken before ApplyOptions, so that ApplyChangedDisplay receives the display settings as they
  // were before this OK.
  const DisplayValues before = CurrentDisplayValues();
  document_.ApplyOptions(values);
  // A gradebook read in UTF-8 stays so unless the teacher chose another set.
  if (const std::optional<FileCharset> charset = FileCharset::FromName(values.FileCharacterSet);
      charset && *charset != document_.ChosenCharset())
    document_.SetFileCharset(*charset);
  ApplyChangedDisplay(before, values.Display);
  recovery_.SetIntervalMinutes(values.RecoveryMinutes);
  document_.SetSchoolName(values.SchoolName);
  emit settingsChanged();
  return true;
}

OptionsValues OptionsCommands::CurrentValues(CategoryCell target) const {
  const Gradebook& book = document_.Book();
  OptionsValues values;
  static_cast<GradebookOptions&>(values) = document_.Options();
  // The grade of the grid's current column comes first; the first otherwise.
  const int current = grid_.CurrentCol() - Gradebook::GradeColumn(0);
  // For example, if GradeColumn(0) were column 3 and the grid stood on column 5, current would be
  // 2. A column left of the first grade, or past the last one, gives -1.
  values.CurrentGrade = current >= 0 && current < book.GradeCount() ? current : -1;
  values.Display = CurrentDisplayValues();
  values.FileCharacterSet = document_.ChosenCharset().Name();
  values.RecoveryMinutes = recovery_.IntervalMinutes();
  values.SchoolName = document_.SchoolName();
  values.Target = target;
  return values;
}
