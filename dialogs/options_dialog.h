#pragma once

#include <QDialog>

#include "options_values.h"

class CategoriesPage;
class DescriptionPage;
class DisplayPage;
class LettersPage;
class QTabWidget;
class WeightsPage;

// The "Options" dialog: the pages "Categories", "Weights", "Letters",
// "Description" and "Display". The opener loads the values before every
// showing and, after OK, applies what StoreFields gives back; Cancel leaves
// everything as it was, and the next showing starts afresh from the values.
// The pages are its own; tests find them by object name.
class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(QWidget* parent = nullptr);

  // Fills every page; the dialog keeps a copy, so that what no page shows
  // comes back as it was.
  void LoadFields(const OptionsValues& values);
  // The loaded values with what the pages hold now; the target cell is not
  // given back.
  OptionsValues StoreFields() const;

  // The page shown, and the one to show first.
  OptionsPage CurrentPage() const;
  void SetCurrentPage(OptionsPage page);

 protected:
  void showEvent(QShowEvent* event) override;
  // OK is refused, with the field named and the cursor on it, while a page
  // holds a value it cannot keep as typed.
  void done(int result) override;

 private:
  void OnPageChanged();
  void OnHelp();

  OptionsValues loaded_;
  QTabWidget* pages_;
  CategoriesPage* categoriesPage_;
  WeightsPage* weightsPage_;
  LettersPage* lettersPage_;
  DescriptionPage* descriptionPage_;
  DisplayPage* displayPage_;
};
