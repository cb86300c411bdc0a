// The yardstick for the start-up time (bench/startup): the plainest Qt
// Widgets program showing an empty main window of the size Quillmark first
// opens at (32 rows and 13 columns of the grid's default sizes and its bars).
#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  const int rowHeight = window.fontMetrics().height() + 4;
  const QSize wanted(13 * 64 + 40, 36 * rowHeight + 60);
  window.resize(wanted.boundedTo(window.screen()->availableGeometry().size()));
  window.show();
  return app.exec();
}
