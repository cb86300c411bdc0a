/*
 * Assembles the options dialog from five pages in a tab widget and carries one OptionsValues
 * between them. LoadFields keeps a copy of the values and lets each page fill itself. StoreFields
 * starts from that copy and lets each page write its part back. The categories page feeds the
 * weights page in two ways: a callback for the current category choices, and signals for clears,
 * deletions and loads. done() holds back OK while any page reports a problem, and each tab change
 * or programmatic showing moves the focus to the page's main control.
 */
#include "options_dialog.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "categories_page.h"
#include "description_page.h"
#include "dialog_parts.h"
#include "display_page.h"
#include "help.h"
#include "letters_page.h"
#include "string_grid.h"
#include "weights_page.h"

namespace {

// Maps each page to its help topic. A value outside the enum gets the general options topic.
HelpContext PageHelp(OptionsPage page) {
  switch (page) {
    case OptionsPage::Categories:
      return HelpContext::CategoriesPage;
    case OptionsPage::Weights:
      return HelpContext::OptionsWeights;
    case OptionsPage::Letters:
      return HelpContext::OptionsLetters;
    case OptionsPage::Description:
      return HelpContext::OptionsDescription;
    case OptionsPage::Display:
      return HelpContext::DisplayPage;
  }
  return HelpContext::OptionsPages;
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OptionsDialog"));
  setWindowTitle(tr("Options"));

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("OptionsPages"));
  SetHelpContext(pages_, HelpContext::OptionsPages);
  // The pages are created without a parent; addTab reparents them into the tab widget.
  categoriesPage_ = new CategoriesPage;
  weightsPage_ = new WeightsPage;
  lettersPage_ = new LettersPage;
  descriptionPage_ = new DescriptionPage;
  displayPage_ = new DisplayPage;
  // In the order of OptionsPage.
  pages_->addTab(categoriesPage_, tr("Categories"));
  pages_->addTab(weightsPage_, tr("Weights"));
  pages_->addTab(lettersPage_, tr("Letters"));
  pages_->addTab(descriptionPage_, tr("Description"));
  pages_->addTab(displayPage_, tr("Display"));

  const DialogButtons buttons = MakeDialogButtons(this, HelpContext::OptionsPages);
  // Help opens the topic of the page that is showing.
  disconnect(buttons.Help, &QPushButton::clicked, this, nullptr);
  connect(buttons.Help, &QPushButton::clicked, this, &OptionsDialog::OnHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons.Row);

  // A callback rather than a copy, so the weights page always sees the categories as the
  // categories page holds them at that moment.
  weightsPage_->SetCategorySource([this] { return categoriesPage_->CategoryChoices(); });
  connect(categoriesPage_, &CategoriesPage::CategoriesCleared, weightsPage_,
          &WeightsPage::ClearCategories);
  connect(categoriesPage_, &CategoriesPage::CategoryDeleted, weightsPage_,
          &WeightsPage::RemoveCategory);
  connect(categoriesPage_, &CategoriesPage::CategoriesLoaded, weightsPage_,
          &WeightsPage::LimitCategories);
  connect(pages_, &QTabWidget::currentChanged, this, &OptionsDialog::OnPageChanged);
  LetCtrlTabTurnPages(this, pages_);
  resize(560, 420);
}

void OptionsDialog::LoadFields(const OptionsValues& values) {
  loaded_ = values;
  displayPage_->LoadFields(values);
  lettersPage_->LoadFields(values);
  descriptionPage_->LoadFields(values);
  // The weights page offers the categories as the categories page holds them.
  categoriesPage_->LoadFields(values);
  weightsPage_->LoadFields(values);
  // Refresh runs after LoadFields so the weights page reflects the freshly loaded categories.
  weightsPage_->Refresh();
}

OptionsValues OptionsDialog::StoreFields() const {
  // Starting from loaded_ means fields that no page shows come back exactly as they were loaded.
  OptionsValues values = loaded_;
  lettersPage_->StoreFields(values);
  descriptionPage_->StoreFields(values);
  categoriesPage_->StoreFields(values);
  weightsPage_->StoreFields(values);
  displayPage_->StoreFields(values);
  // Target is reset so the category cell is never given back.
  values.Target = CategoryCell();
  return values;
}

void OptionsDialog::done(int result) {
  if (result == Accepted) {
    // Pages are checked in tab order. The first one with a problem is brought to the front, and
    // the dialog stays open.
    DialogPage<OptionsValues>* pages[] = {categoriesPage_, weightsPage_, lettersPage_,
                                          descriptionPage_, displayPage_};
    for (DialogPage<OptionsValues>* page : pages) {
      if (const std::optional<FieldProblem> problem = page->FindProblem()) {
        pages_->setCurrentWidget(page);
        ShowFieldProblem(*problem, this);
        return;
      }
    }
  }
  QDialog::done(result);
}

OptionsPage OptionsDialog::CurrentPage() const {
  // This cast relies on the tabs having been added in the order of OptionsPage.
  return static_cast<OptionsPage>(pages_->currentIndex());
}

void OptionsDialog::SetCurrentPage(OptionsPage page) {
  pages_->setCurrentIndex(static_cast<int>(page));
}

void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Shows caused by the window system, rather than by the program, are skipped. Row height is the
  // font height plus 4 pixels, so a 16-pixel font gives 20.
  if (event->spontaneous()) return;
  const int rowHeight = fontMetrics().height() + 4;
  categoriesPage_->SetRowHeight(rowHeight);
  lettersPage_->SetRowHeight(rowHeight);
  OnPageChanged();
}

void OptionsDialog::OnPageChanged() {
  switch (CurrentPage()) {
    case OptionsPage::Categories:
      categoriesPage_->Grid()->setFocus();
      break;
    case OptionsPage::Weights:
      // The weights page refreshes each time it is shown, so edits made on the categories page
      // appear there.
      weightsPage_->FocusGradeChoice();
      weightsPage_->Refresh();
      break;
    case OptionsPage::Letters:
      lettersPage_->FocusFirstGrid();
      break;
    case OptionsPage::Description:
    case OptionsPage::Display:
      break;
  }
}

void OptionsDialog::OnHelp() {
  ShowHelpContext(PageHelp(CurrentPage()));
}
