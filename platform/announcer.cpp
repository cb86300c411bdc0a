#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "accessibility_reports.h"

namespace {

// The announcer as tools see it: a notification whose name is the message.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->LastMessage();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("Announcer") && object && object->isWidgetType())
    return new AnnouncerAccessible(static_cast<Announcer*>(object));
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(AnnouncerFactory);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(0, 0);
  hide();
}

void Announcer::Say(const QString& message) {
  message_ = message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (!AccessibilityReportsWanted()) return;
  QAccessibleAnnouncementEvent event(this, message);
  SendAccessibilityReport(&event);
#else
  // Showing a notification is what a screen reader speaks; Qt reports the
  // showing itself while its accessibility is active, tests hear it here.
  hide();
  show();
  if (AccessibilityReportsWanted() && !QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    SendAccessibilityReport(&event);
  }
#endif
}
