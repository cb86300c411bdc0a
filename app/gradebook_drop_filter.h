#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

// Opens a gradebook file dropped anywhere on a window: on the window itself,
// its grid, or the grid's editor, which would otherwise take the file's name
// as text. Other drops are left to the widgets as they are, and so are all
// drops while a modal dialog is open.
class GradebookDropFilter : public QObject {
 public:
  using OpenFile = std::function<void(const QString& path)>;

  // `open` runs once the drop is over, so that it may ask questions.
  GradebookDropFilter(QWidget* window, OpenFile open);

  // The one local gradebook file (".gbd", any letter case) that the data
  // carries; empty when it carries anything else, or more than one file.
  static QString DroppedGradebook(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  OpenFile open_;
};
