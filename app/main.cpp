// Quillmark: a gradebook for teachers. Takes no command-line arguments and
// always starts with an empty, untitled gradebook.
#include <QApplication>

#include "main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  MainWindow::PrepareApplication();
  MainWindow form;
  form.show();
  return app.exec();
}
