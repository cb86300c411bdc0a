#pragma once

#include <QObject>

#include "options_values.h"

class GradebookDocument;
class GradeGridController;
class OptionsDialog;
class RecoveryKeeper;
class QWidget;
struct MainActions;

// The options commands: the five items of the Options menu and their tool
// buttons, each opening the options dialog on its own page. It owns the
// dialog. After OK the gradebook takes the values through one mutator of the
// document, the letter averages' check follows, and the display options that
// changed take effect at once.
class OptionsCommands : public QObject {
  Q_OBJECT

 public:
  OptionsCommands(GradebookDocument& document, GradeGridController& grid, RecoveryKeeper& recovery,
                  const MainActions& actions, QWidget* parent);

  // Opens the dialog on `page`; true when it was closed with OK.
  bool OnOptions(OptionsPage page);
  // Opens the "Categories" page with the cell of category `category` (from 0)
  // in `column` (0 name, 1 percentage, 2 drop the lowest) current, for the
  // gradebook check; -1 leaves the row or the column where it is.
  bool OnCategoryCell(int category, int column);

  // The dialog, made the first time it is needed: the start does not wait for it.
  OptionsDialog* Dialog();

 signals:
  // OK was pressed: the settings kept between runs may have changed.
  void settingsChanged();

 private:
  bool Open(OptionsPage page, CategoryCell target);
  OptionsValues CurrentValues(CategoryCell target) const;

  GradebookDocument& document_;
  GradeGridController& grid_;
  RecoveryKeeper& recovery_;
  const MainActions& actions_;
  QWidget* parent_;
  OptionsDialog* dialog_ = nullptr;
};
