/*
 * Gives each test case one main window and one temporary folder. Start clears message-box answers
 * and creates the folder, then the window. Stop destroys the window, then the folder. The
 * destructor calls Stop, so a case that never calls it is still torn down. Folder, Path and
 * WriteFile need a started fixture, since `dir_` is null before Start.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "file_io.h"
#include "gradebook_document.h"
#include "main_window.h"
#include "message_box.h"

WindowFixture::WindowFixture() = default;
WindowFixture::~WindowFixture() {
  Stop();
}

void WindowFixture::PrepareRun() {
  QStandardPaths::setTestModeEnabled(true);
  MainWindow::PrepareApplication();
}

bool WindowFixture::Start(const std::function<void(MainWindow&)>& beforeShow) {
  MessageBoxHook::Reset();
  // The folder exists before the window, so a `beforeShow` callback can already use its paths.
  dir_ = std::make_unique<QTemporaryDir>();
  form_ = std::make_unique<MainWindow>();
  if (beforeShow) beforeShow(*form_);
  form_->show();
  return QTest::qWaitForWindowExposed(form_.get());
}

bool WindowFixture::StartActive() {
  if (!Start()) return false;
  QApplication::setActiveWindow(form_.get());
  // Keys go to the focus widget, so activation alone is not enough to be ready.
  return QTest::qWaitForWindowActive(form_.get()) &&
         QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
}

void WindowFixture::Stop() {
  // Marked unmodified so the window is destroyed with its changes discarded.
  if (form_) form_->Document().SetModified(false);
  // The window goes before the folder it may have used.
  form_.reset();
  dir_.reset();
}

QString WindowFixture::Folder() const {
  return dir_->path();
}

QString WindowFixture::Path(const QString& name) const {
  return dir_->filePath(name);
}

QString WindowFixture::WriteFile(const QString& name, const std::string& bytes) const {
  const QString path = Path(name);
  // QFile::encodeName gives the path's bytes in the file system's encoding, so names beyond ASCII
  // still work.
  SaveFileAtomically(QFile::encodeName(path).toStdString(), bytes);
  return path;
}
