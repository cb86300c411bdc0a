#include "gradebook_drop_filter.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

GradebookDropFilter::GradebookDropFilter(QWidget* window, OpenFile open)
    : QObject(window), window_(window), open_(std::move(open)) {
  window->setAcceptDrops(true);
  // On the application, because the grid's editor takes drops of its own
  // before its window would see them.
  qApp->installEventFilter(this);
}

QString GradebookDropFilter::DroppedGradebook(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QString path = urls.front().toLocalFile();
  if (QFileInfo(path).suffix().compare(QStringLiteral("gbd"), Qt::CaseInsensitive) != 0) return {};
  return path;
}

bool GradebookDropFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;
  // Not while a dialog (the chart, a property sheet) works on the open gradebook.
  if (QApplication::activeModalWidget() != nullptr) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const QString path = DroppedGradebook(drop->mimeData());
  if (path.isEmpty()) return false;
  drop->acceptProposedAction();
  if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, path] { open_(path); });
  return true;
}
