#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

class MainWindow;
class QTemporaryDir;

// The main window of a test case, shown (offscreen) beside a temporary folder
// of its own, with no message box answer left from the case before.
class WindowFixture {
 public:
  WindowFixture();
  ~WindowFixture();

  // Once per run, before the first window: test-mode paths and the
  // program's own set-up.
  static void PrepareRun();

  // A fresh window, shown and exposed; `beforeShow` prepares it first. False
  // when it was not exposed.
  bool Start(const std::function<void(MainWindow&)>& beforeShow = nullptr);
  // As Start, then the active window with a widget in focus, ready for keys.
  // False when it did not become so.
  bool StartActive();
  // The window goes with its changes, and the folder with it.
  void Stop();

  MainWindow& Form() const { return *form_; }
  QString Folder() const;
  QString Path(const QString& name) const;
  // Writes `bytes` as the file `name` of the folder; its path.
  QString WriteFile(const QString& name, const std::string& bytes) const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<MainWindow> form_;
};
