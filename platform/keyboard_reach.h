#pragma once

class QAction;
class QToolBar;

// Makes a tool bar's button reachable by keyboard: Tab stops on it, and a
// caption with "&" gives it that mnemonic (Alt+letter), shown underlined.
// Tool bars otherwise keep their buttons out of the focus chain.
void MakeButtonReachable(QToolBar* bar, QAction* action);
// The same for every button of the bar, once its actions are added.
void MakeToolBarReachable(QToolBar* bar);
