#pragma once

#include <QString>

class QAction;
class QToolBar;
class QWidget;

// The tool bar at the top of an options page: buttons that show their
// captions, 50 pixels high.
QToolBar* MakePageToolBar(QWidget* page, const QString& objectName);

// A button of such a tool bar, with its hint; the action and its button are
// both named `objectName`. Tab reaches it; "&" in the caption marks its
// mnemonic.
QAction* AddPageButton(QToolBar* bar, const QString& caption, const QString& hint,
                       const QString& objectName);
