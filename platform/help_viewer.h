#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The help window: the manual's pages on the right, its contents, index and
// full-text search on the left. One window serves the whole program; it is
// created on first use.
class THelpViewer : public QWidget {
  Q_OBJECT

 public:
  // Which side tab ShowPage brings to the front; Keep leaves it as it is.
  enum class Side { Keep, Contents, Index, Search };

  // Shows the window (creating it on first use) at a page of the manual,
  // "page.html" or "page.html#anchor", and raises it.
  static void ShowPage(const QString& target, Side side = Side::Keep);
  // The window, or nullptr while none was shown.
  static THelpViewer* Current();
  // Whether the manual holds a page (the anchor is not checked).
  static bool HasPage(const QString& target);

  // The page shown, as "page.html" or "page.html#anchor".
  QString CurrentTarget() const;
  QTextBrowser* Browser() const { return browser_; }

 private:
  explicit THelpViewer(QWidget* parent = nullptr);
  void Open(const QString& target);

  QTextBrowser* browser_ = nullptr;
};
