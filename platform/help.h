#pragma once

#include <QString>

#include "help_map.h"

class QAction;
class QObject;
class QWidget;

// The help layer: context help by number, jumps to topics by identifier, and
// the manual's contents, all shown in the help window (HelpViewer). The table
// from numbers and identifiers to pages is the manual's (help_map.h).

// Opens the page of a help context; an unknown one opens the contents.
void ShowHelpContext(HelpContext context);
// Opens the page of a topic identifier ("KeyboardShortcuts"); a page name of the
// manual ("files.html#open") is taken as it is; anything else opens the contents.
void ShowHelpTopic(const QString& topicId);
// Opens the manual's contents page.
void ShowHelpContents();
// Opens the help window with its contents, index and search at hand.
void ShowHelpFinder();
// Opens the section on how to use the help window.
void ShowHelpOnHelp();

// The target ("page.html#anchor") the last of the calls above opened; empty
// before the first. For the tests.
QString LastHelpTarget();

// Gives a widget or a menu item a help context (None removes it). Its number
// is kept as the dynamic property "helpContext". Giving one also installs the
// F1 key (InstallHelpKey).
void SetHelpContext(QWidget* widget, HelpContext context);
void SetHelpContext(QAction* action, HelpContext context);
// The context an object carries itself, or None.
HelpContext HelpContextOf(const QObject* object);
// The context that F1 on a widget opens: its own, else that of the nearest
// parent within its window; None when none carries one.
HelpContext EffectiveHelpContext(const QWidget* widget);

// Installs, once, an application-wide handler that makes F1 open the help
// context of the focused control (walking up its parents within its window),
// or of the item under the highlight of an open menu. Without any context it
// opens the contents; in the help window, the section on using it.
void InstallHelpKey();
