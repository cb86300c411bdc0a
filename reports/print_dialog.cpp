/*
 * Builds a fixed-size Print dialog with three areas. On the left are the report type, Preview,
 * Entries as typed and Orientation. On the right is a stacked page of options for the chosen
 * report. Along the bottom are the printer list and the Setup, OK, Cancel and Help buttons.
 * LoadFields copies a PrintDialogValues into the controls and StoreFields reads them back, so the
 * caller keeps the values between showings and loads them before each one. Radio buttons get ids
 * in the order they are listed, and the code relies on those ids matching the ReportKind and
 * PrintGrade values and the stacked page indices. Setup only emits setupRequested; the caller may
 * then pick a printer with ChoosePrinter.
 */
#include "print_dialog.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <vector>

#include "help.h"

namespace {

// One radio button of a group: its text and its object name.
struct RadioItem {
  QString Text;
  // Object name given to the button so tests can find it, read as Latin-1.
  const char* Name;
};

// A group box of radio buttons, one an item, numbered from 0.
QGroupBox* RadioGroup(QWidget* parent, const QString& title, const std::vector<RadioItem>& items,
                      const char* name, QButtonGroup*& group) {
  // The box, its layout, the group and the buttons all have the box or `parent` as Qt parent, so
  // Qt deletes them with it; `group` is an out-parameter the caller keeps in a member.
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(box);
  group = new QButtonGroup(box);
  for (size_t i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i].Text, box);
    button->setObjectName(QString::fromLatin1(items[i].Name));
    // The id is the item's position from 0, and LoadFields and StoreFields cast these ids to and
    // from enums and bools, e.g. Portrait 0 and Landscape 1.
    group->addButton(button, static_cast<int>(i));
    layout->addWidget(button);
  }
  layout->addStretch();
  // Checks item 0 so each group starts with a choice; `items` must not be empty, since button(0)
  // then has no button to return.
  group->button(0)->setChecked(true);
  return box;
}

}  // namespace

PrintDialog::PrintDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PrintDialog"));
  setWindowTitle(tr("Print"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  // Item order must match ReportKind (Gradebook 0, Criteria 1, Progress 2) and the order pages are
  // added to reportPages_, since one checked id indexes both.
  QGroupBox* reportTypeBox = RadioGroup(this, tr("Report Type"),
                                        {{tr("Gradebook"), "GradebookReportButton"},
                                         {tr("Grade Criteria"), "CriteriaReportButton"},
                                         {tr("Progress Report(s)"), "ProgressReportButton"}},
                                        "ReportTypeGroup", reportType_);
  SetHelpContext(reportTypeBox, HelpContext::ReportType);
  previewBox_ = new QCheckBox(tr("Preview"), this);
  previewBox_->setObjectName(QStringLiteral("PreviewBox"));
  SetHelpContext(previewBox_, HelpContext::Preview);
  // Entries print as the window shows them (a curve added) unless ticked.
  entriesAsTypedBox_ = new QCheckBox(tr("Entries as typed"), this);
  entriesAsTypedBox_->setObjectName(QStringLiteral("EntriesAsTypedBox"));
  SetHelpContext(entriesAsTypedBox_, HelpContext::PrintGrade);
  // orientationGroup_ keeps the box so OnReportTypeChanged can hide it, while orientation_ keeps
  // the buttons' group for reading and setting the choice.
  orientationGroup_ =
      RadioGroup(this, tr("Orientation"),
                 {{tr("Portrait"), "PortraitButton"}, {tr("Landscape"), "LandscapeButton"}},
                 "OrientationGroup", orientation_);
  SetHelpContext(orientationGroup_, HelpContext::Orientation);

  reportPages_ = new QStackedWidget(this);
  reportPages_->setObjectName(QStringLiteral("ReportPages"));
  auto* gradebookPage = new QWidget;
  gradebookPage->setObjectName(QStringLiteral("GradebookPage"));
  auto* gradebookLayout = new QVBoxLayout(gradebookPage);
  omitGradesBox_ = new QCheckBox(tr("Omit grades after last entry"), gradebookPage);
  omitGradesBox_->setObjectName(QStringLiteral("OmitGradesBox"));
  SetHelpContext(omitGradesBox_, HelpContext::OmitGradesAfterLastEntry);
  // Item order must match PrintGrade: AsEntered 0, NumbersOnly 1, LettersOnly 2, NumbersAndLetters
  // 3.
  QGroupBox* printGradeBox = RadioGroup(gradebookPage, tr("Print grade"),
                                        {{tr("Exactly as entered"), "AsEnteredButton"},
                                         {tr("Numbers only"), "NumbersOnlyButton"},
                                         {tr("Letters only"), "LettersOnlyButton"},
                                         {tr("Numbers and Letters"), "NumbersAndLettersButton"}},
                                        "PrintGradeGroup", printGrade_);
  SetHelpContext(printGradeBox, HelpContext::PrintGrade);
  // Names is id 0 and IDs id 1, which LoadFields and StoreFields map to StudentIds false and true.
  QGroupBox* printStudentBox =
      RadioGroup(gradebookPage, tr("Print student"),
                 {{tr("Names"), "StudentNamesButton"}, {tr("IDs"), "StudentIdsButton"}},
                 "PrintStudentGroup", printStudent_);
  SetHelpContext(printStudentBox, HelpContext::PrintStudent);
  gradebookLayout->addWidget(omitGradesBox_);
  auto* gradebookGroups = new QHBoxLayout;
  gradebookGroups->addWidget(printGradeBox);
  gradebookGroups->addWidget(printStudentBox);
  gradebookLayout->addLayout(gradebookGroups);

  auto* criteriaPage = new QWidget;  // the criteria report has no options
  criteriaPage->setObjectName(QStringLiteral("CriteriaPage"));

  auto* progressPage = new QWidget;
  progressPage->setObjectName(QStringLiteral("ProgressPage"));
  auto* progressLayout = new QVBoxLayout(progressPage);
  // A box of its own, separate from omitGradesBox_, so the gradebook and progress reports keep
  // their settings apart in OmitGradebookGrades and OmitProgressGrades.
  omitProgressGradesBox_ = new QCheckBox(tr("Omit grades after last entry"), progressPage);
  omitProgressGradesBox_->setObjectName(QStringLiteral("OmitProgressGradesBox"));
  SetHelpContext(omitProgressGradesBox_, HelpContext::OmitGradesAfterLastEntry);
  auto* studentsBox = new QGroupBox(tr("Students"), progressPage);
  studentsBox->setObjectName(QStringLiteral("StudentsGroup"));
  auto* studentsLayout = new QVBoxLayout(studentsBox);
  // All and Selected share studentsBox as parent, so Qt's auto-exclusive radio buttons keep only
  // one checked without a QButtonGroup; StoreFields reads only allStudentsButton_.
  allStudentsButton_ = new QRadioButton(tr("All"), studentsBox);
  allStudentsButton_->setObjectName(QStringLiteral("AllStudentsButton"));
  SetHelpContext(allStudentsButton_, HelpContext::AllStudents);
  selectedStudentButton_ = new QRadioButton(tr("Selected"), studentsBox);
  selectedStudentButton_->setObjectName(QStringLiteral("SelectedStudentButton"));
  SetHelpContext(selectedStudentButton_, HelpContext::SelectedStudent);
  studentChoice_ = new QComboBox(studentsBox);
  studentChoice_->setObjectName(QStringLiteral("StudentChoice"));
  studentChoice_->setEditable(false);
  SetHelpContext(studentChoice_, HelpContext::StudentChoice);
  studentChoice_->view()->setAccessibleName(tr("Students"));
  studentsLayout->addWidget(allStudentsButton_);
  studentsLayout->addWidget(selectedStudentButton_);
  studentsLayout->addWidget(studentChoice_);
  studentsLayout->addStretch();
  // All starts checked here, and LoadFields checks it again on every showing.
  allStudentsButton_->setChecked(true);
  classAveragesBox_ = new QCheckBox(tr("Show class averages"), progressPage);
  classAveragesBox_->setObjectName(QStringLiteral("ShowClassAveragesBox"));
  SetHelpContext(classAveragesBox_, HelpContext::ShowClassAverages);
  progressLayout->addWidget(omitProgressGradesBox_);
  progressLayout->addWidget(classAveragesBox_);
  progressLayout->addWidget(studentsBox);
  progressLayout->addStretch();

  // Pages go in at indices 0, 1 and 2 in ReportKind order, so setCurrentIndex can take the checked
  // report id directly.
  reportPages_->addWidget(gradebookPage);
  reportPages_->addWidget(criteriaPage);
  reportPages_->addWidget(progressPage);

  auto* setupButton = new QPushButton(tr("&Setup"), this);
  setupButton->setObjectName(QStringLiteral("SetupButton"));
  SetHelpContext(setupButton, HelpContext::PrinterSetup);
  auto* okButton = new QPushButton(tr("&OK"), this);
  okButton->setObjectName(QStringLiteral("OkButton"));
  // As the default button, OK is what Enter presses.
  okButton->setDefault(true);
  SetHelpContext(okButton, HelpContext::OkButton);
  auto* cancelButton = new QPushButton(tr("&Cancel"), this);
  cancelButton->setObjectName(QStringLiteral("CancelButton"));
  SetHelpContext(cancelButton, HelpContext::CancelButton);
  auto* helpButton = new QPushButton(tr("&Help"), this);
  helpButton->setObjectName(QStringLiteral("HelpButton"));
  SetHelpContext(helpButton, HelpContext::HelpButton);

  printerChoice_ = new QComboBox(this);
  printerChoice_->setObjectName(QStringLiteral("PrinterChoice"));
  printerChoice_->setEditable(false);
  printerChoice_->view()->setAccessibleName(tr("Printer"));
  SetHelpContext(printerChoice_, HelpContext::PrinterChoice);
  // The buddy lets the &P mnemonic move focus to the printer list.
  auto* printerCaption = new QLabel(tr("&Printer"), this);
  printerCaption->setBuddy(printerChoice_);

  auto* left = new QVBoxLayout;
  left->addWidget(reportTypeBox);
  left->addWidget(previewBox_);
  left->addWidget(entriesAsTypedBox_);
  left->addWidget(orientationGroup_);
  left->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  // Stretch factor 1 gives spare width to the options pages rather than to the left column.
  top->addWidget(reportPages_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(printerCaption);
  buttons->addWidget(printerChoice_, 1);
  for (QPushButton* button : {setupButton, okButton, cancelButton, helpButton})
    buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // idClicked fires on user clicks, not on setChecked, which is why LoadFields calls
  // OnReportTypeChanged itself.
  connect(reportType_, &QButtonGroup::idClicked, this, [this] { OnReportTypeChanged(); });
  connect(setupButton, &QPushButton::clicked, this,
          [this] { emit setupRequested(static_cast<ReportKind>(reportType_->checkedId())); });
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpButton, &QPushButton::clicked, this,
          [] { ShowHelpTopic(QStringLiteral("PrintingtheGradebook")); });

  // The fixed size is the layout's size hint grown to at least 513 by 291 pixels; e.g. a hint of
  // 480 by 320 gives 513 by 320.
  resize(513, 291);
  setFixedSize(sizeHint().expandedTo(QSize(513, 291)));
}

// Shows the options page of the checked report and hides what does not apply: Orientation shows
// only for the gradebook, and Entries as typed hides only for the criteria report.
void PrintDialog::OnReportTypeChanged() {
  const int kind = reportType_->checkedId();
  // checkedId is -1 when no button is checked, which is not a page index.
  if (kind < 0) return;
  reportPages_->setCurrentIndex(kind);
  orientationGroup_->setVisible(kind == static_cast<int>(ReportKind::Gradebook));
  entriesAsTypedBox_->setVisible(kind != static_cast<int>(ReportKind::Criteria));
}

void PrintDialog::LoadFields(const PrintDialogValues& values, const QStringList& students,
                             const QStringList& printers) {
  // values.Kind cast to an id picks the matching button, since the ids follow ReportKind.
  reportType_->button(static_cast<int>(values.Kind))->setChecked(true);
  // setChecked does not emit idClicked, so the page and visibility are brought in line here by
  // hand.
  OnReportTypeChanged();
  previewBox_->setChecked(values.Preview);
  entriesAsTypedBox_->setChecked(values.EntriesAsTyped);
  orientation_->button(values.Landscape ? 1 : 0)->setChecked(true);
  omitGradesBox_->setChecked(values.OmitGradebookGrades);
  printGrade_->button(static_cast<int>(values.Grades))->setChecked(true);
  printStudent_->button(values.StudentIds ? 1 : 0)->setChecked(true);
  omitProgressGradesBox_->setChecked(values.OmitProgressGrades);
  // The student choice starts afresh on every showing.
  allStudentsButton_->setChecked(true);
  // Clearing drops the previous showing's students; the first student is then chosen, or -1 for an
  // empty list, which StoreFields hands back as Student -1.
  studentChoice_->clear();
  studentChoice_->addItems(students);
  studentChoice_->setCurrentIndex(students.isEmpty() ? -1 : 0);
  classAveragesBox_->setChecked(values.ShowClassAverages);
  printerChoice_->clear();
  printerChoice_->addItems(printers);
  // Save as PDF is always the last item: with printers A and B the list is A, B, Save as PDF, and
  // count() - 1 = 2 picks it.
  printerChoice_->addItem(tr("Save as PDF"));
  // With no printer, Save as PDF is the only item, so it is chosen whatever values.SaveAsPdf says.
  if (values.SaveAsPdf || printers.isEmpty())
    printerChoice_->setCurrentIndex(printerChoice_->count() - 1);
  else
    ChoosePrinter(values.Printer);
}

// Compares whole names exactly. With no match the choice is left as it was, and since the loop
// does not stop, the last of repeated names is chosen.
void PrintDialog::ChoosePrinter(const QString& name) {
  // Not the last item: that is "Save as PDF", whatever a printer is called.
  for (int i = 0; i + 1 < printerChoice_->count(); ++i)
    if (printerChoice_->itemText(i) == name) printerChoice_->setCurrentIndex(i);
}

PrintDialogValues PrintDialog::StoreFields() const {
  PrintDialogValues values;
  // The ids are cast back to ReportKind and PrintGrade, the reverse of LoadFields.
  values.Kind = static_cast<ReportKind>(reportType_->checkedId());
  values.Preview = previewBox_->isChecked();
  values.EntriesAsTyped = entriesAsTypedBox_->isChecked();
  values.Landscape = orientation_->checkedId() == 1;
  values.OmitGradebookGrades = omitGradesBox_->isChecked();
  values.Grades = static_cast<PrintGrade>(printGrade_->checkedId());
  values.StudentIds = printStudent_->checkedId() == 1;
  values.OmitProgressGrades = omitProgressGradesBox_->isChecked();
  // Student is stored even when All is checked; AllStudents tells which of the two applies.
  values.AllStudents = allStudentsButton_->isChecked();
  values.Student = studentChoice_->currentIndex();
  values.ShowClassAverages = classAveragesBox_->isChecked();
  // The last item means PDF, and only otherwise is Printer filled, so it stays empty for PDF.
  values.SaveAsPdf = printerChoice_->currentIndex() == printerChoice_->count() - 1;
  if (!values.SaveAsPdf) values.Printer = printerChoice_->currentText();
  return values;
}
