// The main window: its menus, tool bar, pop-up menu and status bar, start-up
// and shut-down, the view commands and the help commands.
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "help.h"
#include "message_box.h"
#include "password_command.h"
#include "password_dlg.h"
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

QIcon ProgramIcon() {
  const QString path = QStringLiteral(":/icons/quillmark.svg");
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

// The about box: the program's icon, title and version.
class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Quillmark"));
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    auto* text = new QLabel(this);
    text->setText(QStringLiteral("<h2>Quillmark</h2><p>Version %1</p>"
                                 "<p>A gradebook for teachers.</p>")
                      .arg(QCoreApplication::applicationVersion()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Like the OK of every other dialog: a plain button with its mnemonic.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Ok)->setIcon(QIcon());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(buttons);
  }
};

}  // namespace

void TSDIAppForm::PrepareApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Quillmark"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QM_VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmark"));
  QApplication::setWindowIcon(ProgramIcon());
  InstallHelpKey();
}

TSDIAppForm::TSDIAppForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("SDIAppForm"));
  resize(564, 404);
  SetHelpContext(this, 1);
  setContextMenuPolicy(Qt::NoContextMenu);  // no menu for hiding the tool bar

  CreateGrid();
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreatePopup();
  CreateStatusBar();

  book_.Categories.OnModeChange = [this] { ShowEditMode(); };
  NewGradebook();

  // The other windows exist once for the whole run.
  PasswordDlg = new TPasswordDlg(this);
  PasswordPrompt = [this](const std::string& expected) {
    return PasswordDlg->Ask(QString::fromStdString(expected));
  };
  new TPasswordCommand(*this);
  new TStudentGradeCommands(*this);
}

TSDIAppForm::~TSDIAppForm() {
  // The grid shows the gradebook's table, which goes before the widgets do.
  GradeBook->SetTable(nullptr);
}

QLabel* TSDIAppForm::StatusPanel(int index) const {
  return (index >= 0 && index < 3) ? statusPanels_[index] : nullptr;
}

void TSDIAppForm::CreateActions() {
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
      {&New1, "&New", QKeySequence(Qt::CTRL | Qt::Key_N), 2, true},
      {&OpenItem, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), 3, true},
      {&SaveItem, "&Save", QKeySequence(Qt::ALT | Qt::Key_S), 4, true},
      {&SaveAs1, "Save &As...", QKeySequence(Qt::CTRL | Qt::Key_A), 5, true},
      {&Password1, "Pass&word...", QKeySequence(Qt::CTRL | Qt::Key_W), 6, false},
      {&Print1, "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), 7, false},
      {&ExitItem, "E&xit", QKeySequence(Qt::ALT | Qt::Key_X), 8, true},
      {&Averages1, "&Averages", QKeySequence(Qt::ALT | Qt::Key_A), 12, false},
      {&Names1, "&Students", QKeySequence(Qt::ALT | Qt::Key_N), 13, false},
      {&Paste1, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), 56, false},
      {&Student1, "&Student", QKeySequence(), 15, false},
      {&Grade1, "&Grade", QKeySequence(), 16, false},
      {&Student3, "Student...", QKeySequence(), 57, false},
      {&Grade4, "Grade...", QKeySequence(), 58, false},
      {&Student2, "&Student...", QKeySequence(Qt::CTRL | Qt::Key_S), 59, false},
      {&Grade3, "&Grade...", QKeySequence(Qt::CTRL | Qt::Key_G), 60, false},
      {&ToggleEditMode1, "&Toggle Edit Mode", QKeySequence(Qt::CTRL | Qt::Key_T), 17, true},
      {&EnterAddNames1, "&Edit Names", QKeySequence(), 0, true},
      {&MoveViewNames1, "Move Names", QKeySequence(), 0, true},
      {&CheckAllEntries1, "Check Gradebook", QKeySequence(Qt::ALT | Qt::Key_C), 18, false},
      {&ToolBar2, "&Tool Bar", QKeySequence(), 0, true},
      {&StatusBar2, "&Status Bar", QKeySequence(), 0, true},
      {&ShowAverages, "&Averages", QKeySequence(), 0, true},
      {&LetterAverages1, "&Letter Averages", QKeySequence(), 0, true},
      {&UserInput1, "by User Input", QKeySequence(), 0, false},
      {&byName1, "by Name", QKeySequence(), 0, false},
      {&byAverage1, "by Average", QKeySequence(), 0, false},
      {&byID1, "by ID", QKeySequence(), 0, false},
      {&UserInput2, "by User Input", QKeySequence(), 0, false},
      {&byName2, "by Name", QKeySequence(), 0, false},
      {&byDate1, "by Date", QKeySequence(), 0, false},
      {&byCategory1, "by Category", QKeySequence(), 0, false},
      {&ChartStatistics1, "Chart/Statistics...", QKeySequence(), 0, false},
      {&Categories1, "&Categories...", QKeySequence(Qt::CTRL | Qt::Key_5), 19, false},
      {&Weights1, "&Weights...", QKeySequence(), 20, false},
      {&Letters1, "&Letter grades...", QKeySequence(Qt::CTRL | Qt::Key_L), 21, false},
      {&Other1, "&Description...", QKeySequence(Qt::CTRL | Qt::Key_D), 22, false},
      {&Display1, "Dis&play...", QKeySequence(), 0, false},
      {&Topics1, "Help &Topics", QKeySequence(), 0, true},
      {&Contents2, "&Contents", QKeySequence(), 0, true},
      {&Keyboard1, "&Keyboard", QKeySequence(), 0, true},
      {&HowtoUseHelp1, "&How to Use Quillmark Help", QKeySequence(), 0, true},
      {&HowtoUseWindowsHelp1, "How to Use the Help &Window", QKeySequence(), 0, true},
      {&About2, "&About...", QKeySequence(), 0, true},
  };
  for (const Item& item : items) {
    auto* action = new QAction(QString::fromUtf8(item.text), this);
    action->setShortcut(item.key);
    action->setEnabled(item.enabled);
    if (item.help) SetHelpContext(action, item.help);
    *item.target = action;
  }
  // The tags of the options commands select the dialog's first page.
  const QList<QAction*> optionItems{Categories1, Weights1, Letters1, Other1, Display1};
  for (int i = 0; i < optionItems.size(); ++i) optionItems[i]->setData(i);
  // Hints.
  New1->setToolTip(QStringLiteral("New Gradebook"));
  OpenItem->setToolTip(QStringLiteral("Open Gradebook"));
  SaveItem->setToolTip(QStringLiteral("Save Gradebook"));
  Password1->setToolTip(QStringLiteral("Password"));
  Print1->setToolTip(QStringLiteral("Print"));
  Student2->setToolTip(QStringLiteral("Student properties"));
  Grade3->setToolTip(QStringLiteral("Grade properties"));
  ToggleEditMode1->setToolTip(QStringLiteral("Toggle edit mode"));
  CheckAllEntries1->setToolTip(QStringLiteral("Check gradebook"));
  Categories1->setToolTip(QStringLiteral("Categories"));
  Weights1->setToolTip(QStringLiteral("Weights"));
  Letters1->setToolTip(QStringLiteral("Letter grades"));
  Other1->setToolTip(QStringLiteral("Description"));
  const std::pair<QAction*, int> images[] = {
      {New1, 0},       {OpenItem, 1},    {SaveItem, 2},
      {Print1, 3},     {Letters1, 5},    {CheckAllEntries1, 6},
      {Weights1, 7},   {Categories1, 8}, {ToggleEditMode1, 9},
      {Password1, 10}, {Other1, 11},     {Student2, 12},
      {Grade3, 13},
  };
  for (const auto& [action, index] : images) action->setIcon(ToolImage(index));

  // Check marks and radio groups.
  for (QAction* a :
       {EnterAddNames1, MoveViewNames1, ToolBar2, StatusBar2, ShowAverages, LetterAverages1,
        UserInput1, byName1, byAverage1, byID1, UserInput2, byName2, byDate1, byCategory1})
    a->setCheckable(true);
  auto* namesGroup = new QActionGroup(this);
  namesGroup->addAction(EnterAddNames1);
  namesGroup->addAction(MoveViewNames1);
  EnterAddNames1->setChecked(true);
  auto* studentSort = new QActionGroup(this);
  for (QAction* a : {UserInput1, byName1, byAverage1, byID1}) studentSort->addAction(a);
  studentSort->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto* gradeSort = new QActionGroup(this);
  for (QAction* a : {UserInput2, byName2, byDate1, byCategory1}) gradeSort->addAction(a);
  gradeSort->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  UserInput1->setChecked(true);
  UserInput2->setChecked(true);
  ToolBar2->setChecked(true);
  StatusBar2->setChecked(true);
  ShowAverages->setChecked(true);

  connect(New1, &QAction::triggered, this, &TSDIAppForm::New1Click);
  connect(OpenItem, &QAction::triggered, this, &TSDIAppForm::OpenItemClick);
  connect(SaveItem, &QAction::triggered, this, &TSDIAppForm::SaveItemClick);
  connect(SaveAs1, &QAction::triggered, this, &TSDIAppForm::SaveAs1Click);
  connect(ExitItem, &QAction::triggered, this, &TSDIAppForm::ExitItemClick);
  connect(ToggleEditMode1, &QAction::triggered, this, &TSDIAppForm::ToggleEditModeClick);
  connect(EnterAddNames1, &QAction::triggered, this, &TSDIAppForm::EnterAddNames1Click);
  connect(MoveViewNames1, &QAction::triggered, this, &TSDIAppForm::MoveViewNames1Click);
  connect(ToolBar2, &QAction::triggered, this, [this](bool on) { ToolBar1->setVisible(on); });
  connect(StatusBar2, &QAction::triggered, this, [this](bool on) { statusBar()->setVisible(on); });
  connect(ShowAverages, &QAction::triggered, this, &TSDIAppForm::ShowAveragesClick);
  connect(LetterAverages1, &QAction::triggered, this, &TSDIAppForm::LetterAverages1Click);
  connect(Topics1, &QAction::triggered, this, [] { ShowHelpFinder(); });
  connect(Contents2, &QAction::triggered, this, [] { ShowHelpContents(); });
  connect(Keyboard1, &QAction::triggered, this,
          [] { ShowHelpTopic(QStringLiteral("KeyboardShortcuts")); });
  connect(HowtoUseHelp1, &QAction::triggered, this,
          [] { ShowHelpTopic(QStringLiteral("HowToUseQuillmarkHelp")); });
  connect(HowtoUseWindowsHelp1, &QAction::triggered, this, [] { ShowHelpOnHelp(); });
  connect(About2, &QAction::triggered, this, &TSDIAppForm::About1Click);
}

void TSDIAppForm::CreateMenus() {
  QMenuBar* bar = menuBar();
  FileMenu = bar->addMenu(QStringLiteral("&File"));
  SetHelpContext(FileMenu->menuAction(), 51);
  FileMenu->addAction(New1);
  FileMenu->addAction(OpenItem);
  Reopen1 = FileMenu->addMenu(QStringLiteral("&Reopen..."));
  FileMenu->addAction(SaveItem);
  FileMenu->addAction(SaveAs1);
  FileMenu->addAction(Password1);
  FileMenu->addAction(Print1);
  FileMenu->addSeparator();
  FileMenu->addAction(ExitItem);

  Edit1 = bar->addMenu(QStringLiteral("&Edit"));
  SetHelpContext(Edit1->menuAction(), 55);
  Copy1 = Edit1->addMenu(QStringLiteral("&Copy"));
  Copy1->addAction(Averages1);
  Copy1->addAction(Names1);
  Edit1->addAction(Paste1);
  Delete1 = Edit1->addMenu(QStringLiteral("&Delete"));
  Delete1->addAction(Student1);
  Delete1->addAction(Grade1);
  New2 = Edit1->addMenu(QStringLiteral("New"));
  New2->addAction(Student3);
  New2->addAction(Grade4);
  Edit1->addSeparator();
  Edit1->addAction(Student2);
  Edit1->addAction(Grade3);
  Edit1->addSeparator();
  // Toggle Edit Mode is a hidden item: its key works from the window.
  addAction(ToggleEditMode1);
  Edit1->addAction(EnterAddNames1);
  Edit1->addAction(MoveViewNames1);
  Edit1->addSeparator();
  Edit1->addAction(CheckAllEntries1);

  View1 = bar->addMenu(QStringLiteral("&View"));
  SetHelpContext(View1->menuAction(), 52);
  View1->addAction(ToolBar2);
  View1->addAction(StatusBar2);
  View1->addSeparator();
  View1->addAction(ShowAverages);
  View1->addAction(LetterAverages1);
  View1->addSeparator();
  SortStudents1 = View1->addMenu(QStringLiteral("Sort Students"));
  SortStudents1->addActions({UserInput1, byName1, byAverage1, byID1});
  SortGrades1 = View1->addMenu(QStringLiteral("Sort Grades"));
  SortGrades1->addActions({UserInput2, byName2, byDate1, byCategory1});
  View1->addSeparator();
  View1->addAction(ChartStatistics1);

  GradeBook1 = bar->addMenu(QStringLiteral("&Options"));
  SetHelpContext(GradeBook1->menuAction(), 54);
  GradeBook1->addActions({Categories1, Weights1, Letters1, Other1, Display1});

  Help2 = bar->addMenu(QStringLiteral("&Help"));
  SetHelpContext(Help2->menuAction(), 53);
  Help2->addActions({Topics1, Contents2, Keyboard1});
  Help2->addSeparator();
  Help2->addActions({HowtoUseHelp1, HowtoUseWindowsHelp1});
  Help2->addSeparator();
  Help2->addAction(About2);

  for (QMenu* menu : {Copy1, Delete1, New2, SortStudents1, SortGrades1}) FollowItems(menu);
  FollowItems(GradeBook1);
}

void TSDIAppForm::CreateToolBar() {
  ToolBar1 = addToolBar(QStringLiteral("Tool Bar"));
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setContentsMargins(2, 2, 2, 2);
  ToolBar1->addActions({New1, OpenItem, SaveItem, Password1, Print1});
  ToolBar1->addSeparator();
  ToolBar1->addActions({Student2, Grade3, ToggleEditMode1, CheckAllEntries1});
  ToolBar1->addSeparator();
  ToolBar1->addActions({Categories1, Weights1, Letters1, Other1});
  // Tool buttons take no focus: the grid keeps it, and every command has a key.
  for (QAction* a : ToolBar1->actions())
    if (QWidget* w = ToolBar1->widgetForAction(a)) w->setFocusPolicy(Qt::NoFocus);
}

QAction* TSDIAppForm::PopupItem(const QString& text, QAction* standsFor) {
  auto* item = new QAction(text, this);
  item->setEnabled(standsFor->isEnabled());
  item->setIcon(standsFor->icon());
  connect(standsFor, &QAction::changed, item,
          [item, standsFor] { item->setEnabled(standsFor->isEnabled()); });
  connect(item, &QAction::triggered, standsFor, [standsFor] { standsFor->trigger(); });
  GradebookPopup->addAction(item);
  return item;
}

void TSDIAppForm::CreatePopup() {
  GradebookPopup = new QMenu(this);
  Save1 = PopupItem(QStringLiteral("Sa&ve"), SaveItem);
  Print2 = PopupItem(QStringLiteral("&Print"), Print1);
  GradebookPopup->addSeparator();
  CopyStudents1 = PopupItem(QStringLiteral("&Copy Students"), Names1);
  CopyAverages1 = PopupItem(QStringLiteral("Copy &Averages"), Averages1);
  GradebookPopup->addSeparator();
  NewStudent1 = PopupItem(QStringLiteral("New Stu&dent"), Student3);
  NewGrade1 = PopupItem(QStringLiteral("&New Grade"), Grade4);
  StudentProperties1 = PopupItem(QStringLiteral("&Student Properties"), Student2);
  GradeProperties1 = PopupItem(QStringLiteral("&Grade Properties"), Grade3);
  GradebookPopup->addSeparator();
  ToggleEditMode2 = PopupItem(QStringLiteral("&Toggle Edit Mode"), ToggleEditMode1);
  GradebookPopup->addSeparator();
  ChartStatistics2 = PopupItem(QStringLiteral("C&hart/Statistics"), ChartStatistics1);

  // Right click and the menu key, on the grid and on its editor.
  for (QWidget* w :
       {static_cast<QWidget*>(GradeBook), static_cast<QWidget*>(GradeBook->Editor())}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { ShowGradebookPopup(w, pos); });
  }
}

void TSDIAppForm::ShowGradebookPopup(QWidget* source, const QPoint& pos) {
  // The scroll area reports positions in its viewport's coordinates.
  QWidget* origin = source == GradeBook ? GradeBook->viewport() : source;
  GradebookPopup->popup(origin->mapToGlobal(pos));
}

void TSDIAppForm::CreateStatusBar() {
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

void TSDIAppForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TSDIAppForm::FormShow() {
  if (windowState() == Qt::WindowNoState && screen())
    move(screen()->availableGeometry().center() - rect().center());
  ReadDefaultLetterTables();
  RebuildReopenMenu();
  GradeBook->setFocus();
  book_.Teacher.clear();
}

bool TSDIAppForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

void TSDIAppForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::FontChange) wantedRowHeight_ = -1;
}

void TSDIAppForm::FormActivate() {
  if (MaximizeOnActivate) showMaximized();
  MaximizeOnActivate = false;
  if (!FirstActivationDone) {
    FirstActivationDone = true;
    FitRowHeight();
  }
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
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

void TSDIAppForm::ExitItemClick() {
  close();
}

void TSDIAppForm::About1Click() {
  TAboutBox box(this);
  box.exec();
}

void TSDIAppForm::ShowAveragesClick() {
  if (ShowAverages->isChecked()) {
    GradeBook->SetRowHeight(0, GradeBook->DefaultRowHeight());
    AutoSizeColumn(0);
  } else {
    GradeBook->SetRowHeight(0, 0);
    GradeBook->SetColWidth(0, 0);
  }
}

void TSDIAppForm::LetterAverages1Click() {
  book_.ShowLetters = LetterAverages1->isChecked();
  RefreshAverages();
}
