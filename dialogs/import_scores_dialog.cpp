/*
 * Lets the user choose the student column, the score column, the target grade and whether existing
 * entries are replaced, then previews what each line of the file would do. Load fills the choices
 * from the file and the gradebook with signals blocked, then runs Preview once. Any later change
 * to a choice reruns Preview, which rebuilds plan_ with PlanScoreImport and shows it. The dialog
 * only reads the gradebook; the caller takes Choice, NewGradeName and Plan after OK.
 */
#include "import_scores_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "gradebook.h"
#include "help.h"
#include "import_preview.h"

namespace {

// The text of the "What happens" column for each outcome of a line.
QString MatchText(ScoreMatch match) {
  switch (match) {
    case ScoreMatch::Write:
      return ImportScoresDialog::tr("Written");
    case ScoreMatch::Replace:
      return ImportScoresDialog::tr("Replaces the entry");
    case ScoreMatch::Keep:
      return ImportScoresDialog::tr("Has an entry: kept");
    case ScoreMatch::NotFound:
      return ImportScoresDialog::tr("Not found");
    case ScoreMatch::Ambiguous:
      return ImportScoresDialog::tr("Ambiguous: several students");
    case ScoreMatch::NoScore:
      return ImportScoresDialog::tr("No score");
    case ScoreMatch::NotAScore:
      return ImportScoresDialog::tr("Not a score");
  }
  return {};
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// Defined here, where ImportPreview is a complete type, which std::unique_ptr needs to delete it.
ImportScoresDialog::~ImportScoresDialog() = default;

ImportScoresDialog::ImportScoresDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ImportScoresDialog"));
  setWindowTitle(tr("Import Scores"));
  SetHelpContext(this, HelpContext::ImportScores);

  keyColumnChoice_ = new QComboBox(this);
  keyColumnChoice_->setObjectName(QStringLiteral("KeyColumnChoice"));
  scoreColumnChoice_ = new QComboBox(this);
  scoreColumnChoice_->setObjectName(QStringLiteral("ScoreColumnChoice"));
  gradeChoice_ = new QComboBox(this);
  gradeChoice_->setObjectName(QStringLiteral("GradeChoice"));
  newGradeEdit_ = new QLineEdit(this);
  newGradeEdit_->setObjectName(QStringLiteral("NewGradeEdit"));
  replaceBox_ = new QCheckBox(tr("Replace existing entries"), this);
  replaceBox_->setObjectName(QStringLiteral("ReplaceBox"));

  auto* form = new QFormLayout;
  form->addRow(tr("&Student (ID or name) column:"), keyColumnChoice_);
  form->addRow(tr("S&core column:"), scoreColumnChoice_);
  form->addRow(tr("&Grade:"), gradeChoice_);
  form->addRow(tr("&New grade's name:"), newGradeEdit_);
  form->addRow(QString(), replaceBox_);
  // The form becomes the choices that ImportPreview places above the table.
  preview_ = std::make_unique<ImportPreview>(
      this, form, QStringList{tr("Line"), tr("Student"), tr("Score"), tr("What happens")},
      HelpContext::ImportScores);
  resize(620, 480);

  // Every change to a choice rebuilds the plan and the preview.
  for (QComboBox* choice : {keyColumnChoice_, scoreColumnChoice_, gradeChoice_})
    connect(choice, &QComboBox::currentIndexChanged, this, &ImportScoresDialog::Preview);
  connect(replaceBox_, &QCheckBox::toggled, this, &ImportScoresDialog::Preview);
  connect(newGradeEdit_, &QLineEdit::textChanged, this, &ImportScoresDialog::Preview);
}

void ImportScoresDialog::Load(const Gradebook& book, CsvFile file) {
  book_ = &book;
  file_ = std::move(file);
  // The blockers stop the clearing and refilling below from running Preview on half-built choices;
  // Preview runs once at the end instead.
  const QSignalBlocker blockKey(keyColumnChoice_);
  const QSignalBlocker blockScore(scoreColumnChoice_);
  const QSignalBlocker blockGrade(gradeChoice_);
  const QSignalBlocker blockName(newGradeEdit_);
  const QSignalBlocker blockReplace(replaceBox_);
  keyColumnChoice_->clear();
  scoreColumnChoice_->clear();
  for (const std::string& heading : file_.Header) {
    keyColumnChoice_->addItem(FromUtf8(heading));
    scoreColumnChoice_->addItem(FromUtf8(heading));
  }
  // The second column by default; a file with only one column uses column 0 for both the student
  // and the score.
  scoreColumnChoice_->setCurrentIndex(file_.Header.size() > 1 ? 1 : 0);
  gradeChoice_->clear();
  gradeChoice_->addItem(tr("(a new grade)"));
  for (int grade = 0; grade < book.GradeCount(); ++grade)
    gradeChoice_->addItem(FromUtf8(book.GradeName(grade)));
  // A grade of the score column's heading, if there is one.
  const QString heading = scoreColumnChoice_->currentText();
  // MatchFixedString ignores case. Index 0 is the new-grade entry, so only a match above 0 counts:
  // with "quiz 1" matching grade "Quiz 1" at index 3, index 3 is chosen, and no match (-1) gives
  // 0.
  const int existing = gradeChoice_->findText(heading, Qt::MatchFixedString);
  gradeChoice_->setCurrentIndex(existing > 0 ? existing : 0);
  // The heading fills the new name even when an existing grade is chosen; the box is then disabled
  // by Preview.
  newGradeEdit_->setText(heading);
  replaceBox_->setChecked(false);
  Preview();
}

ScoreImportChoice ImportScoresDialog::Choice() const {
  ScoreImportChoice choice;
  choice.KeyColumn = keyColumnChoice_->currentIndex();
  choice.ScoreColumn = scoreColumnChoice_->currentIndex();
  // Item 0 is "(a new grade)", so a new grade gives -1 and item k gives grade k - 1.
  choice.Grade = gradeChoice_->currentIndex() - 1;
  choice.ReplaceExisting = replaceBox_->isChecked();
  return choice;
}

std::string ImportScoresDialog::NewGradeName() const {
  return newGradeEdit_->text().toStdString();
}

void ImportScoresDialog::Preview() {
  // Does nothing until Load has set the gradebook.
  if (book_ == nullptr) return;
  // The name box is used only for a new grade, and the replace box only for an existing one.
  newGradeEdit_->setEnabled(gradeChoice_->currentIndex() == 0);
  replaceBox_->setEnabled(gradeChoice_->currentIndex() > 0);
  try {
    plan_ = PlanScoreImport(*book_, file_, Choice());
  } catch (const CsvError& error) {
    // A failed plan leaves Plan() empty, so nothing stale is kept for the caller.
    plan_ = ScoreImportPlan();
    preview_->ShowUnreadable(error);
    return;
  }
  std::vector<QStringList> rows;
  for (const ScoreLine& line : plan_.Lines)
    rows.push_back({QString::number(line.Line), FromUtf8(line.Key), FromUtf8(line.Score),
                    MatchText(line.Match)});
  // For example, 10 lines with 7 to write leaves 3 left out.
  const int left = static_cast<int>(plan_.Lines.size()) - plan_.ToWrite();
  preview_->Show(rows,
                 tr("%n score(s) to write", nullptr, plan_.ToWrite()) + QStringLiteral("; ") +
                     tr("%n line(s) left out", nullptr, left) + QStringLiteral("."),
                 plan_.ToWrite() > 0 && (gradeChoice_->currentIndex() > 0 ||
                                         !newGradeEdit_->text().trimmed().isEmpty()));
}
