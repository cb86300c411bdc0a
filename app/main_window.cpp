// The main window: its menus, tool bar, pop-up menu and status bar, start-up
// and shut-down, the view commands and the help commands.
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>

#include "about_dialog.h"
#include "announcer.h"
#include "chart_commands.h"
#include "check_commands.h"
#include "clipboard_commands.h"
#include "command_keys.h"
#include "display_options.h"
#include "exchange_commands.h"
#include "file_commands.h"
#include "focus_return.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "help.h"
#include "message_box.h"
#include "options_commands.h"
#include "password_commands.h"
#include "print_commands.h"
#include "program_settings.h"
#include "recovery_keeper.h"
#include "sort_commands.h"
#include "string_grid.h"
#include "student_grade_commands.h"
#include "undo_commands.h"
#include "user_letter_tables.h"
#include "window_title_announcer.h"

namespace {

// The tool bar's images, by the image index the commands name.
QIcon ToolImage(int index) {
  // The position of each name is its image index, so index 0 is "new", 9 is "toggle_mode" and 15
  // is "redo". The pairs table in CreateActions relies on this order: inserting a name in the
  // middle shifts the image of every later command.
  static const char* const kNames[] = {
      "new",     "open",    "save",       "print",       "preview",  "letters",
      "check",   "weights", "categories", "toggle_mode", "password", "description",
      "student", "grade",   "undo",       "redo",
  };
  // An index outside the table, whether negative or 16 and up, gives an empty icon instead of
  // reading past the array.
  if (index < 0 || index >= static_cast<int>(std::size(kNames))) return QIcon();
  // For example, index 3 gives ":/icons/print.svg", a path inside the Qt resource system rather
  // than on disk.
  const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kNames[index]));
  // A missing resource gives an empty icon, so the command still works and only its picture is
  // lost.
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

// A submenu is enabled while at least one of its items is: no menu leads only
// to commands that cannot run.
void FollowItems(QMenu* menu) {
  // The state is worked out afresh on every call. Separators are skipped, and a single enabled
  // item is enough to enable the submenu's own entry in its parent menu.
  auto update = [menu] {
    bool any = false;
    for (QAction* item : menu->actions()) any = any || (!item->isSeparator() && item->isEnabled());
    menu->menuAction()->setEnabled(any);
  };
  // Every item's changed signal reruns the check, so enabling or disabling any command updates the
  // submenu. Only items already in the menu are followed, which is why FollowItems is called after
  // the menu is filled. The menu is the context object, so these connections end with it.
  for (QAction* item : menu->actions()) QObject::connect(item, &QAction::changed, menu, update);
  // One run now gives the submenu the right state before any of its items changes.
  update();
}

}  // namespace

// Static and application-wide. main calls it after QApplication exists and before the window is
// built, so the names, icon and watchers are in place for every window.
void MainWindow::PrepareApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Quillmark"));
  // QStringLiteral only accepts a string literal, so QM_VERSION has to expand to one.
  QCoreApplication::setApplicationVersion(QStringLiteral(QM_VERSION));
  // No display name: the platform would append it to every window's title.
  QGuiApplication::setDesktopFileName(QStringLiteral(QM_APP_ID));
  QApplication::setWindowIcon(ProgramIcon());
  InstallHelpKey();
  WindowTitleAnnouncer::Install(qApp);
  FocusReturn::WatchClosingWindows(*qApp);
}

// The order of steps matters. The document and grid come before the controller, which takes both
// by reference. Actions come before the menus, tool bar and pop-up that show them. The status bar
// and announcer come before FollowDocument, whose handlers write to them. The command groups come
// last, because they take the actions and the controller.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainWindow"));
  // A provisional size until the window is shown. OnFirstShow sizes it again against the real
  // screen.
  resize(FirstSize(fontMetrics(), QSize(1366, 728)));
  SetHelpContext(this, HelpContext::MainWindow);
  setContextMenuPolicy(Qt::NoContextMenu);  // no menu for hiding the tool bar

  document_ = new GradebookDocument(this);
  grid_ = new StringGrid(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setAccessibleName(tr("Grades"));
  setCentralWidget(grid_);
  // The controller works on the document and the grid by reference. It is a child of the window,
  // but the destructor deletes it explicitly and first.
  gridController_ = new GradeGridController(*document_, *grid_, this);
  // The editor would take Ctrl+A and Ctrl+V for itself; see eventFilter.
  grid_->Editor()->installEventFilter(this);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreatePopup();
  CreateStatusBar();
  announcer_ = new Announcer(this);
  // This must follow CreateStatusBar and the Announcer: its handlers write to statusPanels_[1] and
  // statusPanels_[2] and speak through announcer_.
  FollowDocument();

  // The command groups exist once for the whole run; each connects its actions.
  files_ = new FileCommands(*document_, *gridController_, actions_, menus_.ReopenMenu, this);
  passwords_ = new PasswordCommands(*document_, *gridController_, actions_, this);
  studentGrade_ = new StudentGradeCommands(*document_, *gridController_, actions_, this);
  sorts_ = new SortCommands(*document_, *gridController_, actions_, this);
  clipboard_ = new ClipboardCommands(*document_, *gridController_, actions_, this);
  // The report stays in the hint panel until the undo history moves, a menu hint replaces it, or
  // the controller sends a new cell hint.
  connect(clipboard_, &ClipboardCommands::reported, this,
          [this](const QString& text) { statusPanels_[2]->setText(text); });
  exchange_ = new ExchangeCommands(*document_, *gridController_, actions_, this);
  prints_ = new PrintCommands(*document_, *gridController_, actions_, this);
  charts_ = new ChartCommands(*document_, *gridController_, actions_, this);
  undos_ = new UndoCommands(*document_, *gridController_, actions_, this);
  // The recovery keeper has to exist before OptionsCommands, which is given a reference to it.
  recovery_ = new RecoveryKeeper(*document_, this);
  connect(recovery_, &RecoveryKeeper::writeFailed, this, [this](const QString& reason) {
    ShowWarning(tr("Recovery information could not be saved.\n%1").arg(reason), this);
  });
  options_ = new OptionsCommands(*document_, *gridController_, *recovery_, actions_, this);
  // What the teacher just set survives a session that ends without a close.
  connect(options_, &OptionsCommands::settingsChanged, this, [this] {
    // The keyboard scheme chosen in the options is applied to every command's keys first, and only
    // then are the settings written.
    ApplyKeyboard(CurrentDisplayValues().Keyboard);
    SaveSettings();
  });
  // This is built last because it takes the student and grade commands and the options commands by
  // reference.
  checks_ =
      new CheckCommands(*document_, *gridController_, *studentGrade_, *options_, actions_, this);
  // A fresh gradebook is started only once every group and every FollowDocument connection exists.
  // The signals it emits then reach the title, the modified panel and the names-mode items.
  document_->New();
}

// Deleting a QObject child removes it from its parent's list of children, so the controller is not
// deleted a second time when the window's children go.
MainWindow::~MainWindow() {
  // The grid shows the gradebook's table, which goes before the widgets do.
  delete gridController_;
}

// The status panels are used in fixed slots: 0 shows the modified mark, 1 the names mode, 2 the
// hints and reports, and 3 the character set.
void MainWindow::FollowDocument() {
  connect(document_, &GradebookDocument::modifiedChanged, this, &MainWindow::ShowModified);
  connect(document_, &GradebookDocument::fileNameChanged, this, &MainWindow::ShowTitle);
  connect(document_, &GradebookDocument::namesModeChanged, this, &MainWindow::ShowNamesMode);
  connect(document_, &GradebookDocument::charsetChanged, this, &MainWindow::ShowCharset);
  connect(document_, &GradebookDocument::showLettersChanged, this,
          [this](bool on) { actions_.ShowLetterAverages->setChecked(on); });
  connect(gridController_, &GradeGridController::hintChanged, this, [this](const QString& hint) {
    // The cell's hint is kept separately so that event() and the history handler can put it back
    // after a menu hint or a paste report.
    cellHint_ = hint;
    statusPanels_[2]->setText(hint);
  });
  // A paste's report describes the step that made it: once the history
  // moves (undo, redo, another change) the cell's hint comes back.
  connect(&document_->History(), &QUndoStack::indexChanged, this,
          [this] { statusPanels_[2]->setText(cellHint_); });
  // What a screen reader cannot see in the status bar it hears.
  connect(gridController_, &GradeGridController::moveRefused, announcer_, &Announcer::Say);
  // The announcement is whatever text the mode panel holds at the moment the signal arrives.
  connect(gridController_, &GradeGridController::namesModeSwitched, this,
          [this] { announcer_->Say(statusPanels_[1]->text()); });
}

// Returns null for any index outside 0 to 3. The callers in this file pass fixed indexes from that
// range and dereference the result directly.
QLabel* MainWindow::StatusPanel(int index) const {
  return (index >= 0 && index < 4) ? statusPanels_[index] : nullptr;
}

// target is the address of the actions_ field to fill. text is the untranslated caption marked for
// translation. help is the help context, and enabled is the starting state. Most commands start
// disabled and have to be enabled by something else before they can run.
void MainWindow::CreateActions() {
  struct Item {
    QAction** target;
    const char* text;
    HelpContext help;
    bool enabled;
  };
  // The keys come from the one table of both keyboards (command_keys.cpp).
  const Item items[] = {
      {&actions_.New, QT_TR_NOOP("&New"), HelpContext::New, true},
      {&actions_.Open, QT_TR_NOOP("&Open..."), HelpContext::Open, true},
      {&actions_.Save, QT_TR_NOOP("&Save"), HelpContext::Save, true},
      {&actions_.SaveAs, QT_TR_NOOP("Save &As..."), HelpContext::SaveAs, true},
      {&actions_.Password, QT_TR_NOOP("Pass&word..."), HelpContext::Password, false},
      {&actions_.Print, QT_TR_NOOP("&Print..."), HelpContext::Print, false},
      {&actions_.Export, QT_TR_NOOP("Expor&t..."), HelpContext::Export, true},
      {&actions_.ImportScores, QT_TR_NOOP("Import Sc&ores..."), HelpContext::ImportScores, true},
      {&actions_.ImportStudents, QT_TR_NOOP("Import Stu&dents..."), HelpContext::ImportStudents,
       true},
      {&actions_.Exit, QT_TR_NOOP("E&xit"), HelpContext::Exit, true},
      {&actions_.Undo, QT_TR_NOOP("&Undo"), HelpContext::Undo, false},
      {&actions_.Redo, QT_TR_NOOP("&Redo"), HelpContext::Redo, false},
      {&actions_.CopyAverages, QT_TR_NOOP("&Averages"), HelpContext::CopyAverages, false},
      {&actions_.CopyStudents, QT_TR_NOOP("&Students"), HelpContext::CopyStudents, false},
      {&actions_.CopyEntries, QT_TR_NOOP("&Entries"), HelpContext::CopyEntries, false},
      {&actions_.Paste, QT_TR_NOOP("&Paste"), HelpContext::Paste, false},
      {&actions_.PasteEntries, QT_TR_NOOP("Paste &Entries"), HelpContext::PasteEntries, false},
      {&actions_.DeleteStudent, QT_TR_NOOP("&Student"), HelpContext::DeleteStudent, false},
      {&actions_.DeleteGrade, QT_TR_NOOP("&Grade"), HelpContext::DeleteGrade, false},
      {&actions_.NewStudent, QT_TR_NOOP("Student..."), HelpContext::NewStudent, false},
      {&actions_.NewGrade, QT_TR_NOOP("Grade..."), HelpContext::NewGrade, false},
      {&actions_.StudentProperties, QT_TR_NOOP("&Student..."), HelpContext::StudentProperties,
       false},
      {&actions_.GradeProperties, QT_TR_NOOP("&Grade..."), HelpContext::GradeProperties, false},
      {&actions_.ToggleNamesMode, QT_TR_NOOP("&Toggle Edit Mode"), HelpContext::ToggleNamesMode,
       true},
      {&actions_.EditNamesMode, QT_TR_NOOP("&Edit Names"), HelpContext::None, true},
      {&actions_.MoveNamesMode, QT_TR_NOOP("Move Names"), HelpContext::None, true},
      {&actions_.CheckGradebook, QT_TR_NOOP("Check Gradebook"), HelpContext::CheckGradebook, false},
      {&actions_.ShowToolBar, QT_TR_NOOP("&Tool Bar"), HelpContext::None, true},
      {&actions_.ShowStatusBar, QT_TR_NOOP("&Status Bar"), HelpContext::None, true},
      {&actions_.ShowAverages, QT_TR_NOOP("&Averages"), HelpContext::None, true},
      {&actions_.ShowLetterAverages, QT_TR_NOOP("&Letter Averages"), HelpContext::None, true},
      {&actions_.SortStudentsByUserInput, QT_TR_NOOP("by User Input"), HelpContext::None, false},
      {&actions_.SortStudentsByName, QT_TR_NOOP("by Name"), HelpContext::None, false},
      {&actions_.SortStudentsByAverage, QT_TR_NOOP("by Average"), HelpContext::None, false},
      {&actions_.SortStudentsById, QT_TR_NOOP("by ID"), HelpContext::None, false},
      {&actions_.SortStudentsByLastName, QT_TR_NOOP("by Last Name"), HelpContext::None, false},
      {&actions_.SortGradesByUserInput, QT_TR_NOOP("by User Input"), HelpContext::None, false},
      {&actions_.SortGradesByName, QT_TR_NOOP("by Name"), HelpContext::None, false},
      {&actions_.SortGradesByDate, QT_TR_NOOP("by Date"), HelpContext::None, false},
      {&actions_.SortGradesByCategory, QT_TR_NOOP("by Category"), HelpContext::None, false},
      {&actions_.ChartStatistics, QT_TR_NOOP("Chart/Statistics..."), HelpContext::None, false},
      {&actions_.OptionsCategories, QT_TR_NOOP("&Categories..."), HelpContext::OptionsCategories,
       false},
      {&actions_.OptionsWeights, QT_TR_NOOP("&Weights..."), HelpContext::OptionsWeights, false},
      {&actions_.OptionsLetters, QT_TR_NOOP("&Letter grades..."), HelpContext::OptionsLetters,
       false},
      {&actions_.OptionsDescription, QT_TR_NOOP("&Description..."), HelpContext::OptionsDescription,
       false},
      {&actions_.OptionsDisplay, QT_TR_NOOP("Dis&play..."), HelpContext::None, false},
      {&actions_.HelpTopics, QT_TR_NOOP("Help &Topics"), HelpContext::None, true},
      {&actions_.HelpContents, QT_TR_NOOP("&Contents"), HelpContext::None, true},
      {&actions_.HelpKeyboard, QT_TR_NOOP("&Keyboard"), HelpContext::None, true},
      {&actions_.HowToUseHelp, QT_TR_NOOP("&How to Use Quillmark Help"), HelpContext::None, true},
      {&actions_.HowToUseHelpWindow, QT_TR_NOOP("How to Use the Help &Window"), HelpContext::None,
       true},
      {&actions_.About, QT_TR_NOOP("&About..."), HelpContext::None, true},
  };
  // Each action has the window as its parent. The window therefore owns it, and
  // findChildren<QAction*> in eventFilter finds it.
  for (const Item& item : items) {
    // QT_TR_NOOP only marks the text for the translation tools. The lookup happens here, in the
    // window's translation context.
    auto* action = new QAction(tr(item.text), this);
    action->setEnabled(item.enabled);
    SetHelpContext(action, item.help);
    *item.target = action;
  }
  // Keys are assigned only after every field of actions_ holds an action. The Classic scheme is
  // where a run starts; the settingsChanged handler applies another scheme later.
  ApplyCommandKeys(actions_, KeyboardScheme::Classic);
  // The tags of the options commands select the dialog's first page.
  const QList<QAction*> optionItems{actions_.OptionsCategories, actions_.OptionsWeights,
                                    actions_.OptionsLetters, actions_.OptionsDescription,
                                    actions_.OptionsDisplay};
  // Each options command gets its position in this list as its data, from Categories as 0 to
  // Display as 4. Reordering the list changes which dialog page each one opens.
  for (int i = 0; i < optionItems.size(); ++i) optionItems[i]->setData(i);
  // Long hints: the hint panel of the status bar shows them while the pointer
  // is on the item.
  actions_.New->setStatusTip(tr("New File"));
  actions_.Open->setStatusTip(tr("Open a file"));
  actions_.Save->setStatusTip(tr("Save current file"));
  actions_.Password->setStatusTip(tr("Change/Set password"));
  actions_.Exit->setStatusTip(tr("Exit application"));
  actions_.OptionsDescription->setStatusTip(tr("Description"));
  // Hints.
  actions_.New->setToolTip(tr("New Gradebook"));
  actions_.Open->setToolTip(tr("Open Gradebook"));
  actions_.Save->setToolTip(tr("Save Gradebook"));
  actions_.Password->setToolTip(tr("Password"));
  actions_.Print->setToolTip(tr("Print"));
  actions_.StudentProperties->setToolTip(tr("Student properties"));
  actions_.GradeProperties->setToolTip(tr("Grade properties"));
  actions_.ToggleNamesMode->setToolTip(tr("Toggle edit mode"));
  actions_.CheckGradebook->setToolTip(tr("Check gradebook"));
  actions_.OptionsCategories->setToolTip(tr("Categories"));
  actions_.OptionsWeights->setToolTip(tr("Weights"));
  actions_.OptionsLetters->setToolTip(tr("Letter grades"));
  actions_.OptionsDescription->setToolTip(tr("Description"));
  const std::pair<QAction*, int> images[] = {
      {actions_.New, 0},
      {actions_.Open, 1},
      {actions_.Save, 2},
      {actions_.Print, 3},
      {actions_.OptionsLetters, 5},
      {actions_.CheckGradebook, 6},
      {actions_.OptionsWeights, 7},
      {actions_.OptionsCategories, 8},
      {actions_.ToggleNamesMode, 9},
      {actions_.Password, 10},
      {actions_.OptionsDescription, 11},
      {actions_.StudentProperties, 12},
      {actions_.GradeProperties, 13},
      {actions_.Undo, 14},
      {actions_.Redo, 15},
  };
  // Each command's icon comes from its index in kNames; for example, ToggleNamesMode gets 9, which
  // is "toggle_mode".
  for (const auto& [action, index] : images) action->setIcon(ToolImage(index));

  // Check marks and radio groups.
  for (QAction* a :
       {actions_.EditNamesMode, actions_.MoveNamesMode, actions_.ShowToolBar,
        actions_.ShowStatusBar, actions_.ShowAverages, actions_.ShowLetterAverages,
        actions_.SortStudentsByUserInput, actions_.SortStudentsByName,
        actions_.SortStudentsByAverage, actions_.SortStudentsById, actions_.SortStudentsByLastName,
        actions_.SortGradesByUserInput, actions_.SortGradesByName, actions_.SortGradesByDate,
        actions_.SortGradesByCategory})
    a->setCheckable(true);
  // A plain QActionGroup is exclusive: checking one mode item unchecks the other. Edit Names is
  // checked until ShowNamesMode reports the book's real mode.
  auto* namesGroup = new QActionGroup(this);
  namesGroup->addAction(actions_.EditNamesMode);
  namesGroup->addAction(actions_.MoveNamesMode);
  actions_.EditNamesMode->setChecked(true);
  auto* studentSort = new QActionGroup(this);
  for (QAction* a :
       {actions_.SortStudentsByUserInput, actions_.SortStudentsByName,
        actions_.SortStudentsByLastName, actions_.SortStudentsByAverage, actions_.SortStudentsById})
    studentSort->addAction(a);
  // ExclusiveOptional allows at most one sort to be checked, but also none. Clicking the checked
  // sort unchecks it, and the group is left with no sort checked.
  studentSort->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto* gradeSort = new QActionGroup(this);
  for (QAction* a : {actions_.SortGradesByUserInput, actions_.SortGradesByName,
                     actions_.SortGradesByDate, actions_.SortGradesByCategory})
    gradeSort->addAction(a);
  gradeSort->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  // These start checked to match the tool bar, status bar and averages that are visible at start.
  actions_.ShowToolBar->setChecked(true);
  actions_.ShowStatusBar->setChecked(true);
  actions_.ShowAverages->setChecked(true);

  // Toggle goes straight to the controller. The two radio items first pass through the window,
  // which compares them with the book's mode.
  connect(actions_.ToggleNamesMode, &QAction::triggered, gridController_,
          &GradeGridController::OnToggleNamesMode);
  connect(actions_.EditNamesMode, &QAction::triggered, this, &MainWindow::OnEditNamesMode);
  connect(actions_.MoveNamesMode, &QAction::triggered, this, &MainWindow::OnMoveNamesMode);
  // triggered carries the new check state, so the bar's visibility follows the check mark.
  connect(actions_.ShowToolBar, &QAction::triggered, this,
          [this](bool on) { menus_.MainToolBar->setVisible(on); });
  connect(actions_.ShowStatusBar, &QAction::triggered, this,
          [this](bool on) { statusBar()->setVisible(on); });
  connect(actions_.ShowAverages, &QAction::triggered, gridController_,
          &GradeGridController::OnShowAverages);
  connect(actions_.ShowLetterAverages, &QAction::triggered, this,
          &MainWindow::OnShowLetterAverages);
  connect(actions_.HelpTopics, &QAction::triggered, this, [] { ShowHelpFinder(); });
  connect(actions_.HelpContents, &QAction::triggered, this, [] { ShowHelpContents(); });
  connect(actions_.HelpKeyboard, &QAction::triggered, this,
          [] { ShowHelpTopic(QStringLiteral("KeyboardShortcuts")); });
  connect(actions_.HowToUseHelp, &QAction::triggered, this,
          [] { ShowHelpTopic(QStringLiteral("HowToUseQuillmarkHelp")); });
  connect(actions_.HowToUseHelpWindow, &QAction::triggered, this, [] { ShowHelpOnHelp(); });
  connect(actions_.About, &QAction::triggered, this, &MainWindow::OnAbout);
}

void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  menus_.FileMenu = bar->addMenu(tr("&File"));
  SetHelpContext(menus_.FileMenu->menuAction(), HelpContext::FileMenu);
  menus_.FileMenu->addAction(actions_.New);
  menus_.FileMenu->addAction(actions_.Open);
  // The Reopen submenu starts empty here and is handed to FileCommands.
  menus_.ReopenMenu = menus_.FileMenu->addMenu(tr("&Reopen..."));
  menus_.FileMenu->addAction(actions_.Save);
  menus_.FileMenu->addAction(actions_.SaveAs);
  menus_.FileMenu->addAction(actions_.Password);
  menus_.FileMenu->addAction(actions_.Print);
  menus_.FileMenu->addSeparator();
  menus_.FileMenu->addAction(actions_.Export);
  menus_.FileMenu->addAction(actions_.ImportScores);
  menus_.FileMenu->addAction(actions_.ImportStudents);
  menus_.FileMenu->addSeparator();
  menus_.FileMenu->addAction(actions_.Exit);

  menus_.EditMenu = bar->addMenu(tr("&Edit"));
  SetHelpContext(menus_.EditMenu->menuAction(), HelpContext::EditMenu);
  menus_.EditMenu->addAction(actions_.Undo);
  menus_.EditMenu->addAction(actions_.Redo);
  menus_.EditMenu->addSeparator();
  menus_.CopyMenu = menus_.EditMenu->addMenu(tr("&Copy"));
  menus_.CopyMenu->addAction(actions_.CopyAverages);
  menus_.CopyMenu->addAction(actions_.CopyStudents);
  menus_.CopyMenu->addAction(actions_.CopyEntries);
  menus_.EditMenu->addAction(actions_.Paste);
  menus_.EditMenu->addAction(actions_.PasteEntries);
  menus_.DeleteMenu = menus_.EditMenu->addMenu(tr("&Delete"));
  menus_.DeleteMenu->addAction(actions_.DeleteStudent);
  menus_.DeleteMenu->addAction(actions_.DeleteGrade);
  menus_.NewMenu = menus_.EditMenu->addMenu(tr("New"));
  menus_.NewMenu->addAction(actions_.NewStudent);
  menus_.NewMenu->addAction(actions_.NewGrade);
  menus_.EditMenu->addSeparator();
  menus_.EditMenu->addAction(actions_.StudentProperties);
  menus_.EditMenu->addAction(actions_.GradeProperties);
  menus_.EditMenu->addSeparator();
  // Toggle Edit Mode is a hidden item: its key works from the window.
  addAction(actions_.ToggleNamesMode);
  menus_.EditMenu->addAction(actions_.EditNamesMode);
  menus_.EditMenu->addAction(actions_.MoveNamesMode);
  menus_.EditMenu->addSeparator();
  menus_.EditMenu->addAction(actions_.CheckGradebook);

  menus_.ViewMenu = bar->addMenu(tr("&View"));
  SetHelpContext(menus_.ViewMenu->menuAction(), HelpContext::ViewMenu);
  menus_.ViewMenu->addAction(actions_.ShowToolBar);
  menus_.ViewMenu->addAction(actions_.ShowStatusBar);
  menus_.ViewMenu->addSeparator();
  menus_.ViewMenu->addAction(actions_.ShowAverages);
  menus_.ViewMenu->addAction(actions_.ShowLetterAverages);
  menus_.ViewMenu->addSeparator();
  menus_.SortStudentsMenu = menus_.ViewMenu->addMenu(tr("Sort Students"));
  menus_.SortStudentsMenu->addActions({actions_.SortStudentsByUserInput,
                                       actions_.SortStudentsByName, actions_.SortStudentsByLastName,
                                       actions_.SortStudentsByAverage, actions_.SortStudentsById});
  menus_.SortGradesMenu = menus_.ViewMenu->addMenu(tr("Sort Grades"));
  menus_.SortGradesMenu->addActions({actions_.SortGradesByUserInput, actions_.SortGradesByName,
                                     actions_.SortGradesByDate, actions_.SortGradesByCategory});
  menus_.ViewMenu->addSeparator();
  menus_.ViewMenu->addAction(actions_.ChartStatistics);

  menus_.OptionsMenu = bar->addMenu(tr("&Options"));
  SetHelpContext(menus_.OptionsMenu->menuAction(), HelpContext::OptionsMenu);
  menus_.OptionsMenu->addActions({actions_.OptionsCategories, actions_.OptionsWeights,
                                  actions_.OptionsLetters, actions_.OptionsDescription,
                                  actions_.OptionsDisplay});

  menus_.HelpMenu = bar->addMenu(tr("&Help"));
  SetHelpContext(menus_.HelpMenu->menuAction(), HelpContext::HelpMenu);
  menus_.HelpMenu->addActions({actions_.HelpTopics, actions_.HelpContents, actions_.HelpKeyboard});
  menus_.HelpMenu->addSeparator();
  menus_.HelpMenu->addActions({actions_.HowToUseHelp, actions_.HowToUseHelpWindow});
  menus_.HelpMenu->addSeparator();
  menus_.HelpMenu->addAction(actions_.About);

  // This runs after all the items have been added, because FollowItems only follows the items a
  // menu already holds.
  for (QMenu* menu : {menus_.CopyMenu, menus_.DeleteMenu, menus_.NewMenu, menus_.SortStudentsMenu,
                      menus_.SortGradesMenu})
    FollowItems(menu);
  // The Options menu is a top-level menu, so its title in the menu bar is disabled while all five
  // options commands are.
  FollowItems(menus_.OptionsMenu);
}

void MainWindow::CreateToolBar() {
  // QMainWindow::saveState and restoreState identify tool bars by their object names.
  menus_.MainToolBar = addToolBar(tr("Tool Bar"));
  menus_.MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  // The bar is fixed in place. With the window's context menu turned off, the Tool Bar item in the
  // View menu is the only way to hide it.
  menus_.MainToolBar->setMovable(false);
  menus_.MainToolBar->setFloatable(false);
  menus_.MainToolBar->setContentsMargins(2, 2, 2, 2);
  menus_.MainToolBar->addActions(
      {actions_.New, actions_.Open, actions_.Save, actions_.Password, actions_.Print});
  menus_.MainToolBar->addSeparator();
  menus_.MainToolBar->addActions({actions_.Undo, actions_.Redo});
  menus_.MainToolBar->addSeparator();
  menus_.MainToolBar->addActions({actions_.StudentProperties, actions_.GradeProperties,
                                  actions_.ToggleNamesMode, actions_.CheckGradebook});
  menus_.MainToolBar->addSeparator();
  menus_.MainToolBar->addActions({actions_.OptionsCategories, actions_.OptionsWeights,
                                  actions_.OptionsLetters, actions_.OptionsDescription});
  // Tool buttons take no focus: the grid keeps it, and every command has a key.
  for (QAction* a : menus_.MainToolBar->actions())
    if (QWidget* w = menus_.MainToolBar->widgetForAction(a)) w->setFocusPolicy(Qt::NoFocus);
}

// A pop-up item keeps its own caption. It copies the command's icon once and follows only its
// enabled state. Triggering the item triggers the command, so a checkable command toggles just as
// its menu item would. Each connection uses the receiving action as its context, so it ends when
// that action is deleted.
QAction* MainWindow::PopupItem(const QString& text, QAction* standsFor) {
  auto* item = new QAction(text, this);
  item->setEnabled(standsFor->isEnabled());
  item->setIcon(standsFor->icon());
  connect(standsFor, &QAction::changed, item,
          [item, standsFor] { item->setEnabled(standsFor->isEnabled()); });
  connect(item, &QAction::triggered, standsFor, [standsFor] { standsFor->trigger(); });
  menus_.GridPopup->addAction(item);
  return item;
}

void MainWindow::CreatePopup() {
  menus_.GridPopup = new QMenu(this);
  actions_.PopupUndo = PopupItem(tr("&Undo"), actions_.Undo);
  actions_.PopupRedo = PopupItem(tr("&Redo"), actions_.Redo);
  menus_.GridPopup->addSeparator();
  actions_.PopupSave = PopupItem(tr("Sa&ve"), actions_.Save);
  actions_.PopupPrint = PopupItem(tr("&Print"), actions_.Print);
  menus_.GridPopup->addSeparator();
  actions_.PopupCopyStudents = PopupItem(tr("&Copy Students"), actions_.CopyStudents);
  actions_.PopupCopyAverages = PopupItem(tr("Copy &Averages"), actions_.CopyAverages);
  actions_.PopupPaste = PopupItem(tr("Past&e"), actions_.Paste);
  actions_.PopupPasteEntries = PopupItem(tr("Paste Entr&ies"), actions_.PasteEntries);
  menus_.GridPopup->addSeparator();
  actions_.PopupNewStudent = PopupItem(tr("New Stu&dent"), actions_.NewStudent);
  actions_.PopupNewGrade = PopupItem(tr("&New Grade"), actions_.NewGrade);
  actions_.PopupStudentProperties =
      PopupItem(tr("&Student Properties"), actions_.StudentProperties);
  actions_.PopupGradeProperties = PopupItem(tr("&Grade Properties"), actions_.GradeProperties);
  actions_.PopupDeleteStudent = PopupItem(tr("Delete St&udent"), actions_.DeleteStudent);
  actions_.PopupDeleteGrade = PopupItem(tr("De&lete Grade"), actions_.DeleteGrade);
  menus_.GridPopup->addSeparator();
  actions_.PopupToggleNamesMode = PopupItem(tr("&Toggle Edit Mode"), actions_.ToggleNamesMode);
  menus_.GridPopup->addSeparator();
  actions_.PopupChartStatistics = PopupItem(tr("C&hart/Statistics"), actions_.ChartStatistics);

  // Right click and the menu key, on the grid and on its editor.
  for (QWidget* w : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(grid_->Editor())}) {
    // With CustomContextMenu, a right click or the menu key makes the widget emit
    // customContextMenuRequested with a position in its own coordinates, instead of running its
    // default menu.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { ShowGridPopup(w, pos); });
  }
}

void MainWindow::ShowGridPopup(QWidget* source, const QPoint& pos) {
  // The scroll area reports positions in its viewport's coordinates. A right
  // click outside the selection selects the cell under it first.
  QWidget* origin = source == grid_ ? grid_->viewport() : source;
  int col = -1;
  int row = -1;
  // MouseToCell fails for points outside every cell. A right click inside the current selection
  // keeps the whole selection, so the commands act on it. Only clicks on the grid move the
  // selection; a click on the editor is already on the current cell.
  if (source == grid_ && grid_->MouseToCell(pos, col, row) &&
      !grid_->Selection().contains(col, row))
    gridController_->GoToCell(col, row);
  // The deletions are offered where they apply: on a student's row, on a
  // grade's column.
  const Gradebook& book = document_->Book();
  // These are read after any move, so they describe the clicked cell when the move was accepted.
  const int student = GradeGridController::StudentOfRow(grid_->Row());
  const int grade = GradeGridController::GradeOfColumn(grid_->Col());
  // Any index outside 0 to count − 1, a negative one included, hides the item.
  actions_.PopupDeleteStudent->setVisible(student >= 0 && student < book.StudentCount());
  actions_.PopupDeleteGrade->setVisible(grade >= 0 && grade < book.GradeCount());
  // popup returns at once and does not wait for a choice. The position is mapped from the widget
  // that reported it.
  menus_.GridPopup->popup(origin->mapToGlobal(pos));
}

// Four panels hold, in order, the modified mark, the names mode, the hints and the character set.
// Their starting minimum widths are 75, 85, 50 and 50 pixels.
void MainWindow::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(true);
  const int widths[4] = {75, 85, 50, 50};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(i < 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    panel->setMinimumWidth(widths[i]);
    // A long hint is cut at the panel's edge rather than asking for its
    // width, which would push the panels over one another in a small window.
    if (i == 2) panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The hint panel gets stretch 1 and takes all the spare width. The charset panel is permanent,
    // so it sits at the right end.
    if (i < 3)
      bar->addWidget(panel, i == 2 ? 1 : 0);
    else
      bar->addPermanentWidget(panel);
    statusPanels_[i] = panel;
  }
  statusPanels_[3]->setToolTip(tr("The character set this gradebook is saved in"));
  // This needs all four panels, so it comes after the loop. ShowCharset then fills panel 3.
  FitStatusBar();
  ShowCharset();
}

// The bar's height is the font height plus 8. Panels 0 and 1 get a fixed width of their widest
// text plus 8, never less than their minimum. setFixedWidth also raises the minimum width that the
// sum below reads. With the starting widths, the sum is (75 + 12) + (85 + 12) + (50 + 12) + (50 +
// 12) = 308, so the window's minimum width is 332.
void MainWindow::FitStatusBar() {
  const QFontMetrics metrics(font());
  statusBar()->setFixedHeight(metrics.height() + 8);
  const QString widest[2] = {QStringLiteral(" Modified "), QStringLiteral(" Move Names ")};
  for (int i = 0; i < 2; ++i)
    statusPanels_[i]->setFixedWidth(
        std::max(statusPanels_[i]->minimumWidth(), metrics.horizontalAdvance(widest[i]) + 8));
  // The window is never narrower than its status panels side by side, with
  // the bar's spacing and size grip.
  int panels = 0;
  for (const QLabel* panel : statusPanels_) panels += panel->minimumWidth() + 12;
  setMinimumWidth(panels + 24);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // shownOnce_ makes the start-up work in OnFirstShow run on the first show only. Later hide and
  // show cycles skip it.
  if (!shownOnce_) {
    shownOnce_ = true;
    OnFirstShow();
  }
}

// Worked example: with a font 16 pixels high, rowHeight is 20. The width is 13 × 64 + 40 = 872.
// The height is 32 × 20 + 4 × 20 + 60 = 780. Bounded to 1366 × 728, this gives 872 × 728.
QSize MainWindow::FirstSize(const QFontMetrics& font, const QSize& available) {
  // 32 rows (averages, names, 30 students) and 12 columns (average, names
  // twice as wide, 10 grades) of the grid's default sizes, with room for the
  // menu, tool and status bars and a scroll bar.
  const int rowHeight = font.height() + 4;
  const int columnWidth = 64;
  const QSize wanted(13 * columnWidth + 40, 32 * rowHeight + 4 * rowHeight + 60);
  return wanted.boundedTo(available);
}

void MainWindow::OnFirstShow() {
  // Only a window in the normal state, on a known screen, is resized. A maximized, minimized or
  // full-screen window keeps its geometry.
  if (windowState() == Qt::WindowNoState && screen()) {
    const QRect area = screen()->availableGeometry();
    // The frame's extra size is taken from the available area, so the framed window fits on the
    // screen. The move then centres the framed rectangle on that area.
    const QSize frame = frameGeometry().size() - size();
    resize(FirstSize(fontMetrics(), area.size() - frame));
    move(area.center() - QRect(QPoint(), size() + frame).center());
  }
  // The settings are loaded here, at first show, rather than in the constructor.
  const ProgramSettings settings = LoadProgramSettings(KeptSettings());
  // Files, the default letter tables among them, are read and written in
  // the character set the settings keep.
  document_->SetFileCharset(
      FileCharset::FromName(settings.FileCharacterSet.toStdString()).value_or(FileCharset()));
  LetterTable letterToNumber;
  LetterTable numberToLetter;
  ReadDefaultLetterTables(letterToNumber, numberToLetter, document_->Charset());
  // The two tables are moved into the document, so the local copies are left empty.
  document_->StartWith(std::move(letterToNumber), std::move(numberToLetter));
  TakeSettings(settings);
  // Focus goes to the grid, so typing goes straight into the cells.
  grid_->setFocus();
}

bool MainWindow::event(QEvent* event) {
  // The activation is handled here and still passed on to QMainWindow below.
  if (event->type() == QEvent::WindowActivate) OnActivated();
  // A menu item's hint goes to the hint panel (Qt would hide the panels to
  // show it); when the pointer leaves, the cell's hint comes back.
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    statusPanels_[2]->setText(tip.isEmpty() ? cellHint_ : tip);
    // Returning true keeps QMainWindow from showing the tip as a temporary status message, which
    // would hide the panels.
    return true;
  }
  return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A font change can arrive before the status bar exists. The null check on the first panel skips
  // those early changes.
  if (event->type() != QEvent::FontChange || !statusPanels_[0]) return;
  // A new display font: the status bar, the rows and the columns fit it.
  FitStatusBar();
  // The controller learns of the new font before the row height and the column widths are fitted
  // to it.
  gridController_->FontChanged();
  gridController_->FitRowHeight();
  gridController_->AutoSizeColumns();
}

// A ShortcutOverride that the editor accepts turns the keystroke into a plain key press for the
// editor. Eating the event here with true keeps the editor from accepting it, so the window's
// shortcut fires instead. Returning false lets the editor claim the key.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window's commands come before the editor's own keys, as for every
  // other key; but while the editor has a change of its own, Ctrl+Z (and the
  // redo keys) first undo in the editor.
  if (event->type() == QEvent::ShortcutOverride && watched == grid_->Editor()) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    const QLineEdit* editor = grid_->Editor();
    // shortcuts() holds every key bound to the command, so the alternate undo and redo keys are
    // caught too.
    if (actions_.Undo->shortcuts().contains(pressed) && editor->isUndoAvailable()) return false;
    if (actions_.Redo->shortcuts().contains(pressed) && editor->isRedoAvailable()) return false;
    // Only enabled commands take the key. The key of a disabled command still reaches the editor
    // as typing.
    for (QAction* action : findChildren<QAction*>())
      if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OnActivated() {
  // Back from a dialog: the hint is the current cell's again.
  gridController_->ShowCellHint();
  // maximizeOnActivate_ is one-shot: it is cleared right after use, so only one activation
  // maximizes.
  if (maximizeOnActivate_) showMaximized();
  maximizeOnActivate_ = false;
  if (!firstActivationDone_) {
    firstActivationDone_ = true;
    // The display font and row height are fitted once, on the first activation, after OnFirstShow
    // has run.
    ApplyDisplayFont(DisplayFont());
    gridController_->FitRowHeight();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // If the teacher cancels the save question, the window stays open and nothing below runs.
  if (!files_->QuerySaveChanges()) {
    event->ignore();
    return;
  }
  QString error;
  const Gradebook& book = document_->Book();
  // Failing to write the letter tables only warns; the close goes ahead.
  if (!WriteDefaultLetterTables(book.LetterToNumber, book.NumberToLetter, document_->Charset(),
                                &error))
    ShowWarning(tr("The letter tables could not be kept for the next start.\n%1").arg(error), this);
  SaveSettings();
  // A normal end: no recovery copy is left behind.
  recovery_->Finish();
  event->accept();
}

// The radio items are checked by the click already; act when the mode differs.
void MainWindow::OnEditNamesMode() {
  if (!document_->Book().EditNamesMode) gridController_->OnToggleNamesMode();
  // The panel and check mark follow the book's mode after the toggle. If the toggle was refused,
  // the check goes back to the mode still in force.
  ShowNamesMode(document_->Book().EditNamesMode);
}

void MainWindow::OnMoveNamesMode() {
  if (document_->Book().EditNamesMode) gridController_->OnToggleNamesMode();
  ShowNamesMode(document_->Book().EditNamesMode);
}

void MainWindow::OnShowLetterAverages(bool on) {
  // The document's showLettersChanged signal sets the check mark back. setChecked does not emit
  // triggered, so this does not loop.
  document_->SetShowLetters(on);
}

void MainWindow::OnAbout() {
  // exec blocks until the dialog closes; the dialog lives on the stack.
  AboutDialog box(this);
  box.exec();
}

// ---- Following the document ----

void MainWindow::ShowModified(bool modified) {
  // An unmodified gradebook leaves the panel empty.
  StatusPanel(0)->setText(modified ? tr("Modified") : QString());
}

void MainWindow::ShowCharset() {
  const FileCharset& charset = document_->Charset();
  // UTF-8 gets a fixed, translatable label; any other character set shows its own name.
  StatusPanel(3)->setText(charset.IsUtf8() ? tr("UTF-8") : QString::fromStdString(charset.Name()));
}

void MainWindow::ShowTitle(const QString& documentName) {
  // The document's name is appended to the translated program prefix.
  setWindowTitle(tr("Quillmark - ") + documentName);
}

// Checking one member of the exclusive names group unchecks the other. setChecked does not emit
// triggered, so this never reruns OnEditNamesMode or OnMoveNamesMode.
void MainWindow::ShowNamesMode(bool edit) {
  StatusPanel(1)->setText(edit ? tr("Edit Names") : tr("Move Names"));
  (edit ? actions_.EditNamesMode : actions_.MoveNamesMode)->setChecked(true);
}
