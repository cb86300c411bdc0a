/*
 * Lets the user pick which CSV columns hold a student's name and ID, and shows line by line what a
 * roster import would do, without changing the gradebook. Load stores the gradebook pointer and
 * the file, refills both column choosers with their signals blocked, picks starting columns and
 * then runs Preview once. After that, every change of either chooser runs Preview again. Preview
 * rebuilds plan_ from PlanRosterImport, so Plan() always matches the latest column choice. It then
 * hands rows, a summary and a flag to the ImportPreview; the flag is true when anything would be
 * added or filled.
 */
#include "import_students_dialog.h"

#include <QComboBox>
#include <QFormLayout>

#include <algorithm>
#include <vector>

#include "entries.h"
#include "gradebook.h"
#include "help.h"
#include "import_preview.h"
#include "paste_students.h"

ImportStudentsDialog::~ImportStudentsDialog() = default;

ImportStudentsDialog::ImportStudentsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ImportStudentsDialog"));
  setWindowTitle(tr("Import Students"));
  SetHelpContext(this, HelpContext::ImportStudents);

  nameColumnChoice_ = new QComboBox(this);
  nameColumnChoice_->setObjectName(QStringLiteral("NameColumnChoice"));
  idColumnChoice_ = new QComboBox(this);
  idColumnChoice_->setObjectName(QStringLiteral("IdColumnChoice"));
  auto* form = new QFormLayout;
  form->addRow(tr("&Name column:"), nameColumnChoice_);
  form->addRow(tr("&ID column:"), idColumnChoice_);
  preview_ = std::make_unique<ImportPreview>(
      this, form, QStringList{tr("Line"), tr("Name"), tr("ID"), tr("What happens")},
      HelpContext::ImportStudents);
  resize(560, 440);

  // Both choosers rerun Preview on any index change. Preview returns at once until Load has set
  // book_.
  for (QComboBox* choice : {nameColumnChoice_, idColumnChoice_})
    connect(choice, &QComboBox::currentIndexChanged, this, &ImportStudentsDialog::Preview);
}

void ImportStudentsDialog::Load(const Gradebook& book, CsvFile file) {
  book_ = &book;
  file_ = std::move(file);
  // Blocked so that clearing and refilling the choosers does not run Preview against half-filled
  // lists. Preview is called once at the end instead.
  const QSignalBlocker blockName(nameColumnChoice_);
  const QSignalBlocker blockId(idColumnChoice_);
  nameColumnChoice_->clear();
  idColumnChoice_->clear();
  // Index 0 of the ID chooser is "(none)", so chooser index i stands for header column i-1.
  // Preview subtracts 1, which gives -1 for none.
  idColumnChoice_->addItem(tr("(none)"));
  int idColumn = 0;
  for (const std::string& heading : file_.Header) {
    const QString text = QString::fromStdString(heading);
    nameColumnChoice_->addItem(text);
    idColumnChoice_->addItem(text);
    // The first heading whose NormalizeKey form contains "ID" is chosen, and count()-1 is its
    // chooser index. For example, headers {Name, Student ID} give idColumn 2. Later matches are
    // ignored because idColumn is no longer 0.
    if (idColumn == 0 && NormalizeKey(heading).find("ID") != std::string::npos)
      idColumn = idColumnChoice_->count() - 1;
  }
  idColumnChoice_->setCurrentIndex(idColumn);
  // If the ID sits in header column 0 (chooser index 1), the name chooser moves to column 1 when
  // the file has one. Otherwise the name chooser stays on column 0, the first item added after
  // clearing.
  if (idColumn == 1 && file_.Header.size() > 1) nameColumnChoice_->setCurrentIndex(1);
  Preview();
}

void ImportStudentsDialog::Preview() {
  // No plan can be made before Load has supplied the gradebook.
  if (book_ == nullptr) return;
  RosterChoice choice;
  choice.NameColumn = nameColumnChoice_->currentIndex();
  // Shifts past the "(none)" entry, so -1 means the file has no ID column.
  choice.IdColumn = idColumnChoice_->currentIndex() - 1;
  try {
    plan_ = PlanRosterImport(*book_, file_, choice);
  } catch (const CsvError& error) {
    plan_ = RosterPlan();
    preview_->ShowUnreadable(error);
    return;
  }
  // The lines as Paste will take them.
  const std::vector<PasteMatch> matches = MatchPastedStudents(*book_, plan_.Records);
  struct Shown {
    int Line;
    QString Name;
    QString Id;
    bool New;
    bool FillsId = false;
  };
  std::vector<Shown> shown;
  int added = 0;
  int filled = 0;
  // Each planned record is counted as new or as filling an existing student's ID; these counts
  // feed the summary and the flag passed to Show.
  for (size_t k = 0; k < plan_.Records.size(); ++k) {
    const Student& record = plan_.Records[k];
    const bool isNew = matches[k].IsNew();
    added += isNew ? 1 : 0;
    filled += matches[k].FillsId ? 1 : 0;
    shown.push_back({plan_.Lines[k], QString::fromStdString(record.Name),
                     QString::fromStdString(record.ID), isNew, matches[k].FillsId});
  }
  // Lines listed in plan_.KnownLines are added from the file's own records, matched by line
  // number. They are marked neither new nor filling an ID.
  for (const CsvRecord& record : file_.Records)
    for (const int line : plan_.KnownLines)
      if (record.Line == line)
        shown.push_back({line, QString::fromStdString(record.Fields[choice.NameColumn]),
                         QString::fromStdString(record.Fields[choice.IdColumn]), false});
  // Sorting by line number merges the planned and the known lines back into file order.
  std::sort(shown.begin(), shown.end(),
            [](const Shown& a, const Shown& b) { return a.Line < b.Line; });
  std::vector<QStringList> rows;
  // New takes precedence over FillsId; a line with neither is reported as already in the
  // gradebook.
  for (const Shown& line : shown)
    rows.push_back({QString::number(line.Line), line.Name, line.Id,
                    line.New       ? tr("New student")
                    : line.FillsId ? tr("Already in the gradebook, takes the ID")
                                   : tr("Already in the gradebook")});
  QString summary = tr("New students: %1.").arg(added);
  // The sentence about IDs appears only when at least one existing student would take an ID.
  if (filled > 0)
    summary += QLatin1Char(' ') + tr("IDs given to students already there: %1.").arg(filled);
  preview_->Show(rows, summary, added > 0 || filled > 0);
}
