/*
 * Builds the fixed, non-floating tool bars of the options pages and the text-only buttons on them.
 * Each button is at least kButtonHeight pixels in both directions and is made reachable from the
 * keyboard.
 */
#include "page_tool_bar.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "keyboard_reach.h"

namespace {

constexpr int kButtonHeight = 50;

}  // namespace

QToolBar* MakePageToolBar(QWidget* page, const QString& objectName) {
  auto* bar = new QToolBar(page);
  bar->setObjectName(objectName);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->setMovable(false);
  bar->setFloatable(false);
  return bar;
}

QAction* AddPageButton(QToolBar* bar, const QString& caption, const QString& hint,
                       const QString& objectName) {
  QAction* action = bar->addAction(caption);
  action->setObjectName(objectName);
  action->setToolTip(hint);
  // widgetForAction can return null; in that case only the action gets the name and no size is
  // set.
  if (QWidget* button = bar->widgetForAction(action)) {
    button->setObjectName(objectName);
    button->setMinimumHeight(kButtonHeight);
    button->setMinimumWidth(kButtonHeight);
  }
  MakeButtonReachable(bar, action);
  return action;
}
