/*
 * Makes exclusive, checkable toolbar buttons read to assistive tools as radio buttons.
 * `ReadChoicesAsRadioButtons` installs the factory once per process, marks each qualifying button
 * with a dynamic property, and drops any interface Qt has already built for it. The next query
 * then reaches the factory, which wraps only marked `QToolButton`s in `ChoiceButtonAccessible`.
 * That interface gives the caption without its mnemonic marker, the checked and pressed state, and
 * a toggle action that clicks the button.
 */
#include "choice_buttons.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QToolBar>
#include <QToolButton>

namespace {

const char kChoiceProperty[] = "readAsRadioButton";

// A caption as said: without the "&" that marks its mnemonic ("&&" is one "&").
QString WithoutMnemonic(const QString& caption) {
  QString said;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "&&Save" gives "&Save", "&Grades" gives "Grades", and a trailing lone "&" is kept.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    said.append(caption[i]);
  }
  return said;
}

class ChoiceButtonAccessible : public QAccessibleWidget {
 public:
  explicit ChoiceButtonAccessible(QToolButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    // An explicitly set accessible name takes precedence over the caption.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return WithoutMnemonic(Button()->text());
    if (t == QAccessible::Accelerator)
      return QKeySequence::mnemonic(Button()->text()).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    state.pressed = Button()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    // The toggle action is offered only while the button is enabled.
    if (widget()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (name == toggleAction() || name == pressAction()) {
      if (widget()->isEnabled()) Button()->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* ChoiceButtonFactory(const QString& className, QObject* object) {
  // Both the class name and the property must match, so only buttons marked below are wrapped.
  if (className == QLatin1String("QToolButton") && object &&
      object->property(kChoiceProperty).toBool())
    return new ChoiceButtonAccessible(static_cast<QToolButton*>(object));
  return nullptr;
}

}  // namespace

void ReadChoicesAsRadioButtons(QToolBar* bar) {
  static const bool installed = [] {
    QAccessible::installFactory(ChoiceButtonFactory);
    return true;
  }();
  (void)installed;
  for (QAction* action : bar->actions()) {
    const QActionGroup* group = action->actionGroup();
    // Only checkable actions in an exclusive group behave as radio choices.
    if (!action->isCheckable() || !group || !group->isExclusive()) continue;
    QWidget* button = bar->widgetForAction(action);
    if (!button) continue;
    button->setProperty(kChoiceProperty, true);
    // Tools may have asked about the button already: Qt's reading of it goes.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(button);
    // Deleting Qt's earlier interface makes the next query go through the factories again, so the
    // radio-button reading replaces it.
    if (read && !dynamic_cast<ChoiceButtonAccessible*>(read))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(read));
  }
}
