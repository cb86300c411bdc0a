/*
 * Connects the copy and paste actions to the document and grid. Copy builds a QMimeData that holds
 * the student block twice, in UTF-8 and in the document's single-byte character set, plus plain
 * text. Paste tries the private MIME types in a fixed order before treating plain text as a class
 * list. Copying and pasting entries work on tab-separated text through the grid's selection and
 * PlanEntryPaste. Each paste of entries or students reports through the reported signal for the
 * status bar.
 */
#include "clipboard_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>

#include <memory>

#include "clipboard_students.h"
#include "clipboard_text.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "message_box.h"
#include "paste_entries.h"
#include "string_grid.h"

ClipboardCommands::ClipboardCommands(GradebookDocument& document, GradeGridController& grid,
                                     const MainActions& actions, QWidget* parent)
    : QObject(parent), document_(document), grid_(grid), parent_(parent) {
  setObjectName(QStringLiteral("ClipboardCommands"));
  connect(actions.CopyStudents, &QAction::triggered, this,
          [this] { OnCopy(ClipboardFormat::Students); });
  connect(actions.CopyAverages, &QAction::triggered, this,
          [this] { OnCopy(ClipboardFormat::Averages); });
  connect(actions.Paste, &QAction::triggered, this, &ClipboardCommands::OnPaste);
  connect(actions.CopyEntries, &QAction::triggered, this, &ClipboardCommands::OnCopyEntries);
  connect(actions.PasteEntries, &QAction::triggered, this, &ClipboardCommands::OnPasteEntries);
  for (QAction* action : {actions.CopyStudents, actions.CopyAverages, actions.CopyEntries,
                          actions.Paste, actions.PasteEntries})
    action->setEnabled(true);
}

QString ClipboardCommands::MimeType(ClipboardFormat format, bool utf8) {
  const QString type = format == ClipboardFormat::Students
                           ? QStringLiteral("application/x-quillmark-student")
                           : QStringLiteral("application/x-quillmark-average");
  // Example: Students with utf8 gives "application/x-quillmark-student-utf8"; without it, the name
  // lacks the "-utf8" ending.
  return utf8 ? type + QStringLiteral("-utf8") : type;
}

QMimeData* ClipboardCommands::MakeMimeData(ClipboardFormat format) const {
  const Gradebook& book = document_.Book();
  // Returning null lets OnCopy leave the clipboard as it is when the class is empty.
  if (book.StudentCount() == 0) return nullptr;
  const bool averages = format == ClipboardFormat::Averages;
  // Held by unique_ptr while the blocks are written, then released to the caller, who owns it
  // until the clipboard takes it in setMimeData.
  auto data = std::make_unique<QMimeData>();
  data->setData(MimeType(format, true),
                QByteArray::fromStdString(WriteStudentBlock(book, averages, FileCharset::Utf8())));
  data->setData(MimeType(format), QByteArray::fromStdString(WriteStudentBlock(
                                      book, averages, document_.SingleByteCharset())));
  data->setText(QString::fromStdString(StudentsAsText(book, averages)));
  return data.release();
}

void ClipboardCommands::OnCopy(ClipboardFormat format) {
  const int count = document_.Book().StudentCount();
  // The block counts its students in 16 bits: a larger class would arrive
  // cut off at the other end.
  if (count > kMaxClipboardStudents) {
    ShowError(tr("This gradebook has %1 students; at most %2 can be copied at once. "
                 "Nothing was copied.")
                  .arg(count)
                  .arg(kMaxClipboardStudents),
              parent_);
    return;
  }
  // With no student the clipboard keeps what it holds.
  if (QMimeData* data = MakeMimeData(format)) QGuiApplication::clipboard()->setMimeData(data);
}

void ClipboardCommands::OnPaste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return;
  // The gradebook's own blocks are always students; other text goes into a
  // cell being edited.
  bool block = false;
  for (const ClipboardFormat format : {ClipboardFormat::Students, ClipboardFormat::Averages})
    for (const bool utf8 : {false, true}) block = block || data->hasFormat(MimeType(format, utf8));
  // Only an open editor with no block takes the paste. A block goes to Paste even during an edit,
  // and Paste commits the cell first.
  if (QLineEdit* editor = grid_.OpenEditor(); editor && !block) {
    editor->paste();
    return;
  }
  Paste(*data);
}

void ClipboardCommands::OnCopyEntries() {
  if (QLineEdit* editor = grid_.OpenEditor()) {
    editor->copy();
    return;
  }
  // With no editor open, the selected cells' text replaces the clipboard's text.
  QGuiApplication::clipboard()->setText(grid_.Grid().SelectionText());
}

void ClipboardCommands::OnPasteEntries() {
  PasteEntries(QGuiApplication::clipboard()->text());
}

void ClipboardCommands::PasteEntries(const QString& text) {
  const TextBlock block = ReadTextBlock(text.toStdString());
  // Empty or unreadable text pastes nothing and leaves the open edit uncommitted.
  if (block.empty()) return;
  grid_.CommitCurrentCell();
  // The paste starts at the current cell; PlanEntryPaste decides which cells can be written and
  // counts the rest as skipped.
  const int student = GradeGridController::StudentOfRow(grid_.CurrentRow());
  const int grade = GradeGridController::GradeOfColumn(grid_.CurrentCol());
  EntryPastePlan plan = PlanEntryPaste(document_.Book(), student, grade, block);
  // Counted before the writes are moved into the document.
  const int pasted = static_cast<int>(plan.Writes.size());
  document_.PasteEntries(std::move(plan.Writes));

  // Example: 5 writes with 2 cells beyond the last student give "5 entries pasted, 2 skipped (past
  // the last student or grade)".
  QString report = pasted == 1 ? tr("1 entry pasted") : tr("%1 entries pasted").arg(pasted);
  if (plan.Skipped() > 0) {
    QStringList reasons;
    for (const std::string& name : plan.CurvedGrades)
      reasons << tr("curved grade \"%1\"").arg(QString::fromStdString(name));
    if (plan.SkippedNames > 0) reasons << tr("names");
    if (plan.SkippedAverages > 0) reasons << tr("averages");
    if (plan.SkippedBeyond > 0) reasons << tr("past the last student or grade");
    report += tr(", %1 skipped (%2)").arg(plan.Skipped()).arg(reasons.join(QStringLiteral(", ")));
  }
  emit reported(report);
  // The status bar always gets the report; a message box appears only when something was skipped.
  if (plan.Skipped() > 0) ShowInformation(report, parent_);
}

void ClipboardCommands::Paste(const QMimeData& data) {
  // The first format held, in this order, and the set its block is in.
  struct Offered {
    ClipboardFormat Format;
    bool Utf8;
  };
  // The order sets the preference. A clipboard holding both students and averages pastes as
  // students, and UTF-8 comes before the single-byte set, which may not keep every name.
  constexpr Offered kPreferred[] = {{ClipboardFormat::Students, true},
                                    {ClipboardFormat::Students, false},
                                    {ClipboardFormat::Averages, true},
                                    {ClipboardFormat::Averages, false}};
  for (const Offered& offered : kPreferred) {
    const QString type = MimeType(offered.Format, offered.Utf8);
    if (!data.hasFormat(type)) continue;
    // The cell is committed only once a block is certain to be pasted.
    grid_.CommitCurrentCell();
    const bool withAverages = offered.Format == ClipboardFormat::Averages;
    const StudentBlock block =
        ReadStudentBlock(data.data(type).toStdString(),
                         offered.Utf8 ? FileCharset::Utf8() : document_.SingleByteCharset());
    // Names for the averages column the paste may add; they are passed to PasteStudents only when
    // the block carries averages.
    const AveragesColumnTexts column{tr("Averages").toStdString(),
                                     tr("Pasted Averages").toStdString()};
    // The records before a cut stay, marked modified like any other paste.
    ReportPastedStudents(document_.PasteStudents(block.Students, withAverages ? &column : nullptr));
    // A block cut short still pastes the students read before the cut, then reports the read
    // error.
    if (block.CutShort) ShowError(tr("File Read Error"), parent_);
    // Only the first format found is pasted.
    return;
  }
  if (data.hasText()) {
    const std::vector<Student> list = StudentsFromText(data.text().toStdString());
    // Text that yields no students leaves the gradebook and the open edit untouched.
    if (list.empty()) return;
    grid_.CommitCurrentCell();
    ReportPastedStudents(document_.PasteStudents(list, nullptr));
  }
}

void ClipboardCommands::ReportPastedStudents(const PasteResult& result) {
  emit reported(tr("Students pasted: %1 matched, %2 added")
                    .arg(result.MatchedStudents)
                    .arg(result.AddedStudents));
}
