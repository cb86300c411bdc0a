#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

#include "keyboard_scheme.h"
#include "main_actions.h"

class Announcer;
class ClipboardCommands;
class ChartCommands;
class CheckCommands;
class ExchangeCommands;
class FileCommands;
class GradebookDocument;
class GradeGridController;
class OptionsCommands;
class PasswordCommands;
class PrintCommands;
class RecoveryKeeper;
class QFontMetrics;
class SortCommands;
class QLabel;
class StringGrid;
class StudentGradeCommands;
class UndoCommands;
struct ProgramSettings;

// The main window: its menus, tool bar, pop-up menu and status bar, and the
// lifetime of everything else. It owns the one open gradebook
// (`GradebookDocument`) for the whole run, shows it in the grade grid through
// a `GradeGridController`, and makes the command groups, each of which
// connects the actions it serves. The window, the grid and the status bar
// follow the document's signals; see docs/ARCHITECTURE.md.
//
// Commands whose windows live elsewhere (options, check, chart) are created
// disabled; the command group that serves one enables its action and
// connects it.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Application-wide set-up done once before the window is created: the
  // application's name and icon and the F1 key.
  static void PrepareApplication();
  // The size the window opens at (until stored settings say otherwise):
  // room for about 30 students and 10 grades in `font`, never more than
  // `available`, the screen's free area.
  static QSize FirstSize(const QFontMetrics& font, const QSize& available);

  GradebookDocument& Document() const { return *document_; }
  StringGrid* Grid() const { return grid_; }
  GradeGridController& GridController() const { return *gridController_; }
  FileCommands& Files() const { return *files_; }
  StudentGradeCommands& StudentsAndGrades() const { return *studentGrade_; }
  PasswordCommands& Passwords() const { return *passwords_; }
  PrintCommands& Prints() const { return *prints_; }
  SortCommands& Sorts() const { return *sorts_; }
  ClipboardCommands& Clipboard() const { return *clipboard_; }
  ExchangeCommands& Exchange() const { return *exchange_; }
  ChartCommands& Charts() const { return *charts_; }
  CheckCommands& Checks() const { return *checks_; }
  UndoCommands& Undos() const { return *undos_; }
  OptionsCommands& Options() const { return *options_; }
  RecoveryKeeper& Recovery() const { return *recovery_; }

  const MainActions& Actions() const { return actions_; }
  const MainMenus& Menus() const { return menus_; }
  // The status bar's panels: modified, names mode, hint for the selected cell.
  QLabel* StatusPanel(int index) const;

  // Maximises the window when it is next activated.
  void MaximizeOnActivate() { maximizeOnActivate_ = true; }

  // The settings kept between runs as the window and the gradebook hold them
  // now (main_window_settings.cpp).
  ProgramSettings KeptSettings() const;
  // Writes them to the user's settings; a failure is shown.
  void SaveSettings();
  // The keys of the commands (the menus show them) and of the grid's Tab
  // and Enter.
  void ApplyKeyboard(KeyboardScheme scheme);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreatePopup();
  void CreateStatusBar();
  void FollowDocument();
  QAction* PopupItem(const QString& text, QAction* standsFor);
  void OnFirstShow();
  // Puts the settings read at the first showing into effect.
  void TakeSettings(const ProgramSettings& settings);
  // The kept place and size, when they lie on a screen there is now.
  void TakeGeometry(const QRect& geometry);
  // The status bar's height and its first two panels measured in the font.
  void FitStatusBar();
  void OnActivated();
  void ShowGridPopup(QWidget* source, const QPoint& pos);
  void ShowNamesMode(bool edit);
  void ShowModified(bool modified);
  void ShowTitle(const QString& documentName);
  // The set the gradebook is saved in, in the last status panel.
  void ShowCharset();
  // The Letter Averages check after a gradebook was opened.
  void OnEditNamesMode();
  void OnMoveNamesMode();
  void OnShowLetterAverages(bool on);
  void OnAbout();

  MainActions actions_;
  MainMenus menus_;
  GradebookDocument* document_ = nullptr;
  StringGrid* grid_ = nullptr;
  GradeGridController* gridController_ = nullptr;
  FileCommands* files_ = nullptr;
  StudentGradeCommands* studentGrade_ = nullptr;
  PasswordCommands* passwords_ = nullptr;
  PrintCommands* prints_ = nullptr;
  SortCommands* sorts_ = nullptr;
  ClipboardCommands* clipboard_ = nullptr;
  ExchangeCommands* exchange_ = nullptr;
  ChartCommands* charts_ = nullptr;
  CheckCommands* checks_ = nullptr;
  UndoCommands* undos_ = nullptr;
  OptionsCommands* options_ = nullptr;
  RecoveryKeeper* recovery_ = nullptr;
  // The hint of the current cell, shown again after a menu item's hint.
  QString cellHint_;
  Announcer* announcer_ = nullptr;
  // Modified, names mode, hints, the file character set.
  QLabel* statusPanels_[4] = {nullptr, nullptr, nullptr, nullptr};
  bool shownOnce_ = false;
  bool maximizeOnActivate_ = false;
  bool firstActivationDone_ = false;
};
