/*
 * Builds and runs the program's single help window. A splitter holds contents, index and search
 * tabs on the left and a QTextBrowser on the right, all filled from HelpLibrary::Manual(). Every
 * way of choosing a topic ends in Open, which sets the browser's source from a target such as
 * "page.html#anchor". The browser's sourceChanged handler then selects the matching contents entry
 * and clears search highlighting, so search hits highlight only after Open. The window lives in a
 * function-local QPointer; ShowPage creates it on first use and hangs it on whatever modal dialog
 * is active.
 */
#include "help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "help_library.h"
#include "help_map.h"

namespace {

// Item data role under which contents, index and search items keep their target string; Open reads
// it back.
constexpr int kTargetRole = Qt::UserRole;

// QPointer turns null if the window is ever deleted, so ShowPage then builds a new one.
QPointer<HelpViewer>& Instance() {
  static QPointer<HelpViewer> viewer;
  return viewer;
}

// Target to resource URL: with a folder of ":/help", "intro.html#setup" becomes
// "qrc:/help/intro.html#setup", and the browser scrolls to the fragment's anchor.
QUrl UrlOf(const QString& target) {
  return QUrl(QStringLiteral("qrc") + QString::fromLatin1(kHelpResourceFolder) + QLatin1Char('/') +
              target);
}

// Reverse of UrlOf: keeps only the last path segment and any fragment, so
// "qrc:/help/intro.html#setup" gives back "intro.html#setup".
QString TargetOf(const QUrl& url) {
  QString target = url.path().section(QLatin1Char('/'), -1);
  if (url.hasFragment()) target += QLatin1Char('#') + url.fragment();
  return target;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Quillmark Help"));
  setObjectName(QStringLiteral("HelpViewer"));

  tabs_ = new QTabWidget(this);

  contents_ = new QTreeWidget(tabs_);
  contents_->setHeaderHidden(true);
  contents_->setAccessibleName(tr("Contents"));
  tabs_->addTab(contents_, tr("&Contents"));

  auto* indexPage = new QWidget(tabs_);
  auto* indexLayout = new QVBoxLayout(indexPage);
  auto* indexLabel = new QLabel(tr("&Type the word to find:"), indexPage);
  indexEdit_ = new QLineEdit(indexPage);
  // The label's Alt mnemonic moves focus to the edit beside it.
  indexLabel->setBuddy(indexEdit_);
  indexList_ = new QListWidget(indexPage);
  indexList_->setAccessibleName(tr("Index"));
  indexLayout->addWidget(indexLabel);
  indexLayout->addWidget(indexEdit_);
  indexLayout->addWidget(indexList_);
  tabs_->addTab(indexPage, tr("&Index"));

  auto* searchPage = new QWidget(tabs_);
  auto* searchLayout = new QVBoxLayout(searchPage);
  auto* searchLabel = new QLabel(tr("&Words to search for:"), searchPage);
  searchEdit_ = new QLineEdit(searchPage);
  searchLabel->setBuddy(searchEdit_);
  auto* searchButton = new QPushButton(tr("&Search"), searchPage);
  auto* searchRow = new QHBoxLayout();
  searchRow->addWidget(searchEdit_);
  searchRow->addWidget(searchButton);
  searchResults_ = new QListWidget(searchPage);
  searchResults_->setAccessibleName(tr("Topics found"));
  searchCount_ = new QLabel(searchPage);
  searchLayout->addWidget(searchLabel);
  searchLayout->addLayout(searchRow);
  searchLayout->addWidget(searchResults_);
  searchLayout->addWidget(searchCount_);
  tabs_->addTab(searchPage, tr("Sea&rch"));

  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  // With external opening off and link opening on, every clicked link is loaded by the browser
  // itself through setSource, so it enters the Back/Forward history.
  browser_->setOpenLinks(true);
  browser_->setAccessibleName(tr("Help page"));

  auto* toolBar = new QToolBar(this);
  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* back = toolBar->addAction(tr("&Back"), browser_, &QTextBrowser::backward);
  back->setShortcut(QKeySequence::Back);
  // Back and Forward start disabled and then follow the browser's backwardAvailable and
  // forwardAvailable signals connected below.
  back->setEnabled(false);
  QAction* forward = toolBar->addAction(tr("&Forward"), browser_, &QTextBrowser::forward);
  forward->setShortcut(QKeySequence::Forward);
  forward->setEnabled(false);
  toolBar->addAction(tr("C&ontents Page"), this,
                     [this] { Open(QString::fromLatin1(kHelpContentsPage)); });
  QAction* close = toolBar->addAction(tr("C&lose"), this, &QWidget::close);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(toolBar);
  rightLayout->addWidget(browser_);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tabs_);
  splitter->addWidget(right);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);
  resize(960, 640);

  // The lists are filled before the measuring below, because the widths come from their entries.
  FillContents();
  FillIndex();
  // The contents and index lists get room for their longest entry
  // (up to half the window); from then on the splitter stays where the
  // reader puts it, for as long as the program runs (the window is kept).
  contents_->resizeColumnToContents(0);
  const int entries = std::max(contents_->columnWidth(0), indexList_->sizeHintForColumn(0));
  const int room = entries + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 40;
  // For example, an entry width of 250 and a scroll bar of 16 give room 306; in the 960-wide
  // window that is clamped to 230..480, so the splitter gets 306 and 654.
  const int left = std::clamp(room, 230, width() / 2);
  splitter->setSizes({left, width() - left});

  // Both activation (Enter, double-click) and a single click open the item's target.
  connect(contents_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { Open(item->data(0, kTargetRole).toString()); });
  connect(contents_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { Open(item->data(0, kTargetRole).toString()); });
  // Each keystroke refilters the index; Enter then opens whatever item FilterIndex made current.
  connect(indexEdit_, &QLineEdit::textChanged, this, &HelpViewer::FilterIndex);
  connect(indexEdit_, &QLineEdit::returnPressed, this, [this] {
    if (QListWidgetItem* item = indexList_->currentItem()) {
      Open(item->data(kTargetRole).toString());
    }
  });
  connect(indexList_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Open(item->data(kTargetRole).toString()); });
  connect(indexList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Open(item->data(kTargetRole).toString()); });
  connect(searchEdit_, &QLineEdit::returnPressed, this, &HelpViewer::RunSearch);
  connect(searchButton, &QPushButton::clicked, this, &HelpViewer::RunSearch);
  // The words are taken from the query edit at click time. HighlightWords must come after Open,
  // because the page change clears highlighting.
  auto openHit = [this](QListWidgetItem* item) {
    const QStringList words = HelpLibrary::QueryWords(searchEdit_->text());
    Open(item->data(kTargetRole).toString());
    HighlightWords(words);
  };
  connect(searchResults_, &QListWidget::itemActivated, this, openHit);
  connect(searchResults_, &QListWidget::itemClicked, this, openHit);
  // Fires for every page change, including Back, Forward and links inside pages, so the contents
  // tree always follows the page shown.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    SelectInContents(TargetOf(url));
    HighlightWords({});
  });
}

void HelpViewer::ShowPage(const QString& target, Side side) {
  // Created without a parent on first use; later calls reuse the same window and its history.
  if (!Instance()) Instance() = new HelpViewer();
  HelpViewer* viewer = Instance();
  // A modal dialog blocks every window that is not its own, so while one is
  // open the help window becomes a window of that dialog, and of nothing once
  // the dialog is gone.
  QWidget* modal = QApplication::activeModalWidget();
  // With no modal widget the owner becomes null, which frees the window. If the modal widget is
  // the help window itself, its present parent is kept, so SetOwner does nothing.
  viewer->SetOwner(modal == viewer ? viewer->parentWidget() : modal);
  viewer->ShowSide(side);
  viewer->Open(target);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

HelpViewer* HelpViewer::Current() {
  return Instance();
}

// setParent hides a widget and can move it, so geometry and visibility are saved first and
// restored after. The Hide filter moves from the old owner to the new one.
void HelpViewer::SetOwner(QWidget* owner) {
  QWidget* previous = parentWidget();
  if (previous == owner) return;
  if (previous) previous->removeEventFilter(this);
  const QRect geometry = this->geometry();
  const bool visible = isVisible();
  setParent(owner, Qt::Window);
  setGeometry(geometry);
  if (owner) owner->installEventFilter(this);
  if (visible) show();
}

// The event is passed on to the base class, which does not consume it, so the dialog still hides
// normally.
bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  // When the dialog closes, the help window stays open on its own rather than
  // hide or die with it.
  if (watched == parentWidget() && event->type() == QEvent::Hide) SetOwner(nullptr);
  return QWidget::eventFilter(watched, event);
}

QString HelpViewer::CurrentTarget() const {
  return TargetOf(browser_->source());
}

HelpViewer::Side HelpViewer::CurrentSide() const {
  // Tab indexes follow the order in which the constructor added the tabs: 0 contents, 1 index, 2
  // search. ShowSide uses the same numbers.
  switch (tabs_->currentIndex()) {
    case 1:
      return Side::Index;
    case 2:
      return Side::Search;
    default:
      return Side::Contents;
  }
}

void HelpViewer::Open(const QString& target) {
  // An empty target opens the contents page.
  const QString page = target.isEmpty() ? QString::fromLatin1(kHelpContentsPage) : target;
  browser_->setSource(UrlOf(page));
}

void HelpViewer::ShowSide(Side side) {
  switch (side) {
    // Keep leaves both the current tab and the focus untouched.
    case Side::Keep:
      return;
    case Side::Contents:
      tabs_->setCurrentIndex(0);
      contents_->setFocus();
      return;
    case Side::Index:
      tabs_->setCurrentIndex(1);
      indexEdit_->setFocus();
      return;
    case Side::Search:
      tabs_->setCurrentIndex(2);
      searchEdit_->setFocus();
      return;
  }
}

// The page item stands for the level-1 section, so that section is skipped. Each h2 goes under the
// page and becomes the parent for the h3s that follow it; an h3 before any h2 goes under the page.
// Headings h2 A, h3 B, h2 C give A and C under the page, with B under A.
void HelpViewer::FillContents() {
  for (const HelpLibrary::Page& page : HelpLibrary::Manual().Pages()) {
    auto* pageItem = new QTreeWidgetItem(contents_, {page.title});
    pageItem->setData(0, kTargetRole, page.name);
    QTreeWidgetItem* parent = pageItem;
    for (const HelpLibrary::Section& section : page.sections) {
      if (section.level == 1) continue;
      auto* item = new QTreeWidgetItem(section.level == 2 ? pageItem : parent, {section.title});
      item->setData(0, kTargetRole, section.target);
      if (section.level == 2) parent = item;
    }
  }
}

void HelpViewer::FillIndex() {
  for (const HelpLibrary::IndexEntry& entry : HelpLibrary::Manual().Index()) {
    auto* item = new QListWidgetItem(entry.Text(), indexList_);
    item->setData(kTargetRole, entry.target);
    // The tooltip shows the section or page title the term leads to.
    item->setToolTip(HelpLibrary::Manual().TitleOf(entry.target));
  }
}

void HelpViewer::FilterIndex(const QString& text) {
  const QString wanted = text.trimmed();
  // A term is shown when one of its words begins with the text typed.
  const QRegularExpression wordStart(
      QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(wanted),
      QRegularExpression::CaseInsensitiveOption);
  QListWidgetItem* holding = nullptr;   // the first term shown
  QListWidgetItem* starting = nullptr;  // the first term that begins with the text
  for (int i = 0; i < indexList_->count(); ++i) {
    QListWidgetItem* item = indexList_->item(i);
    const bool shown = wanted.isEmpty() || wordStart.match(item->text()).hasMatch();
    item->setHidden(!shown);
    if (!shown) continue;
    if (!holding) holding = item;
    // A term that starts with the typed text is preferred over one that only contains a matching
    // word. With empty text, every term is shown and the first one becomes current.
    if (!starting && !wanted.isEmpty() && item->text().startsWith(wanted, Qt::CaseInsensitive)) {
      starting = item;
    }
  }
  QListWidgetItem* best = starting ? starting : holding;
  // When nothing matches, best is null and the list is left with no current item.
  indexList_->setCurrentItem(best);
  if (best) indexList_->scrollToItem(best);
}

void HelpViewer::RunSearch() {
  // Results from an earlier search are cleared before the new hits are added.
  searchResults_->clear();
  const QList<HelpLibrary::SearchHit> hits = HelpLibrary::Manual().Search(searchEdit_->text());
  for (const HelpLibrary::SearchHit& hit : hits) {
    auto* item = new QListWidgetItem(hit.title, searchResults_);
    item->setData(kTargetRole, hit.target);
  }
  if (hits.isEmpty()) {
    searchCount_->setText(tr("No topics found."));
  } else if (hits.size() == 1) {
    searchCount_->setText(tr("1 topic found."));
  } else {
    searchCount_->setText(tr("%1 topics found.").arg(hits.size()));
  }
  // The first hit becomes current, so the keyboard can activate it at once.
  if (!hits.isEmpty()) searchResults_->setCurrentRow(0);
}

// Highlights are extra selections, not edits to the document, so a new page or an empty list
// removes them. QTextDocument::find with no flags ignores case and matches inside words, so "mark"
// also lights up part of "bookmark". Each search continues from the previous match until find
// returns a null cursor.
void HelpViewer::HighlightWords(const QStringList& words) {
  QList<QTextEdit::ExtraSelection> selections;
  QTextCharFormat format;
  format.setBackground(QColor(255, 236, 140));
  QTextDocument* document = browser_->document();
  for (const QString& word : words) {
    for (QTextCursor found = document->find(word); !found.isNull();
         found = document->find(word, found)) {
      selections.append({found, format});
    }
  }
  browser_->setExtraSelections(selections);
}

void HelpViewer::SelectInContents(const QString& target) {
  // An exact target wins. Otherwise the first item of the same page is used, so "intro.html#note",
  // which has no heading item, selects the "intro.html" page item.
  const QString page = target.section(QLatin1Char('#'), 0, 0);
  QTreeWidgetItem* best = nullptr;
  for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
    const QString itemTarget = (*it)->data(0, kTargetRole).toString();
    if (itemTarget == target) {
      best = *it;
      break;
    }
    if (!best && itemTarget == page) best = *it;
  }
  if (!best) return;
  // Signals are blocked so that this selection reaches none of the tree's listeners.
  const QSignalBlocker blocker(contents_);
  contents_->setCurrentItem(best);
  contents_->scrollToItem(best);
}
