/*
 * Builds the export dialog: three mutually exclusive kinds in a group box, two option boxes and
 * two heading edits above the shared dialog buttons. LoadFields copies an ExportValues into the
 * widgets and StoreFields reads them back into a fresh value, so the dialog keeps no values of its
 * own between the two calls. Each kind button's toggled signal runs FollowKind, which enables the
 * points-row box only for the two whole-gradebook kinds.
 */
#include "export_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "help.h"

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ExportDialog"));
  setWindowTitle(tr("Export"));
  SetHelpContext(this, HelpContext::Export);

  auto* kindBox = new QGroupBox(tr("Write"), this);
  finalGradesButton_ = new QRadioButton(tr("&Final grades (CSV)"), kindBox);
  finalGradesButton_->setObjectName(QStringLiteral("FinalGradesButton"));
  wholeGradebookButton_ = new QRadioButton(tr("&Whole gradebook (CSV)"), kindBox);
  wholeGradebookButton_->setObjectName(QStringLiteral("WholeGradebookButton"));
  workbookButton_ = new QRadioButton(tr("Whole gradebook as a &workbook (.xlsx)"), kindBox);
  workbookButton_->setObjectName(QStringLiteral("WorkbookButton"));
  // Grouping the three buttons makes checking one kind uncheck the other two.
  auto* kindGroup = new QButtonGroup(this);
  auto* kindLayout = new QVBoxLayout(kindBox);
  for (QRadioButton* button : {finalGradesButton_, wholeGradebookButton_, workbookButton_}) {
    kindGroup->addButton(button);
    kindLayout->addWidget(button);
    // toggled fires for the button turned off as well as the one turned on, so FollowKind runs
    // twice per switch; it only reads the buttons, so the result is the same.
    connect(button, &QRadioButton::toggled, this, &ExportDialog::FollowKind);
  }

  lettersBox_ = new QCheckBox(tr("A column of &letters"), this);
  lettersBox_->setObjectName(QStringLiteral("LettersBox"));
  pointsRowBox_ = new QCheckBox(tr("A row of the grades' &points"), this);
  pointsRowBox_->setObjectName(QStringLiteral("PointsRowBox"));

  auto* headingsBox = new QGroupBox(tr("Column headings"), this);
  idHeadingEdit_ = new QLineEdit(headingsBox);
  idHeadingEdit_->setObjectName(QStringLiteral("IdHeadingEdit"));
  averageHeadingEdit_ = new QLineEdit(headingsBox);
  averageHeadingEdit_->setObjectName(QStringLiteral("AverageHeadingEdit"));
  auto* headings = new QFormLayout(headingsBox);
  headings->addRow(tr("&ID column:"), idHeadingEdit_);
  headings->addRow(tr("&Average column:"), averageHeadingEdit_);

  const DialogButtons buttons = MakeDialogButtons(this, HelpContext::Export);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kindBox);
  layout->addWidget(lettersBox_);
  layout->addWidget(pointsRowBox_);
  layout->addWidget(headingsBox);
  layout->addLayout(buttons.Row);
}

void ExportDialog::LoadFields(const ExportValues& values) {
  QRadioButton* kinds[] = {finalGradesButton_, wholeGradebookButton_, workbookButton_};
  // The array is indexed by the enum's value, so its order must follow ExportKind (FinalGrades 0,
  // WholeGradebook 1, Workbook 2), and Kind must be one of those three.
  kinds[static_cast<int>(values.Kind)]->setChecked(true);
  lettersBox_->setChecked(values.Letters);
  pointsRowBox_->setChecked(values.PointsRow);
  idHeadingEdit_->setText(values.IdHeading);
  averageHeadingEdit_->setText(values.AverageHeading);
  // setChecked emits toggled only on a change of state; this call sets the box's enabled state
  // even when the loaded kind was already checked.
  FollowKind();
}

ExportValues ExportDialog::StoreFields() const {
  ExportValues values;
  // Checked from Workbook down; a state with no kind checked is read as FinalGrades.
  values.Kind = workbookButton_->isChecked()         ? ExportKind::Workbook
                : wholeGradebookButton_->isChecked() ? ExportKind::WholeGradebook
                                                     : ExportKind::FinalGrades;
  values.Letters = lettersBox_->isChecked();
  values.PointsRow = pointsRowBox_->isChecked();
  values.IdHeading = idHeadingEdit_->text();
  values.AverageHeading = averageHeadingEdit_->text();
  return values;
}

// The points row belongs to the whole gradebook only.
void ExportDialog::FollowKind() {
  // The box is disabled, not cleared: it keeps its tick, and StoreFields still reports PointsRow
  // as true for Final grades.
  pointsRowBox_->setEnabled(!finalGradesButton_->isChecked());
}
