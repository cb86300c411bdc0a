// Loaded into a Qt program with LD_PRELOAD: when the program's first window
// has painted and the X server has taken the pixels, prints the wall-clock
// time in microseconds since the epoch (so a script can time a start from its
// own clock, bench/startup) and the processor time the program has used, and
// ends the program at once.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// A round trip to the X server: every request sent before it is done.
void SyncWithServer() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void ReportAndExit() {
  SyncWithServer();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto micros = [](const timeval& t) {
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
  };
  std::printf(
      "%lld %lld\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
      micros(usage.ru_utime) + micros(usage.ru_stime));
  std::fflush(stdout);
  std::_Exit(0);
}

class FirstPaintFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->isWindow() && !seen_) {
      // The paint is flushed to the screen once this event is done.
      seen_ = true;
      QTimer::singleShot(0, &ReportAndExit);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

// Runs whenever an application object is made; only the one with windows
// is watched (a program may make a plain one first to read its arguments).
void WatchFirstPaint() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  qApp->installEventFilter(new FirstPaintFilter(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)
