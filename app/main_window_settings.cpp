// The main window's part in the settings kept between runs: what it reads at
// its first showing and what it writes at a normal close and after the
// options dialog's OK.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "command_keys.h"
#include "display_font.h"
#include "display_options.h"
#include "exchange_commands.h"
#include "file_commands.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_window.h"
#include "message_box.h"
#include "program_settings.h"
#include "recovery_keeper.h"

// Reads each value back from where it now lives (the window, the actions, the document, the
// command groups), so the result matches what the user sees at the moment of the call.
ProgramSettings MainWindow::KeptSettings() const {
  ProgramSettings settings;
  // A maximise still waiting for the first activation counts as maximised, so settings saved
  // before that activation keep the state that was read.
  if (isMinimized())
    settings.WindowState = kWindowMinimized;
  else if (isMaximized() || maximizeOnActivate_)
    settings.WindowState = kWindowMaximized;
  else
    settings.WindowState = kWindowNormal;
  // normalGeometry() is the restored place and size even while maximised or minimised, so the next
  // run un-maximises to the size the user last chose.
  settings.WindowGeometry = normalGeometry();
  settings.RecentFiles = files_->RecentFiles();
  const DisplayValues display = CurrentDisplayValues();
  settings.ShowHints = display.ShowHints;
  settings.FlatToolbars = display.FlatToolbars;
  settings.Tables2D = display.Tables2D;
  settings.Keyboard = display.Keyboard;
  settings.FileCharacterSet = QString::fromStdString(document_->ChosenCharset().Name());
  settings.ShowLetters = document_->Book().ShowLetters;
  settings.AllGrades = document_->Book().Settings;
  settings.ShowToolBar = actions_.ShowToolBar->isChecked();
  settings.ShowStatusBar = actions_.ShowStatusBar->isChecked();
  settings.ShowAverages = actions_.ShowAverages->isChecked();
  settings.FontName = DisplayFontName(display.Font);
  settings.FontSize = DisplayFontSize(display.Font);
  settings.RecoveryMinutes = recovery_->IntervalMinutes();
  settings.ExportIdHeading = exchange_->IdHeading();
  settings.ExportAverageHeading = exchange_->AverageHeading();
  settings.SchoolName = document_->SchoolName();
  return settings;
}

void MainWindow::TakeSettings(const ProgramSettings& settings) {
  TakeGeometry(settings.WindowGeometry);
  // The maximise waits for the activation; here only the flag is set.
  if (settings.WindowState == kWindowMaximized) MaximizeOnActivate();
  files_->SetRecentFiles(settings.RecentFiles);
  exchange_->SetHeadings(settings.ExportIdHeading, settings.ExportAverageHeading);
  ApplyHints(settings.ShowHints);
  ApplyFlatToolbars(settings.FlatToolbars);
  ApplyTableLook(settings.Tables2D);
  SetKeyboardScheme(settings.Keyboard);
  ApplyKeyboard(settings.Keyboard);
  // A set name that is unknown or empty falls back to a default-constructed FileCharset rather
  // than failing.
  document_->SetFileCharset(
      FileCharset::FromName(settings.FileCharacterSet.toStdString()).value_or(FileCharset()));
  document_->SetShowLetters(settings.ShowLetters);
  document_->SetModelSettings(settings.AllGrades);
  actions_.ShowToolBar->setChecked(settings.ShowToolBar);
  menus_.MainToolBar->setVisible(settings.ShowToolBar);
  actions_.ShowStatusBar->setChecked(settings.ShowStatusBar);
  statusBar()->setVisible(settings.ShowStatusBar);
  actions_.ShowAverages->setChecked(settings.ShowAverages);
  // The grid controller is told directly, alongside the checked state of the action.
  gridController_->OnShowAverages(settings.ShowAverages);
  recovery_->SetIntervalMinutes(settings.RecoveryMinutes);
  document_->SetSchoolName(settings.SchoolName);
  // Given to the windows at the first activation.
  SetDisplayFont(ResolveDisplayFont(settings.FontName, settings.FontSize));
}

void MainWindow::TakeGeometry(const QRect& geometry) {
  // An invalid rectangle, such as an empty one, leaves the window at its first size.
  if (!geometry.isValid()) return;
  // A screen taken away since (a projector, a second monitor) keeps none.
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    // A stored rectangle is kept when either its top-left corner or its centre lies in a screen's
    // free area; the first such screen wins.
    if (area.contains(geometry.topLeft()) || area.contains(geometry.center())) {
      // Only the size is clamped. A stored 2000x1200 on a 1920x1040 area becomes 1920x1040 at the
      // stored top-left, which may still run past the area's right or bottom edge.
      setGeometry(QRect(geometry.topLeft(), geometry.size().boundedTo(area.size())));
      return;
    }
  }
}

void MainWindow::ApplyKeyboard(KeyboardScheme scheme) {
  ApplyCommandKeys(actions_, scheme);
  gridController_->SetKeyboard(scheme);
}

// A failed write is only warned about, and the close or OK goes on.
void MainWindow::SaveSettings() {
  if (!SaveProgramSettings(KeptSettings()))
    ShowWarning(tr("The settings could not be kept for the next start."), this);
}
