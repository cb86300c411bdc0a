#include "grade_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "entries.h"
#include "grade_box.h"
#include "gradebook.h"
#include "help.h"
#include "notes_text.h"

namespace {

enum { kAveragePage = 0, kInformationPage = 1, kAllGradesPage = 2 };

const QDate kDayZero(1970, 1, 1);

QDate DateOfDays(double days) {
  return kDayZero.addDays(static_cast<qint64>(days));
}
double DaysOfDate(QDate date) {
  return static_cast<double>(kDayZero.daysTo(date));
}

// The locale's short date format, with the year in four digits so that a
// typed year is never read as one of another century.
QString ShortDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy")))
    format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

QString NumberText(double x) {
  return QString::fromStdString(FormatNumber(x));
}

}  // namespace

TGradeDlg::TGradeDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("GradeDlg");
  setWindowTitle(tr("Grade Properties"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  SetHelpContext(this, 669);

  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("NameEdit");
  SetHelpContext(NameEdit, 668);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");

  // "Average": the name on top, then the grade editor panel. The one NameEdit
  // moves between the name slots of "Average" and "Information".
  auto* average = new QWidget;
  auto* averageLayout = new QVBoxLayout(average);
  averageTop_ = new QGridLayout;
  averageTop_->addWidget(new QLabel(tr("Name")), 0, 0);
  averageTop_->setColumnStretch(0, 1);
  averageLayout->addLayout(averageTop_);
  GradeBox1 = new TGradeBox(average);
  GradeBox1->setObjectName("GradeBox1");
  averageLayout->addWidget(GradeBox1, 1);
  PageControl1->addTab(average, tr("Average"));

  auto* information = new QWidget;
  auto* informationLayout = new QVBoxLayout(information);
  informationTop_ = new QGridLayout;
  informationTop_->addWidget(new QLabel(tr("Name")), 0, 0);
  informationTop_->setColumnStretch(0, 1);
  informationLayout->addLayout(informationTop_);
  auto* dateLabel = new QLabel(tr("Date"), information);
  DateTimePicker1 = new QDateEdit(information);
  DateTimePicker1->setObjectName("DateTimePicker1");
  DateTimePicker1->setCalendarPopup(true);
  DateTimePicker1->setDisplayFormat(ShortDateFormat());
  dateLabel->setBuddy(DateTimePicker1);
  SetHelpContext(DateTimePicker1, 674);
  const TNotesField notes = MakeNotesField(information);
  Memo1 = notes.Edit;
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(dateLabel);
  dateRow->addWidget(DateTimePicker1);
  dateRow->addStretch(1);
  informationLayout->addLayout(dateRow);
  informationLayout->addWidget(notes.Label);
  informationLayout->addWidget(Memo1, 1);
  PageControl1->addTab(information, tr("Information"));

  auto* allGrades = new QWidget;
  auto* allLayout = new QGridLayout(allGrades);
  auto* pointsLabel = new QLabel(tr("Default Points"), allGrades);
  DefaultPointsEdit = new QLineEdit(allGrades);
  DefaultPointsEdit->setObjectName("DefaultPointsEdit");
  pointsLabel->setBuddy(DefaultPointsEdit);
  SetHelpContext(DefaultPointsEdit, 676);
  auto* weightLabel = new QLabel(tr("Default Weight"), allGrades);
  DefaultWeightEdit = new QLineEdit(allGrades);
  DefaultWeightEdit->setObjectName("DefaultWeightEdit");
  weightLabel->setBuddy(DefaultWeightEdit);
  SetHelpContext(DefaultWeightEdit, 675);
  OmitZerosBox = new QCheckBox(tr("Omit zeros from class averages"), allGrades);
  OmitZerosBox->setObjectName("OmitZerosBox");
  SetHelpContext(OmitZerosBox, 677);
  wpcheckbox = new QCheckBox(tr("Points are weights"), allGrades);
  wpcheckbox->setObjectName("wpcheckbox");
  SetHelpContext(wpcheckbox, 678);
  allLayout->addWidget(pointsLabel, 0, 0);
  allLayout->addWidget(DefaultPointsEdit, 0, 1);
  allLayout->addWidget(weightLabel, 1, 0);
  allLayout->addWidget(DefaultWeightEdit, 1, 1);
  allLayout->addWidget(OmitZerosBox, 2, 0, 1, 2);
  allLayout->addWidget(wpcheckbox, 3, 0, 1, 2);
  allLayout->setRowStretch(4, 1);
  allLayout->setColumnStretch(2, 1);
  PageControl1->addTab(allGrades, tr("All Grades"));

  const TDialogButtons buttons = MakeDialogButtons(this, 669);
  OKBtn = buttons.OK;
  CancelBtn = buttons.Cancel;
  Button1 = buttons.Help;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(PageControl1, &QTabWidget::currentChanged, this, &TGradeDlg::PageControl1Change);

  // Both name slots keep the room of the name field, wherever it stands, so
  // the dialog keeps one size on every page. (A spacer would not do: the
  // layouts leave no spacing around one.)
  for (QGridLayout* top : {averageTop_, informationTop_}) {
    auto* slot = new QWidget(top->parentWidget());
    slot->setFixedHeight(NameEdit->sizeHint().height());
    top->addWidget(slot, 1, 0);
  }

  setTabOrder(NameEdit, PageControl1);
  ResetGrade();
}

void TGradeDlg::ResetGrade() {
  WorkingGrade = TGrade();
  WorkingGrade.Points = AllGrades.DefaultPoints;
  WorkingGrade.Weight = AllGrades.DefaultWeight;
  WorkingGrade.Date = TodayAsDays();
}

void TGradeDlg::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void TGradeDlg::FormShow() {
  wpcheckbox->setChecked(AllGrades.PointsAreWeights);
  // Every showing starts on "Average"; the page rule runs even when it was
  // already the current page.
  {
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentIndex(kAveragePage);
  }
  PageControl1Change();
  DefaultPointsEdit->setText(NumberText(AllGrades.DefaultPoints));
  DefaultWeightEdit->setText(NumberText(AllGrades.DefaultWeight));
  OmitZerosBox->setChecked(AllGrades.OmitZeros);

  GradeBox1->CategoryCombo->clear();
  for (const std::string& name : CategoryNames)
    GradeBox1->CategoryCombo->addItem(QString::fromStdString(name));
  GradeBox1->SetPointsAreWeights(AllGrades.PointsAreWeights);
  GradeBox1->LoadGrade(WorkingGrade);

  NameEdit->setText(QString::fromStdString(WorkingGrade.Name));
  DateTimePicker1->setDate(DateOfDays(WorkingGrade.Date));
  Memo1->setPlainText(notes_text::ForDisplay(WorkingGrade.Notes));
  NameEdit->setFocus();
}

void TGradeDlg::PageControl1Change() {
  const int page = PageControl1->currentIndex();
  if (page == kAllGradesPage) {
    NameEdit->hide();
  } else {
    (page == kAveragePage ? averageTop_ : informationTop_)->addWidget(NameEdit, 1, 0);
    NameEdit->show();
  }
  if (page == kAveragePage)
    GradeBox1->SetFieldsVisible(!wpcheckbox->isChecked(), !CategoryNames.empty());
}

void TGradeDlg::accept() {
  OKBtnClick();
  QDialog::accept();
}

void TGradeDlg::OKBtnClick() {
  AllGrades.PointsAreWeights = wpcheckbox->isChecked();
  // The boxes show three significant digits: a default the user left alone
  // keeps its exact value.
  const auto readDefault = [](const QLineEdit* edit, double& value) {
    if (edit->text() != NumberText(value)) value = ParseNumber(edit->text().toStdString());
  };
  readDefault(DefaultPointsEdit, AllGrades.DefaultPoints);
  readDefault(DefaultWeightEdit, AllGrades.DefaultWeight);
  AllGrades.OmitZeros = OmitZerosBox->isChecked();
  // The flag is taken first, so a weight typed before "Points are weights"
  // was ticked in this showing is not stored.
  GradeBox1->SetPointsAreWeights(AllGrades.PointsAreWeights);
  CopyGradeSettings(WorkingGrade, GradeBox1->StoreGrade());
  WorkingGrade.Name = NameEdit->text().toStdString();
  // A date left alone keeps its exact value, whatever the picker can show.
  if (DateTimePicker1->date() != DateOfDays(WorkingGrade.Date))
    WorkingGrade.Date = DaysOfDate(DateTimePicker1->date());
  WorkingGrade.Notes = notes_text::FromDisplay(Memo1->toPlainText(), WorkingGrade.Notes);
}
