#pragma once

#include <QString>
#include <QWidget>

// Says a short message to assistive tools without moving the focus: a move
// the grid refused and why, a switched names mode. Where Qt has announcements
// (6.8) it sends one; before that it is a notification that shows itself
// anew for each message, which screen readers speak. It takes no room.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void Say(const QString& message);
  QString LastMessage() const { return message_; }

 private:
  QString message_;
};
