#pragma once

#include <QList>
#include <QString>

class QWidget;

// Every modal message box of the program goes through these functions, so that
// tests can answer them without showing anything (see MessageBoxHook).

enum class MessageKind { Information, Warning, Error, Confirmation };

// The button the user pressed; None when the box was closed some other way
// than by a button (which only happens when it offers no Cancel).
// Other: the caller's own button (see ShowMessage).
enum class MessageButton { None, Ok, Cancel, Yes, No, Retry, Other };

// The sets of buttons a box may offer. The first button is the default one;
// Escape gives Cancel where the set has one.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

// Shows a modal box and returns the button pressed. An empty title gives the
// kind's own title ("Information", "Warning", "Error", "Confirm"). A
// non-empty `otherButton` adds a button with that caption, which answers Other.
MessageButton ShowMessage(MessageKind kind, const QString& text,
                          MessageButtons buttons = MessageButtons::Ok, QWidget* parent = nullptr,
                          const QString& title = QString(), const QString& otherButton = QString());

// Shorthands for the common boxes.
void ShowInformation(const QString& text, QWidget* parent = nullptr);
void ShowWarning(const QString& text, QWidget* parent = nullptr);
void ShowError(const QString& text, QWidget* parent = nullptr);
MessageButton AskConfirmation(const QString& text,
                              MessageButtons buttons = MessageButtons::OkCancel,
                              QWidget* parent = nullptr);

// What a Delete command removes.
enum class DeletedItem { Student, Grade, Category };

// The question every Delete command asks, in one form: "Delete Grade "Quiz
// 3"?".
QString DeleteQuestion(DeletedItem item, const QString& name);

// A question with two answers of its own and Cancel: Yes stands for the
// first (the default), No for the second.
MessageButton AskChoice(const QString& text, const QString& yesText, const QString& noText,
                        QWidget* parent = nullptr);

// What a box would have shown when the hook answered it.
struct ShownMessage {
  MessageKind kind = MessageKind::Information;
  QString title;  // as shown, after the kind's default was applied
  QString text;
  MessageButtons buttons = MessageButtons::Ok;
  QString otherButton;
};

// Test hook: while answers are queued, each box takes the next answer at once
// instead of showing itself, and is recorded. With an empty queue boxes are
// shown as usual.
namespace MessageBoxHook {
void QueueAnswer(MessageButton answer);
int QueuedAnswers();
// The boxes answered from the queue since the last Reset, oldest first.
const QList<ShownMessage>& Shown();
// The text of the last recorded box, or an empty text.
QString LastText();
// Empties the queue and the record.
void Reset();
}  // namespace MessageBoxHook
