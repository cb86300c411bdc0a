/*
 * Routes every message box of the program through ShowBox. When the test queue holds answers,
 * ShowBox records what the box would have shown and returns the next answer without opening a
 * window. Otherwise it builds a QMessageBox from the kind's icon and title and the button set's
 * default and escape buttons. It runs the box modally and maps the clicked button back to
 * MessageButton. The queue and the record are function-local statics shared with the
 * MessageBoxHook functions, and Reset empties both.
 */
#include "message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace {

// First in, first out: each box takes exactly one answer.
QQueue<MessageButton>& Queue() {
  static QQueue<MessageButton> queue;
  return queue;
}

// Grows only while answers come from the queue.
QList<ShownMessage>& Record() {
  static QList<ShownMessage> record;
  return record;
}

QString DefaultTitle(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QCoreApplication::translate("MessageBox", "Information");
    case MessageKind::Warning:
      return QCoreApplication::translate("MessageBox", "Warning");
    case MessageKind::Error:
      return QCoreApplication::translate("MessageBox", "Error");
    case MessageKind::Confirmation:
      return QCoreApplication::translate("MessageBox", "Confirm");
  }
  return QString();
}

QMessageBox::Icon IconFor(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Confirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  QMessageBox::StandardButton escapeButton;  // NoButton: none
};

ButtonSet ButtonsFor(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    case MessageButtons::OkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
      // YesNo sets no escape button of its own.
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::NoButton};
    case MessageButtons::YesNoCancel:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
              QMessageBox::Cancel};
    case MessageButtons::RetryCancel:
      return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
  }
  // Reached only for a value outside the enum; it falls back to a plain Ok box.
  return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

// NoButton, which comes back when no standard button was clicked, and any button outside these
// five all give None.
MessageButton FromStandard(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return MessageButton::Ok;
    case QMessageBox::Cancel:
      return MessageButton::Cancel;
    case QMessageBox::Yes:
      return MessageButton::Yes;
    case QMessageBox::No:
      return MessageButton::No;
    case QMessageBox::Retry:
      return MessageButton::Retry;
    default:
      return MessageButton::None;
  }
}

}  // namespace

namespace {

// The box itself; `yesText` and `noText`, when given, rename those buttons; a
// non-empty `otherButton` adds one that answers Other.
MessageButton ShowBox(MessageKind kind, const QString& text, MessageButtons buttons,
                      QWidget* parent, const QString& title, const QString& otherButton,
                      const QString& yesText = QString(), const QString& noText = QString()) {
  const QString shownTitle = title.isEmpty() ? DefaultTitle(kind) : title;
  // The queued answer is returned as it is, even one the button set could not produce. The Yes and
  // No captions are not recorded.
  if (!Queue().isEmpty()) {
    Record().append(ShownMessage{kind, shownTitle, text, buttons, otherButton});
    return Queue().dequeue();
  }
  const ButtonSet set = ButtonsFor(buttons);
  QMessageBox box(IconFor(kind), shownTitle, text, set.buttons, parent);
  // Texts such as file names must never be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(set.defaultButton);
  // NoButton leaves the escape choice to QMessageBox itself.
  if (set.escapeButton != QMessageBox::NoButton) box.setEscapeButton(set.escapeButton);
  // Only AskChoice passes these texts, and its YesNoCancel set always holds Yes and No buttons.
  if (!yesText.isEmpty()) box.button(QMessageBox::Yes)->setText(yesText);
  if (!noText.isEmpty()) box.button(QMessageBox::No)->setText(noText);
  QAbstractButton* other =
      otherButton.isEmpty() ? nullptr : box.addButton(otherButton, QMessageBox::AcceptRole);
  box.exec();
  if (other && box.clickedButton() == other) return MessageButton::Other;
  return FromStandard(box.standardButton(box.clickedButton()));
}

}  // namespace

MessageButton ShowMessage(MessageKind kind, const QString& text, MessageButtons buttons,
                          QWidget* parent, const QString& title, const QString& otherButton) {
  return ShowBox(kind, text, buttons, parent, title, otherButton);
}

MessageButton AskChoice(const QString& text, const QString& yesText, const QString& noText,
                        QWidget* parent) {
  return ShowBox(MessageKind::Confirmation, text, MessageButtons::YesNoCancel, parent, QString(),
                 QString(), yesText, noText);
}

void ShowInformation(const QString& text, QWidget* parent) {
  ShowMessage(MessageKind::Information, text, MessageButtons::Ok, parent);
}

void ShowWarning(const QString& text, QWidget* parent) {
  ShowMessage(MessageKind::Warning, text, MessageButtons::Ok, parent);
}

void ShowError(const QString& text, QWidget* parent) {
  ShowMessage(MessageKind::Error, text, MessageButtons::Ok, parent);
}

QString DeleteQuestion(DeletedItem item, const QString& name) {
  switch (item) {
    case DeletedItem::Student:
      // The name is put in with arg after translation, so each translation decides where "%1"
      // stands.
      return QCoreApplication::translate("MessageBox", "Delete Student \"%1\"?").arg(name);
    case DeletedItem::Grade:
      return QCoreApplication::translate("MessageBox", "Delete Grade \"%1\"?").arg(name);
    case DeletedItem::Category:
      return QCoreApplication::translate("MessageBox", "Delete Category \"%1\"?").arg(name);
  }
  return {};
}

MessageButton AskConfirmation(const QString& text, MessageButtons buttons, QWidget* parent) {
  return ShowMessage(MessageKind::Confirmation, text, buttons, parent);
}

namespace MessageBoxHook {

void QueueAnswer(MessageButton answer) {
  Queue().enqueue(answer);
}

int QueuedAnswers() {
  return static_cast<int>(Queue().size());
}

const QList<ShownMessage>& Shown() {
  return Record();
}

QString LastText() {
  // Empty when nothing has been recorded since the last Reset.
  return Record().isEmpty() ? QString() : Record().last().text;
}

void Reset() {
  Queue().clear();
  Record().clear();
}

}  // namespace MessageBoxHook
