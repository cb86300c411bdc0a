#include "keyboard_reach.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

void MakeButtonReachable(QToolBar* bar, QAction* action) {
  QWidget* button = bar->widgetForAction(action);
  if (!button || action->isSeparator()) return;
  // A button shows its action's icon text, which drops the "&" unless set.
  if (action->text().contains(QLatin1Char('&'))) action->setIconText(action->text());
  button->setFocusPolicy(Qt::TabFocus);
}

void MakeToolBarReachable(QToolBar* bar) {
  for (QAction* action : bar->actions()) MakeButtonReachable(bar, action);
}
