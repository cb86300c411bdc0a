#include "help_viewer.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "help_map.h"

namespace {

QPointer<THelpViewer>& Instance() {
  static QPointer<THelpViewer> viewer;
  return viewer;
}

QString PagePart(const QString& target) {
  return target.section(QLatin1Char('#'), 0, 0);
}

QUrl UrlOf(const QString& target) {
  return QUrl(QStringLiteral("qrc") + QString::fromLatin1(kHelpResourceFolder) + QLatin1Char('/') +
              target);
}

}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Quillmark Help"));
  browser_ = new QTextBrowser(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(760, 560);
}

void THelpViewer::ShowPage(const QString& target, Side side) {
  Q_UNUSED(side);
  if (!Instance()) Instance() = new THelpViewer();
  THelpViewer* viewer = Instance();
  viewer->Open(target);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

THelpViewer* THelpViewer::Current() {
  return Instance();
}

bool THelpViewer::HasPage(const QString& target) {
  const QString page = PagePart(target);
  return !page.isEmpty() &&
         QFile::exists(QString::fromLatin1(kHelpResourceFolder) + QLatin1Char('/') + page);
}

QString THelpViewer::CurrentTarget() const {
  const QUrl url = browser_->source();
  QString target = url.path().section(QLatin1Char('/'), -1);
  if (url.hasFragment()) target += QLatin1Char('#') + url.fragment();
  return target;
}

void THelpViewer::Open(const QString& target) {
  browser_->setSource(UrlOf(target));
}
