#include "help.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "help_library.h"
#include "help_map.h"
#include "help_viewer.h"

namespace {

constexpr const char* kHelpContextProperty = "helpContext";

QString& LastTarget() {
  static QString target;
  return target;
}

void OpenTarget(const QString& target, HelpViewer::Side side = HelpViewer::Side::Keep) {
  const QString shown = target.isEmpty() ? QString::fromLatin1(kHelpContentsPage) : target;
  LastTarget() = shown;
  HelpViewer::ShowPage(shown, side);
}

// The context of the highlighted item of an open menu or of the menu bar in
// keyboard navigation: the item's own, else that of the menu it opens from,
// and so on up to the menu bar; None when none carries one or `receiver` is
// no menu.
HelpContext MenuContext(QObject* receiver) {
  if (auto* bar = qobject_cast<QMenuBar*>(receiver)) {
    return bar->activeAction() ? HelpContextOf(bar->activeAction()) : HelpContext::None;
  }
  for (auto* menu = qobject_cast<QMenu*>(receiver); menu;
       menu = qobject_cast<QMenu*>(menu->parentWidget())) {
    if (QAction* active = menu->activeAction();
        active && HelpContextOf(active) != HelpContext::None) {
      return HelpContextOf(active);
    }
    if (const HelpContext context = HelpContextOf(menu->menuAction()); context != HelpContext::None)
      return context;
  }
  return HelpContext::None;
}

QVariant PropertyValue(HelpContext context) {
  const int number = static_cast<int>(context);
  return number > 0 ? QVariant(number) : QVariant();
}

class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    // The key reaches the focused widget first; a menu takes it while open.
    if (qobject_cast<HelpViewer*>(widget->window())) {
      ShowHelpOnHelp();
      return true;
    }
    HelpContext context = MenuContext(watched);
    if (context == HelpContext::None) context = EffectiveHelpContext(widget);
    if (context != HelpContext::None) {
      ShowHelpContext(context);
    } else {
      ShowHelpContents();
    }
    return true;
  }
};

}  // namespace

void ShowHelpContext(HelpContext context) {
  OpenTarget(HelpTargetForContext(context));
}

void ShowHelpTopic(const QString& topicId) {
  QString target = HelpTargetForTopic(topicId);
  if (target.isEmpty() && HelpLibrary::Manual().HasTarget(topicId)) target = topicId;
  OpenTarget(target);
}

void ShowHelpContents() {
  OpenTarget(QString(), HelpViewer::Side::Contents);
}

void ShowHelpFinder() {
  OpenTarget(QString(), HelpViewer::Side::Index);
}

void ShowHelpOnHelp() {
  OpenTarget(QStringLiteral("using_help.html#viewer"));
}

QString LastHelpTarget() {
  return LastTarget();
}

void SetHelpContext(QWidget* widget, HelpContext context) {
  if (!widget) return;
  widget->setProperty(kHelpContextProperty, PropertyValue(context));
  InstallHelpKey();
}

void SetHelpContext(QAction* action, HelpContext context) {
  if (!action) return;
  action->setProperty(kHelpContextProperty, PropertyValue(context));
  InstallHelpKey();
}

HelpContext HelpContextOf(const QObject* object) {
  if (!object) return HelpContext::None;
  return static_cast<HelpContext>(object->property(kHelpContextProperty).toInt());
}

HelpContext EffectiveHelpContext(const QWidget* widget) {
  // A window's controls share its context, never that of the window it opens
  // from.
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    if (const HelpContext context = HelpContextOf(widget); context != HelpContext::None)
      return context;
  }
  return HelpContext::None;
}

void InstallHelpKey() {
  static QPointer<HelpKeyFilter> filter;
  if (filter || !qApp) return;
  filter = new HelpKeyFilter(qApp);
  qApp->installEventFilter(filter);
}
