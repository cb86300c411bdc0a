/*
 * Keeps the display options in one shared Look and applies them in two ways. The setters restyle
 * every existing widget at once. An application event filter restyles tool bars, StringGrids and
 * marked caption labels on each Show event, and swallows tool-tip events while hints are off.
 * Every setter and MarkTableCaption installs that filter first.
 */
#include "display_look.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "string_grid.h"

namespace {

// Dynamic property set by MarkTableCaption; only labels carrying it as true are styled as
// captions.
constexpr const char* kTableCaption = "qmTableCaption";

struct Look {
  bool flatToolbars = false;
  bool flatTables = false;
  bool showHints = true;
};

Look& Current() {
  static Look look;
  return look;
}

void StyleToolBar(QToolBar* bar) {
  for (QToolButton* button : bar->findChildren<QToolButton*>())
    button->setAutoRaise(Current().flatToolbars);
}

void StyleCaption(QLabel* caption) {
  caption->setFrameShape(Current().flatTables ? QFrame::NoFrame : QFrame::Panel);
  caption->setFrameShadow(QFrame::Raised);
}

// Gives what is about to appear the current look, and holds back tool-tips
// while hints are off.
class LookFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ToolTip:
        // Returning true consumes the event, so no tool-tip appears.
        return !Current().showHints;
      case QEvent::Show:
        if (auto* bar = qobject_cast<QToolBar*>(watched))
          StyleToolBar(bar);
        else if (auto* grid = qobject_cast<StringGrid*>(watched))
          grid->SetFlat(Current().flatTables);
        else if (auto* label = qobject_cast<QLabel*>(watched);
                 label && label->property(kTableCaption).toBool())
          StyleCaption(label);
        break;
      default:
        break;
    }
    // Show events are only observed and never consumed, so the widget still appears.
    return false;
  }
};

void EnsureFilter() {
  static LookFilter* filter = nullptr;
  // The static pointer keeps this to one install. Without a QApplication there is nothing to
  // filter. The filter is parented to qApp, so it is deleted with the application.
  if (filter || !qApp) return;
  filter = new LookFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace

namespace DisplayLook {

bool FlatToolbars() {
  return Current().flatToolbars;
}

bool FlatTables() {
  return Current().flatTables;
}

bool ShowHints() {
  return Current().showHints;
}

void SetFlatToolbars(bool flat) {
  EnsureFilter();
  Current().flatToolbars = flat;
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* bar = qobject_cast<QToolBar*>(widget)) StyleToolBar(bar);
}

void SetFlatTables(bool flat) {
  EnsureFilter();
  Current().flatTables = flat;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* grid = qobject_cast<StringGrid*>(widget))
      grid->SetFlat(flat);
    else if (auto* label = qobject_cast<QLabel*>(widget);
             label && label->property(kTableCaption).toBool())
      StyleCaption(label);
  }
}

void SetShowHints(bool show) {
  EnsureFilter();
  Current().showHints = show;
}

void MarkTableCaption(QLabel* caption) {
  EnsureFilter();
  caption->setProperty(kTableCaption, true);
  StyleCaption(caption);
}

}  // namespace DisplayLook
