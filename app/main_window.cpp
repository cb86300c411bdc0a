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
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmark"));
  QApplication::setWindowIcon(ProgramIcon());
  InstallHelpKey();
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainWindow"));
  resize(564, 404);
  SetHelpContext(this, HelpContext::MainWindow);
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
    HelpContext help;
    bool enabled;
  };
  // Ctrl+W stands on Password only: Weights shares the key in the command
  // table, but a key may open one command, and Password comes first.
  const Item items[] = {
      {&New, QT_TR_NOOP("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), HelpContext::New, true},
      {&Open, QT_TR_NOOP("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), HelpContext::Open, true},
      {&Save, QT_TR_NOOP("&Save"), QKeySequence(Qt::ALT | Qt::Key_S), HelpContext::Save, true},
      {&SaveAs, QT_TR_NOOP("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_A), HelpContext::SaveAs,
       true},
      {&Password, QT_TR_NOOP("Pass&word..."), QKeySequence(Qt::CTRL | Qt::Key_W),
       HelpContext::Password, false},
      {&Print, QT_TR_NOOP("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), HelpContext::Print,
       false},
      {&Exit, QT_TR_NOOP("E&xit"), QKeySequence(Qt::ALT | Qt::Key_X), HelpContext::Exit, true},
      {&CopyAverages, QT_TR_NOOP("&Averages"), QKeySequence(Qt::ALT | Qt::Key_A),
       HelpContext::CopyAverages, false},
      {&CopyStudents, QT_TR_NOOP("&Students"), QKeySequence(Qt::ALT | Qt::Key_N),
       HelpContext::CopyStudents, false},
      {&Paste, QT_TR_NOOP("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), HelpContext::Paste, false},
      {&DeleteStudent, QT_TR_NOOP("&Student"), QKeySequence(), HelpContext::DeleteStudent, false},
      {&DeleteGrade, QT_TR_NOOP("&Grade"), QKeySequence(), HelpContext::DeleteGrade, false},
      {&NewStudent, QT_TR_NOOP("Student..."), QKeySequence(), HelpContext::NewStudent, false},
      {&NewGrade, QT_TR_NOOP("Grade..."), QKeySequence(), HelpContext::NewGrade, false},
      {&StudentProperties, QT_TR_NOOP("&Student..."), QKeySequence(Qt::CTRL | Qt::Key_S),
       HelpContext::StudentProperties, false},
      {&GradeProperties, QT_TR_NOOP("&Grade..."), QKeySequence(Qt::CTRL | Qt::Key_G),
       HelpContext::GradeProperties, false},
      {&ToggleNamesMode, QT_TR_NOOP("&Toggle Edit Mode"), QKeySequence(Qt::CTRL | Qt::Key_T),
       HelpContext::ToggleNamesMode, true},
      {&EditNamesMode, QT_TR_NOOP("&Edit Names"), QKeySequence(), HelpContext::None, true},
      {&MoveNamesMode, QT_TR_NOOP("Move Names"), QKeySequence(), HelpContext::None, true},
      {&CheckGradebook, QT_TR_NOOP("Check Gradebook"), QKeySequence(Qt::ALT | Qt::Key_C),
       HelpContext::CheckGradebook, false},
      {&ShowToolBar, QT_TR_NOOP("&Tool Bar"), QKeySequence(), HelpContext::None, true},
      {&ShowStatusBar, QT_TR_NOOP("&Status Bar"), QKeySequence(), HelpContext::None, true},
      {&ShowAverages, QT_TR_NOOP("&Averages"), QKeySequence(), HelpContext::None, true},
      {&ShowLetterAverages, QT_TR_NOOP("&Letter Averages"), QKeySequence(), HelpContext::None,
       true},
      {&SortStudentsByUserInput, QT_TR_NOOP("by User Input"), QKeySequence(), HelpContext::None,
       false},
      {&SortStudentsByName, QT_TR_NOOP("by Name"), QKeySequence(), HelpContext::None, false},
      {&SortStudentsByAverage, QT_TR_NOOP("by Average"), QKeySequence(), HelpContext::None, false},
      {&SortStudentsById, QT_TR_NOOP("by ID"), QKeySequence(), HelpContext::None, false},
      {&SortGradesByUserInput, QT_TR_NOOP("by User Input"), QKeySequence(), HelpContext::None,
       false},
      {&SortGradesByName, QT_TR_NOOP("by Name"), QKeySequence(), HelpContext::None, false},
      {&SortGradesByDate, QT_TR_NOOP("by Date"), QKeySequence(), HelpContext::None, false},
      {&SortGradesByCategory, QT_TR_NOOP("by Category"), QKeySequence(), HelpContext::None, false},
      {&ChartStatistics, QT_TR_NOOP("Chart/Statistics..."), QKeySequence(), HelpContext::None,
       false},
      {&OptionsCategories, QT_TR_NOOP("&Categories..."), QKeySequence(Qt::CTRL | Qt::Key_5),
       HelpContext::OptionsCategories, false},
      {&OptionsWeights, QT_TR_NOOP("&Weights..."), QKeySequence(), HelpContext::OptionsWeights,
       false},
      {&OptionsLetters, QT_TR_NOOP("&Letter grades..."), QKeySequence(Qt::CTRL | Qt::Key_L),
       HelpContext::OptionsLetters, false},
      {&OptionsDescription, QT_TR_NOOP("&Description..."), QKeySequence(Qt::CTRL | Qt::Key_D),
       HelpContext::OptionsDescription, false},
      {&OptionsDisplay, QT_TR_NOOP("Dis&play..."), QKeySequence(), HelpContext::None, false},
      {&HelpTopics, QT_TR_NOOP("Help &Topics"), QKeySequence(), HelpContext::None, true},
      {&HelpContents, QT_TR_NOOP("&Contents"), QKeySequence(), HelpContext::None, true},
      {&HelpKeyboard, QT_TR_NOOP("&Keyboard"), QKeySequence(), HelpContext::None, true},
      {&HowToUseHelp, QT_TR_NOOP("&How to Use Quillmark Help"), QKeySequence(), HelpContext::None,
       true},
      {&HowToUseHelpWindow, QT_TR_NOOP("How to Use the Help &Window"), QKeySequence(),
       HelpContext::None, true},
      {&About, QT_TR_NOOP("&About..."), QKeySequence(), HelpContext::None, true},
  };
  for (const Item& item : items) {
    auto* action = new QAction(tr(item.text), this);
    action->setShortcut(item.key);
    action->setEnabled(item.enabled);
    SetHelpContext(action, item.help);
    *item.target = action;
  }
  // The tags of the options commands select the dialog's first page.
  const QList<QAction*> optionItems{OptionsCategories, OptionsWeights, OptionsLetters,
                                    OptionsDescription, OptionsDisplay};
  for (int i = 0; i < optionItems.size(); ++i) optionItems[i]->setData(i);
  // Hints.
  New->setToolTip(tr("New Gradebook"));
  Open->setToolTip(tr("Open Gradebook"));
  Save->setToolTip(tr("Save Gradebook"));
  Password->setToolTip(tr("Password"));
  Print->setToolTip(tr("Print"));
  StudentProperties->setToolTip(tr("Student properties"));
  GradeProperties->setToolTip(tr("Grade properties"));
  ToggleNamesMode->setToolTip(tr("Toggle edit mode"));
  CheckGradebook->setToolTip(tr("Check gradebook"));
  OptionsCategories->setToolTip(tr("Categories"));
  OptionsWeights->setToolTip(tr("Weights"));
  OptionsLetters->setToolTip(tr("Letter grades"));
  OptionsDescription->setToolTip(tr("Description"));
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
  FileMenu = bar->addMenu(tr("&File"));
  SetHelpContext(FileMenu->menuAction(), HelpContext::FileMenu);
  FileMenu->addAction(New);
  FileMenu->addAction(Open);
  ReopenMenu = FileMenu->addMenu(tr("&Reopen..."));
  FileMenu->addAction(Save);
  FileMenu->addAction(SaveAs);
  FileMenu->addAction(Password);
  FileMenu->addAction(Print);
  FileMenu->addSeparator();
  FileMenu->addAction(Exit);

  EditMenu = bar->addMenu(tr("&Edit"));
  SetHelpContext(EditMenu->menuAction(), HelpContext::EditMenu);
  CopyMenu = EditMenu->addMenu(tr("&Copy"));
  CopyMenu->addAction(CopyAverages);
  CopyMenu->addAction(CopyStudents);
  EditMenu->addAction(Paste);
  DeleteMenu = EditMenu->addMenu(tr("&Delete"));
  DeleteMenu->addAction(DeleteStudent);
  DeleteMenu->addAction(DeleteGrade);
  NewMenu = EditMenu->addMenu(tr("New"));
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

  ViewMenu = bar->addMenu(tr("&View"));
  SetHelpContext(ViewMenu->menuAction(), HelpContext::ViewMenu);
  ViewMenu->addAction(ShowToolBar);
  ViewMenu->addAction(ShowStatusBar);
  ViewMenu->addSeparator();
  ViewMenu->addAction(ShowAverages);
  ViewMenu->addAction(ShowLetterAverages);
  ViewMenu->addSeparator();
  SortStudentsMenu = ViewMenu->addMenu(tr("Sort Students"));
  SortStudentsMenu->addActions(
      {SortStudentsByUserInput, SortStudentsByName, SortStudentsByAverage, SortStudentsById});
  SortGradesMenu = ViewMenu->addMenu(tr("Sort Grades"));
  SortGradesMenu->addActions(
      {SortGradesByUserInput, SortGradesByName, SortGradesByDate, SortGradesByCategory});
  ViewMenu->addSeparator();
  ViewMenu->addAction(ChartStatistics);

  OptionsMenu = bar->addMenu(tr("&Options"));
  SetHelpContext(OptionsMenu->menuAction(), HelpContext::OptionsMenu);
  OptionsMenu->addActions(
      {OptionsCategories, OptionsWeights, OptionsLetters, OptionsDescription, OptionsDisplay});

  HelpMenu = bar->addMenu(tr("&Help"));
  SetHelpContext(HelpMenu->menuAction(), HelpContext::HelpMenu);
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
  MainToolBar = addToolBar(tr("Tool Bar"));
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
  PopupSave = PopupItem(tr("Sa&ve"), Save);
  PopupPrint = PopupItem(tr("&Print"), Print);
  GridPopup->addSeparator();
  PopupCopyStudents = PopupItem(tr("&Copy Students"), CopyStudents);
  PopupCopyAverages = PopupItem(tr("Copy &Averages"), CopyAverages);
  GridPopup->addSeparator();
  PopupNewStudent = PopupItem(tr("New Stu&dent"), NewStudent);
  PopupNewGrade = PopupItem(tr("&New Grade"), NewGrade);
  PopupStudentProperties = PopupItem(tr("&Student Properties"), StudentProperties);
  PopupGradeProperties = PopupItem(tr("&Grade Properties"), GradeProperties);
  GridPopup->addSeparator();
  PopupToggleNamesMode = PopupItem(tr("&Toggle Edit Mode"), ToggleNamesMode);
  GridPopup->addSeparator();
  PopupChartStatistics = PopupItem(tr("C&hart/Statistics"), ChartStatistics);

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
    ShowWarning(tr("The letter tables could not be kept for the next start.\n%1").arg(error), this);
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
