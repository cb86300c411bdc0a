// The main window: its menus, tool bar, pop-up menu and status bar, start-up
// and shut-down, the view commands and the help commands.
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "about_dialog.h"
#include "help.h"
#include "message_box.h"
#include "password_command.h"
#include "print_commands.h"
#include "password_prompt_dialog.h"
#include "string_grid.h"
#include "student_grade_commands.h"

namespace {

// The tool bar's images, by the image index the commands name.
QIcon ToolImage(int index) {
  static const char* const kNames[] = {
      "new",     "open",       "save",        "print",    "preview",     "letters", "check",
      "weights", "categories", "toggle_mode", "password", "description", "student", "grade",
  };
  if (index < 0 || index >= static_cast<int>(std::size(kNames))) return QIcon();
  const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kNames[index]));
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

// A submenu is enabled while at least one of its items is: no menu leads only
// to commands that cannot run.
void FollowItems(QMenu* menu) {
  auto update = [menu] {
    bool any = false;
    for (QAction* item : menu->actions()) any = any || (!item->isSeparator() && item->isEnabled());
    menu->menuAction()->setEnabled(any);
  };
  for (QAction* item : menu->actions()) QObject::connect(item, &QAction::changed, menu, update);
  update();
}

}  // namespace

void MainWindow::PrepareApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Quillmark"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QM_VERSION));
  // No display name: the platform would append it to every window's title.
  QGuiApplication::setDesktopFileName(QStringLiteral(QM_APP_ID));
  QApplication::setWindowIcon(ProgramIcon());
  InstallHelpKey();
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainWindow"));
  resize(564, 404);
  SetHelpContext(this, 1);
  setContextMenuPolicy(Qt::NoContextMenu);  // no menu for hiding the tool bar

  CreateGrid();
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreatePopup();
  CreateStatusBar();

  book_.Categories.OnModeChange = [this] { ShowNamesMode(); };
  NewGradebook();

  // The other windows exist once for the whole run.
  PasswordDialog = new PasswordPromptDialog(this);
  AskPassword = [this](const std::string& expected) {
    return PasswordDialog->Ask(QString::fromStdString(expected));
  };
  new PasswordCommand(*this);
  new StudentGradeCommands(*this);
  new PrintCommands(book_, Print, this);
}

MainWindow::~MainWindow() {
  // The grid shows the gradebook's table, which goes before the widgets do.
  grid_->SetTable(nullptr);
}

QLabel* MainWindow::StatusPanel(int index) const {
  return (index >= 0 && index < 3) ? statusPanels_[index] : nullptr;
}

void MainWindow::CreateActions() {
  struct Item {
    QAction** target;
    const char* text;
    QKeySequence key;
    int help;
    bool enabled;
  };
  // Ctrl+W stands on Password only: Weights shares the key in the command
  // table, but a key may open one command, and Password comes first.
  const Item items[] = {
      {&New, "&New", QKeySequence(Qt::CTRL | Qt::Key_N), 2, true},
      {&Open, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), 3, true},
      {&Save, "&Save", QKeySequence(Qt::ALT | Qt::Key_S), 4, true},
      {&SaveAs, "Save &As...", QKeySequence(Qt::CTRL | Qt::Key_A), 5, true},
      {&Password, "Pass&word...", QKeySequence(Qt::CTRL | Qt::Key_W), 6, false},
      {&Print, "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), 7, false},
      {&Exit, "E&xit", QKeySequence(Qt::ALT | Qt::Key_X), 8, true},
      {&CopyAverages, "&Averages", QKeySequence(Qt::ALT | Qt::Key_A), 12, false},
      {&CopyStudents, "&Students", QKeySequence(Qt::ALT | Qt::Key_N), 13, false},
      {&Paste, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), 56, false},
      {&DeleteStudent, "&Student", QKeySequence(), 15, false},
      {&DeleteGrade, "&Grade", QKeySequence(), 16, false},
      {&NewStudent, "Student...", QKeySequence(), 57, false},
      {&NewGrade, "Grade...", QKeySequence(), 58, false},
      {&StudentProperties, "&Student...", QKeySequence(Qt::CTRL | Qt::Key_S), 59, false},
      {&GradeProperties, "&Grade...", QKeySequence(Qt::CTRL | Qt::Key_G), 60, false},
      {&ToggleNamesMode, "&Toggle Edit Mode", QKeySequence(Qt::CTRL | Qt::Key_T), 17, true},
      {&EditNamesMode, "&Edit Names", QKeySequence(), 0, true},
      {&MoveNamesMode, "Move Names", QKeySequence(), 0, true},
      {&CheckGradebook, "Check Gradebook", QKeySequence(Qt::ALT | Qt::Key_C), 18, false},
      {&ShowToolBar, "&Tool Bar", QKeySequence(), 0, true},
      {&ShowStatusBar, "&Status Bar", QKeySequence(), 0, true},
      {&ShowAverages, "&Averages", QKeySequence(), 0, true},
      {&ShowLetterAverages, "&Letter Averages", QKeySequence(), 0, true},
      {&SortStudentsByUserInput, "by User Input", QKeySequence(), 0, false},
      {&SortStudentsByName, "by Name", QKeySequence(), 0, false},
      {&SortStudentsByAverage, "by Average", QKeySequence(), 0, false},
      {&SortStudentsById, "by ID", QKeySequence(), 0, false},
      {&SortGradesByUserInput, "by User Input", QKeySequence(), 0, false},
      {&SortGradesByName, "by Name", QKeySequence(), 0, false},
      {&SortGradesByDate, "by Date", QKeySequence(), 0, false},
      {&SortGradesByCategory, "by Category", QKeySequence(), 0, false},
      {&ChartStatistics, "Chart/Statistics...", QKeySequence(), 0, false},
      {&OptionsCategories, "&Categories...", QKeySequence(Qt::CTRL | Qt::Key_5), 19, false},
      {&OptionsWeights, "&Weights...", QKeySequence(), 20, false},
      {&OptionsLetters, "&Letter grades...", QKeySequence(Qt::CTRL | Qt::Key_L), 21, false},
      {&OptionsDescription, "&Description...", QKeySequence(Qt::CTRL | Qt::Key_D), 22, false},
      {&OptionsDisplay, "Dis&play...", QKeySequence(), 0, false},
      {&HelpTopics, "Help &Topics", QKeySequence(), 0, true},
      {&HelpContents, "&Contents", QKeySequence(), 0, true},
      {&HelpKeyboard, "&Keyboard", QKeySequence(), 0, true},
      {&HowToUseHelp, "&How to Use Quillmark Help", QKeySequence(), 0, true},
      {&HowToUseHelpWindow, "How to Use the Help &Window", QKeySequence(), 0, true},
      {&About, "&About...", QKeySequence(), 0, true},
  };
  for (const Item& item : items) {
    auto* action = new QAction(QString::fromUtf8(item.text), this);
    action->setShortcut(item.key);
    action->setEnabled(item.enabled);
    if (item.help) SetHelpContext(action, item.help);
    *item.target = action;
  }
  // The tags of the options commands select the dialog's first page.
  const QList<QAction*> optionItems{OptionsCategories, OptionsWeights, OptionsLetters,
                                    OptionsDescription, OptionsDisplay};
  for (int i = 0; i < optionItems.size(); ++i) optionItems[i]->setData(i);
  // Hints.
  New->setToolTip(QStringLiteral("New Gradebook"));
  Open->setToolTip(QStringLiteral("Open Gradebook"));
  Save->setToolTip(QStringLiteral("Save Gradebook"));
  Password->setToolTip(QStringLiteral("Password"));
  Print->setToolTip(QStringLiteral("Print"));
  StudentProperties->setToolTip(QStringLiteral("Student properties"));
  GradeProperties->setToolTip(QStringLiteral("Grade properties"));
  ToggleNamesMode->setToolTip(QStringLiteral("Toggle edit mode"));
  CheckGradebook->setToolTip(QStringLiteral("Check gradebook"));
  OptionsCategories->setToolTip(QStringLiteral("Categories"));
  OptionsWeights->setToolTip(QStringLiteral("Weights"));
  OptionsLetters->setToolTip(QStringLiteral("Letter grades"));
  OptionsDescription->setToolTip(QStringLiteral("Description"));
  const std::pair<QAction*, int> images[] = {
      {New, 0},
      {Open, 1},
      {Save, 2},
      {Print, 3},
      {OptionsLetters, 5},
      {CheckGradebook, 6},
      {OptionsWeights, 7},
      {OptionsCategories, 8},
      {ToggleNamesMode, 9},
      {Password, 10},
      {OptionsDescription, 11},
      {StudentProperties, 12},
      {GradeProperties, 13},
  };
  for (const auto& [action, index] : images) action->setIcon(ToolImage(index));

  // Check marks and radio groups.
  for (QAction* a :
       {EditNamesMode, MoveNamesMode, ShowToolBar, ShowStatusBar, ShowAverages, ShowLetterAverages,
        SortStudentsByUserInput, SortStudentsByName, SortStudentsByAverage, SortStudentsById,
        SortGradesByUserInput, SortGradesByName, SortGradesByDate, SortGradesByCategory})
    a->setCheckable(true);
  auto* namesGroup = new QActionGroup(this);
  namesGroup->addAction(EditNamesMode);
  namesGroup->addAction(MoveNamesMode);
  EditNamesMode->setChecked(true);
  auto* studentSort = new QActionGroup(this);
  for (QAction* a :
       {SortStudentsByUserInput, SortStudentsByName, SortStudentsByAverage, SortStudentsById})
    studentSort->addAction(a);
  studentSort->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto* gradeSort = new QActionGroup(this);
  for (QAction* a :
       {SortGradesByUserInput, SortGradesByName, SortGradesByDate, SortGradesByCategory})
    gradeSort->addAction(a);
  gradeSort->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  SortStudentsByUserInput->setChecked(true);
  SortGradesByUserInput->setChecked(true);
  ShowToolBar->setChecked(true);
  ShowStatusBar->setChecked(true);
  ShowAverages->setChecked(true);

  connect(New, &QAction::triggered, this, &MainWindow::OnNew);
  connect(Open, &QAction::triggered, this, &MainWindow::OnOpen);
  connect(Save, &QAction::triggered, this, &MainWindow::OnSave);
  connect(SaveAs, &QAction::triggered, this, &MainWindow::OnSaveAs);
  connect(Exit, &QAction::triggered, this, &MainWindow::OnExit);
  connect(ToggleNamesMode, &QAction::triggered, this, &MainWindow::OnToggleNamesMode);
  connect(EditNamesMode, &QAction::triggered, this, &MainWindow::OnEditNamesMode);
  connect(MoveNamesMode, &QAction::triggered, this, &MainWindow::OnMoveNamesMode);
  connect(ShowToolBar, &QAction::triggered, this, [this](bool on) { MainToolBar->setVisible(on); });
  connect(ShowStatusBar, &QAction::triggered, this,
          [this](bool on) { statusBar()->setVisible(on); });
  connect(ShowAverages, &QAction::triggered, this, &MainWindow::OnShowAverages);
  connect(ShowLetterAverages, &QAction::triggered, this, &MainWindow::OnShowLetterAverages);
  connect(HelpTopics, &QAction::triggered, this, [] { ShowHelpFinder(); });
  connect(HelpContents, &QAction::triggered, this, [] { ShowHelpContents(); });
  connect(HelpKeyboard, &QAction::triggered, this,
          [] { ShowHelpTopic(QStringLiteral("KeyboardShortcuts")); });
  connect(HowToUseHelp, &QAction::triggered, this,
          [] { ShowHelpTopic(QStringLiteral("HowToUseQuillmarkHelp")); });
  connect(HowToUseHelpWindow, &QAction::triggered, this, [] { ShowHelpOnHelp(); });
  connect(About, &QAction::triggered, this, &MainWindow::OnAbout);
}

void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  FileMenu = bar->addMenu(QStringLiteral("&File"));
  SetHelpContext(FileMenu->menuAction(), 51);
  FileMenu->addAction(New);
  FileMenu->addAction(Open);
  ReopenMenu = FileMenu->addMenu(QStringLiteral("&Reopen..."));
  FileMenu->addAction(Save);
  FileMenu->addAction(SaveAs);
  FileMenu->addAction(Password);
  FileMenu->addAction(Print);
  FileMenu->addSeparator();
  FileMenu->addAction(Exit);

  EditMenu = bar->addMenu(QStringLiteral("&Edit"));
  SetHelpContext(EditMenu->menuAction(), 55);
  CopyMenu = EditMenu->addMenu(QStringLiteral("&Copy"));
  CopyMenu->addAction(CopyAverages);
  CopyMenu->addAction(CopyStudents);
  EditMenu->addAction(Paste);
  DeleteMenu = EditMenu->addMenu(QStringLiteral("&Delete"));
  DeleteMenu->addAction(DeleteStudent);
  DeleteMenu->addAction(DeleteGrade);
  NewMenu = EditMenu->addMenu(QStringLiteral("New"));
  NewMenu->addAction(NewStudent);
  NewMenu->addAction(NewGrade);
  EditMenu->addSeparator();
  EditMenu->addAction(StudentProperties);
  EditMenu->addAction(GradeProperties);
  EditMenu->addSeparator();
  // Toggle Edit Mode is a hidden item: its key works from the window.
  addAction(ToggleNamesMode);
  EditMenu->addAction(EditNamesMode);
  EditMenu->addAction(MoveNamesMode);
  EditMenu->addSeparator();
  EditMenu->addAction(CheckGradebook);

  ViewMenu = bar->addMenu(QStringLiteral("&View"));
  SetHelpContext(ViewMenu->menuAction(), 52);
  ViewMenu->addAction(ShowToolBar);
  ViewMenu->addAction(ShowStatusBar);
  ViewMenu->addSeparator();
  ViewMenu->addAction(ShowAverages);
  ViewMenu->addAction(ShowLetterAverages);
  ViewMenu->addSeparator();
  SortStudentsMenu = ViewMenu->addMenu(QStringLiteral("Sort Students"));
  SortStudentsMenu->addActions(
      {SortStudentsByUserInput, SortStudentsByName, SortStudentsByAverage, SortStudentsById});
  SortGradesMenu = ViewMenu->addMenu(QStringLiteral("Sort Grades"));
  SortGradesMenu->addActions(
      {SortGradesByUserInput, SortGradesByName, SortGradesByDate, SortGradesByCategory});
  ViewMenu->addSeparator();
  ViewMenu->addAction(ChartStatistics);

  OptionsMenu = bar->addMenu(QStringLiteral("&Options"));
  SetHelpContext(OptionsMenu->menuAction(), 54);
  OptionsMenu->addActions(
      {OptionsCategories, OptionsWeights, OptionsLetters, OptionsDescription, OptionsDisplay});

  HelpMenu = bar->addMenu(QStringLiteral("&Help"));
  SetHelpContext(HelpMenu->menuAction(), 53);
  HelpMenu->addActions({HelpTopics, HelpContents, HelpKeyboard});
  HelpMenu->addSeparator();
  HelpMenu->addActions({HowToUseHelp, HowToUseHelpWindow});
  HelpMenu->addSeparator();
  HelpMenu->addAction(About);

  for (QMenu* menu : {CopyMenu, DeleteMenu, NewMenu, SortStudentsMenu, SortGradesMenu})
    FollowItems(menu);
  FollowItems(OptionsMenu);
}

void MainWindow::CreateToolBar() {
  MainToolBar = addToolBar(QStringLiteral("Tool Bar"));
  MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  MainToolBar->setMovable(false);
  MainToolBar->setFloatable(false);
  MainToolBar->setContentsMargins(2, 2, 2, 2);
  MainToolBar->addActions({New, Open, Save, Password, Print});
  MainToolBar->addSeparator();
  MainToolBar->addActions({StudentProperties, GradeProperties, ToggleNamesMode, CheckGradebook});
  MainToolBar->addSeparator();
  MainToolBar->addActions({OptionsCategories, OptionsWeights, OptionsLetters, OptionsDescription});
  // Tool buttons take no focus: the grid keeps it, and every command has a key.
  for (QAction* a : MainToolBar->actions())
    if (QWidget* w = MainToolBar->widgetForAction(a)) w->setFocusPolicy(Qt::NoFocus);
}

QAction* MainWindow::PopupItem(const QString& text, QAction* standsFor) {
  auto* item = new QAction(text, this);
  item->setEnabled(standsFor->isEnabled());
  item->setIcon(standsFor->icon());
  connect(standsFor, &QAction::changed, item,
          [item, standsFor] { item->setEnabled(standsFor->isEnabled()); });
  connect(item, &QAction::triggered, standsFor, [standsFor] { standsFor->trigger(); });
  GridPopup->addAction(item);
  return item;
}

void MainWindow::CreatePopup() {
  GridPopup = new QMenu(this);
  PopupSave = PopupItem(QStringLiteral("Sa&ve"), Save);
  PopupPrint = PopupItem(QStringLiteral("&Print"), Print);
  GridPopup->addSeparator();
  PopupCopyStudents = PopupItem(QStringLiteral("&Copy Students"), CopyStudents);
  PopupCopyAverages = PopupItem(QStringLiteral("Copy &Averages"), CopyAverages);
  GridPopup->addSeparator();
  PopupNewStudent = PopupItem(QStringLiteral("New Stu&dent"), NewStudent);
  PopupNewGrade = PopupItem(QStringLiteral("&New Grade"), NewGrade);
  PopupStudentProperties = PopupItem(QStringLiteral("&Student Properties"), StudentProperties);
  PopupGradeProperties = PopupItem(QStringLiteral("&Grade Properties"), GradeProperties);
  GridPopup->addSeparator();
  PopupToggleNamesMode = PopupItem(QStringLiteral("&Toggle Edit Mode"), ToggleNamesMode);
  GridPopup->addSeparator();
  PopupChartStatistics = PopupItem(QStringLiteral("C&hart/Statistics"), ChartStatistics);

  // Right click and the menu key, on the grid and on its editor.
  for (QWidget* w : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(grid_->Editor())}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { ShowGridPopup(w, pos); });
  }
}

void MainWindow::ShowGridPopup(QWidget* source, const QPoint& pos) {
  // The scroll area reports positions in its viewport's coordinates.
  QWidget* origin = source == grid_ ? grid_->viewport() : source;
  GridPopup->popup(origin->mapToGlobal(pos));
}

void MainWindow::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(true);
  const int widths[3] = {75, 85, 50};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(i < 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    panel->setMinimumWidth(widths[i]);
    if (i < 2)
      panel->setFixedWidth(std::max(
          widths[i], panel->fontMetrics().horizontalAdvance(
                         i == 0 ? QStringLiteral(" Modified ") : QStringLiteral(" Move Names ")) +
                         8));
    bar->addWidget(panel, i == 2 ? 1 : 0);
    statusPanels_[i] = panel;
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    OnFirstShow();
  }
}

void MainWindow::OnFirstShow() {
  if (windowState() == Qt::WindowNoState && screen())
    move(screen()->availableGeometry().center() - rect().center());
  ReadDefaultLetterTables();
  RebuildReopenMenu();
  grid_->setFocus();
  book_.Teacher.clear();
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) OnActivated();
  return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::FontChange) wantedRowHeight_ = -1;
}

void MainWindow::OnActivated() {
  if (MaximizeOnActivate) showMaximized();
  MaximizeOnActivate = false;
  if (!FirstActivationDone) {
    FirstActivationDone = true;
    FitRowHeight();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!QuerySaveChanges()) {
    event->ignore();
    return;
  }
  QString error;
  if (!WriteDefaultLetterTables(&error))
    ShowWarning(
        QStringLiteral("The letter tables could not be kept for the next start.\n%1").arg(error),
        this);
  event->accept();
}

void MainWindow::OnExit() {
  close();
}

void MainWindow::OnAbout() {
  AboutDialog box(this);
  box.exec();
}

void MainWindow::OnShowAverages() {
  if (ShowAverages->isChecked()) {
    grid_->SetRowHeight(0, grid_->DefaultRowHeight());
    AutoSizeColumn(0);
  } else {
    grid_->SetRowHeight(0, 0);
    grid_->SetColWidth(0, 0);
  }
}

void MainWindow::OnShowLetterAverages() {
  book_.ShowLetters = ShowLetterAverages->isChecked();
  RefreshAverages();
}
