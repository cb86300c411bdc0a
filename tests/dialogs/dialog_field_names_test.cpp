// Every field of every dialog the main window keeps is named for assistive
// tools: by its accessible name or by a label that names it (a buddy), as a
// screen reader needs to say what the focused field is.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include "check_commands.h"
#include "main_window.h"
#include "options_commands.h"
#include "password_commands.h"
#include "print_commands.h"
#include "string_grid.h"
#include "student_grade_commands.h"

namespace {

bool Named(QObject* object) {
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(object);
  if (!field) return false;
  return !field->text(QAccessible::Name).trimmed().isEmpty() ||
         !field->relations(QAccessible::Labelled).isEmpty();
}

// A field's own parts (a spin box's or combo box's text, a list's header or
// cell editor, a scroll bar) are read as the field itself.
bool PartOfAField(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  return qobject_cast<const QScrollBar*>(widget) ||
         qobject_cast<const QAbstractItemView*>(parent) ||  // a list's header
         (parent && qobject_cast<const QAbstractItemView*>(parent->parentWidget())) ||
         (parent && (qobject_cast<const QAbstractSpinBox*>(parent) ||
                     qobject_cast<const QComboBox*>(parent) ||
                     qobject_cast<const QComboBox*>(parent->parentWidget())));
}

bool IsField(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
         qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const StringGrid*>(widget);
}

// "Dialog/Field" for each field without a name; a combo box's list counts.
QStringList UnnamedFields(QDialog& dialog) {
  QStringList unnamed;
  const QString where = dialog.objectName() + QLatin1Char('/');
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (!IsField(widget) || PartOfAField(widget)) continue;
    // A grid's cell editor is named after its cell while it stands there.
    if (qobject_cast<StringGrid*>(widget->parentWidget()) ||
        qobject_cast<StringGrid*>(widget->parentWidget() ? widget->parentWidget()->parentWidget()
                                                         : nullptr))
      continue;
    if (!Named(widget))
      unnamed << where + widget->objectName() + " (" + widget->metaObject()->className() + ")";
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !Named(combo->view()))
      unnamed << where + widget->objectName() + "'s list";
  }
  return unnamed;
}

// "Dialog/Read-out" for each read-out (a label that another label names)
// with a name of its own, which tools would say in place of its value.
QStringList SilentReadouts(QDialog& dialog) {
  QStringList silent;
  for (QLabel* caption : dialog.findChildren<QLabel*>()) {
    auto* readout = qobject_cast<QLabel*>(caption->buddy());
    if (readout && !readout->accessibleName().isEmpty())
      silent << dialog.objectName() + QLatin1Char('/') + readout->objectName();
  }
  return silent;
}

}  // namespace

class DialogFieldNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    MainWindow::PrepareApplication();
  }

  void everyFieldOfEveryDialogIsNamed() {
    MainWindow form;
    // The dialogs made the first time they are needed, made now.
    form.Options().Dialog();
    form.Prints().Dialog();
    form.Checks().ResultsDialog();
    form.StudentsAndGrades().StudentDialogMade();
    form.StudentsAndGrades().GradeDialogMade();
    form.Passwords().SetDialog();
    form.Passwords().ChangeDialog();
    const QList<QDialog*> dialogs = form.findChildren<QDialog*>();
    QVERIFY(dialogs.size() >= 7);
    QStringList unnamed;
    QStringList silent;
    for (QDialog* dialog : dialogs) {
      unnamed << UnnamedFields(*dialog);
      silent << SilentReadouts(*dialog);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(", ")));
  }
};

QTEST_MAIN(DialogFieldNamesTest)
#include "dialog_field_names_test.moc"
