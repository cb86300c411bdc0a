#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// The help window: the manual's pages on the right; its contents, index and
// full-text search in tabs on the left. One window serves the whole program; it
// is created on first use and kept.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  // Which side tab ShowPage brings to the front; Keep leaves it as it is.
  enum class Side { Keep, Contents, Index, Search };

  // Shows the window (creating it on first use) at a page of the manual,
  // "page.html" or "page.html#anchor", and raises it. While a modal dialog is
  // open the window is shown above it and can be used beside it.
  static void ShowPage(const QString& target, Side side = Side::Keep);
  // The window, or nullptr while none was created.
  static HelpViewer* Current();

  // The page shown, as "page.html" or "page.html#anchor".
  QString CurrentTarget() const;
  Side CurrentSide() const;

  QTextBrowser* Browser() const { return browser_; }
  QLineEdit* IndexEdit() const { return indexEdit_; }
  QListWidget* IndexList() const { return indexList_; }
  QLineEdit* SearchEdit() const { return searchEdit_; }
  QListWidget* SearchResults() const { return searchResults_; }
  QTreeWidget* ContentsTree() const { return contents_; }

 private:
  explicit HelpViewer(QWidget* parent = nullptr);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Makes the window a window of `owner` (a modal dialog), or of nothing.
  void SetOwner(QWidget* owner);

  void Open(const QString& target);
  void ShowSide(Side side);
  void FillContents();
  void FillIndex();
  void FilterIndex(const QString& text);
  void RunSearch();
  void HighlightWords(const QStringList& words);
  void SelectInContents(const QString& target);

  QTabWidget* tabs_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* indexEdit_ = nullptr;
  QListWidget* indexList_ = nullptr;
  QLineEdit* searchEdit_ = nullptr;
  QListWidget* searchResults_ = nullptr;
  QLabel* searchCount_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};
