/*
 * Holds the open gradebook and turns each change into an undo step on a QUndoStack, emitting
 * signals the grid and windows follow. Each mutator first drops out-of-range or unchanged input,
 * then builds a step and passes it to Push, which either pushes it to the history or, while
 * BeginStep/EndStep have a group open, applies it at once as a child of that group. Undo and Redo
 * replay steps and then emit stepReplayed with the step's cell. New and Load replace the whole
 * book, forget the history and emit bookReplaced. The book, history, open group, typing session,
 * charsets and sort-order checks are shared by all these methods.
 */
#include "gradebook_document.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "averages.h"
#include "entries.h"
#include "grade_values.h"
#include "gradebook_check.h"
#include "gradebook_table.h"
#include "name_collation.h"
#include "undo/all_grades_step.h"
#include "undo/edit_cell_step.h"
#include "undo/import_scores_step.h"
#include "undo/insert_step.h"
#include "undo/move_step.h"
#include "undo/options_step.h"
#include "undo/paste_entries_step.h"
#include "undo/paste_students_step.h"
#include "undo/properties_step.h"
#include "undo/remove_step.h"
#include "undo/sort_step.h"
#include "undo/step_group.h"
#include "undo/switch_names_mode_step.h"

namespace {

// IsUntitled compares the shown document name with this translated text, and New and the
// constructor use it as the path.
QString Untitled() {
  return GradebookDocument::tr("Untitled");
}

// The properties a dialog gives back, compared as the file keeps them.
bool SameProperties(const Student& a, const Student& b) {
  // The field sets from StudentFields decide equality, so ApplyProperties pushes no step when a
  // dialog returns what is already stored.
  return StudentFields(a) == StudentFields(b);
}

bool SameGradeSettings(const Grade& a, const Grade& b) {
  return GradeFieldsButName(a) == GradeFieldsButName(b);
}

bool SameProperties(const Grade& a, const Grade& b) {
  return GradeFields(a) == GradeFields(b);
}

// The four-iterator std::equal also requires equal lengths, so tables match only when they have
// the same rows, in order, with the same text and number.
bool SameLetters(const LetterTable& a, const LetterTable& b) {
  const auto& x = a.Entries();
  const auto& y = b.Entries();
  return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
    return p.Text == q.Text && p.Number == q.Number;
  });
}

// What the options dialog's OK would change in the gradebook (not the display,
// which is the program's). Names of grades are edited in the grid only.
bool SameOptions(const GradebookOptions& a, const GradebookOptions& b) {
  // Categories are compared in full, count included. Grades are compared only over the shorter
  // list and without their names: with 5 grades before and 3 after, only the first 3 are checked.
  const bool sameCategories = std::equal(
      a.Categories.begin(), a.Categories.end(), b.Categories.begin(), b.Categories.end(),
      [](const Category& x, const Category& y) {
        return x.Name == y.Name && x.Percent == y.Percent && x.DropLowest == y.DropLowest;
      });
  const size_t grades = std::min(a.Grades.size(), b.Grades.size());
  const bool sameGrades =
      std::equal(a.Grades.begin(), a.Grades.begin() + grades, b.Grades.begin(), SameGradeSettings);
  return sameCategories && sameGrades && a.PointsAreWeights == b.PointsAreWeights &&
         SameLetters(a.LetterToNumber, b.LetterToNumber) &&
         SameLetters(a.NumberToLetter, b.NumberToLetter) && a.ShowLetters == b.ShowLetters &&
         a.Teacher == b.Teacher && a.ClassName == b.ClassName && a.ClassNumber == b.ClassNumber;
}

}  // namespace

// The model reports a mode change through this callback, and the document passes it on as
// namesModeChanged.
GradebookDocument::GradebookDocument(QObject* parent) : QObject(parent) {
  // Opening a file sets the mode from inside the model.
  book_.Categories.OnModeChange = [this] { emit namesModeChanged(book_.EditNamesMode); };
  // Set while the stack is still empty, as QUndoStack requires for an undo limit.
  history_.setUndoLimit(kMostSteps);
  // The history's clean state is the saved state, so leaving it means modified.
  connect(&history_, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit modifiedChanged(!clean); });
  book_.NewGradebook();
  SetFilePath(Untitled());
}

// Clearing the stack during destruction would otherwise emit cleanChanged to receivers that may
// already be gone.
GradebookDocument::~GradebookDocument() {
  // The history clears itself as it goes: nobody is to hear of it.
  history_.disconnect();
}

bool GradebookDocument::IsUntitled() const {
  return documentName_ == Untitled();
}

// resetClean makes the clean state unreachable, so the book stays modified whatever is undone.
// setClean marks the current step as saved.
void GradebookDocument::SetModified(bool modified) {
  if (modified) {
    history_.resetClean();
  } else {
    history_.setClean();
  }
}

// The shown name is the file name up to its first dot: "math.v2.gbk" gives "math", and a name
// without a dot is kept whole.
void GradebookDocument::SetFilePath(const QString& path) {
  filePath_ = path;
  const QString name = QFileInfo(path).fileName();
  const int dot = name.indexOf(QLatin1Char('.'));
  documentName_ = name.left(dot < 0 ? name.size() : dot);
  emit fileNameChanged(documentName_);
}

// ---- Undo ----

void GradebookDocument::Push(UndoStep* step) {
  // Ends the typing session unless this is itself a keystroke step, so only consecutive cell edits
  // share a session.
  EndTypingUnlessTyping(step);
  if (openGroup_) {
    // The step was created with openGroup_ as its parent, so the group owns it. The group's own
    // later redo skips its children because they have already run here.
    step->redo();  // a child of the open group, applied now
  } else {
    history_.push(step);
  }
  emit contentChanged();
}

void GradebookDocument::EndTypingUnlessTyping(const UndoStep* step) {
  // Any other change between two keystrokes ends the typing.
  if (step->id() != EditCellStep::kId) EndTyping();
}

void GradebookDocument::Undo() {
  EndTyping();
  if (!history_.canUndo()) return;
  // The pointer is taken before undo moves the index; after the undo the step is no longer at
  // index − 1.
  const auto* step = static_cast<const UndoStep*>(history_.command(history_.index() - 1));
  history_.undo();
  // Read after the undo: a move's record is back where it came from only then.
  const CellPlace place = step->Place();
  emit contentChanged();
  emit stepReplayed(place.Col, place.Row);
}

void GradebookDocument::Redo() {
  EndTyping();
  if (!history_.canRedo()) return;
  history_.redo();
  emit contentChanged();
  // Read after the redo: some steps learn where they land only then.
  const auto* step = static_cast<const UndoStep*>(history_.command(history_.index() - 1));
  const CellPlace place = step->Place();
  emit stepReplayed(place.Col, place.Row);
}

void GradebookDocument::BeginStep(const QString& name) {
  // Only the outermost BeginStep creates a group, and nested calls just count. Begin, Begin, End,
  // End pushes one group, on the second End.
  if (groupDepth_++ == 0) openGroup_ = new StepGroup(*this, name);
}

void GradebookDocument::EndStep() {
  // An EndStep without a matching BeginStep is ignored.
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  UndoStep* group = openGroup_;
  openGroup_ = nullptr;
  // A group to which no step was pushed leaves the history untouched.
  if (group->childCount() == 0) {
    delete group;
    return;
  }
  // Typing before or inside the group must not merge with keystrokes that come after it.
  EndTyping();
  history_.push(group);  // its first redo does nothing: the children ran
}

void GradebookDocument::ForgetHistory() {
  EndTyping();
  // A fresh history starts unmodified. SetPassword later breaks that clean state with resetClean.
  history_.clear();
  // An empty history keeps an unreachable saved state (the password's).
  history_.setClean();
}

// ---- The whole gradebook ----

void GradebookDocument::SetFileCharset(const FileCharset& charset) {
  // chosenCharset_ is the user's choice; charset_ is the one the open gradebook is read and shown
  // in.
  chosenCharset_ = charset;
  SetGradebookCharset(charset);
}

void GradebookDocument::SetGradebookCharset(const FileCharset& charset) {
  if (charset_ == charset) return;
  charset_ = charset;
  emit charsetChanged();
}

FileCharset GradebookDocument::SingleByteCharset() const {
  // A UTF-8 gradebook falls back to the single-byte set of the user's chosen charset; otherwise
  // its own charset is used.
  return charset_.IsUtf8() ? chosenCharset_.SingleByteSet() : charset_;
}

void GradebookDocument::New() {
  // The history is cleared before the book is replaced, so no step refers to records of the old
  // book.
  ForgetHistory();
  book_.NewGradebook();
  SetGradebookCharset(chosenCharset_);
  emit bookReplaced();
  emit showLettersChanged(book_.ShowLetters);
  SetFilePath(Untitled());
}

LoadResult GradebookDocument::Load(std::string_view data, const PasswordPrompt& prompt,
                                   const EncryptedPasswordPrompt& askEncrypted) {
  FileCharset readIn;
  // ReadGradebook reads straight into book_. readIn receives the charset the file was found to
  // use.
  const LoadResult result =
      ReadGradebook(book_, data, prompt, chosenCharset_, &readIn, askEncrypted);
  if (result != LoadResult::Loaded) return result;
  SetGradebookCharset(readIn);
  // The steps belong to the gradebook read over.
  ForgetHistory();
  ::RefreshAverages(book_);
  emit bookReplaced();
  emit showLettersChanged(book_.ShowLetters);
  // A file kept in the user's order shows the "user input" check for that axis; otherwise no order
  // is checked.
  SetSortOrders(book_.StudentsInUserOrder ? std::optional(StudentOrder::UserInput) : std::nullopt,
                book_.GradesInUserOrder ? std::optional(GradeOrder::UserInput) : std::nullopt);
  return result;
}

LoadResult GradebookDocument::LoadRecovered(std::string_view data, const PasswordPrompt& prompt,
                                            const QString& originalPath,
                                            const std::string& charsetName,
                                            const EncryptedPasswordPrompt& askEncrypted) {
  // After a normal load, the path and charset of the recovered file are put back, and the book is
  // marked modified so it must be saved again.
  const LoadResult result = Load(data, prompt, askEncrypted);
  if (result != LoadResult::Loaded) return result;
  SetFilePath(originalPath.isEmpty() ? Untitled() : originalPath);
  // A charset name that FromName does not recognise leaves the charset detected while reading.
  if (const std::optional<FileCharset> savedIn = FileCharset::FromName(charsetName))
    SetGradebookCharset(*savedIn);
  SetModified(true);
  return result;
}

// ---- Cells ----

CellTable* GradebookDocument::GridTable() {
  // The grid reads the book's own table through this pointer; nothing is copied.
  return &TableOf(book_);
}

void GradebookDocument::SetCellText(int col, int row, const std::string& text) {
  // A cell outside the table, or text equal to what the cell already holds, pushes no step.
  if (col < 0 || row < 0 || col >= book_.PlaceCount(Axis::Grades) ||
      row >= book_.PlaceCount(Axis::Students))
    return;
  const std::string& before = book_.CellText(col, row);
  if (before == text) return;
  // The step carries typingSession_, which Push keeps alive only across consecutive cell edits.
  Push(new EditCellStep(*this, col, row, before, text, typingSession_, openGroup_));
}

void GradebookDocument::StoreStrayEditorText(int col, int row, const std::string& text) {
  // Written straight into the book: no step, no signal, nothing to undo.
  book_.SetCellText(col, row, text);
}

void GradebookDocument::TidyTrailingCells() {
  bool changed = false;
  // Looks only at the last place of each axis, so each call adds or removes at most one row and
  // one column.
  for (const Axis axis : {Axis::Grades, Axis::Students}) {
    const int last = book_.PlaceCount(axis) - 1;
    const bool blank = IsBlank(book_.NameAt(axis, last));
    const bool record = book_.HasRecordAt(axis, last);
    if (book_.EditNamesMode && (!blank || record)) {
      // The trailing blank row and column never carry a record: a last
      // student or grade, even one whose name was blanked, gets a blank one
      // after it.
      book_.SetPlaceCount(axis, last + 2);
      changed = true;
    } else if (!book_.EditNamesMode && blank && !record) {
      // Only the blank trailing row and column go: a last student or grade
      // whose name was blanked stays in view with its entries and record.
      book_.SetPlaceCount(axis, last);
      changed = true;
    }
  }
  // One tableReset covers both axes.
  if (changed) emit tableReset();
}

// ---- Students and grades ----

void GradebookDocument::InsertStudent(int row, const Student& values) {
  TableLine line;
  // The step takes ownership of the line and its copied record; the name travels separately
  // because the table holds names apart from records.
  line.StudentRecord = std::make_unique<Student>();
  CopyStudent(*line.StudentRecord, values);
  Push(new InsertStep(*this, Axis::Students, row, values.Name, std::move(line), openGroup_));
}

void GradebookDocument::InsertGrade(int col, const Grade& values) {
  TableLine line;
  // NewGrade builds the record in the book; CopyGrade then overwrites it with the dialog's values.
  line.GradeRecord = book_.NewGrade();
  CopyGrade(*line.GradeRecord, values);
  Push(new InsertStep(*this, Axis::Grades, col, values.Name, std::move(line), openGroup_));
}

template <typename Record>
void GradebookDocument::ApplyProperties(int place, const Record& values) {
  // The axis is chosen at compile time from the record type; only Student and Grade are used.
  constexpr Axis axis = std::is_same_v<Record, Student> ? Axis::Students : Axis::Grades;
  const Record* record = nullptr;
  if constexpr (axis == Axis::Students) {
    record = book_.StudentOf(place);
  } else {
    record = book_.GradeOf(place);
  }
  // A place without a record, such as the trailing blank row, takes no properties.
  if (!record) return;
  Record before = *record;
  // The name shown at the place is what the dialog edited, so that is the one compared and kept
  // for undo.
  before.Name = book_.NameAt(axis, place);
  if (SameProperties(before, values)) return;
  Push(new PropertiesStep<Record>(*this, place, before, values, openGroup_));
}

void GradebookDocument::ApplyStudentProperties(int row, const Student& values) {
  ApplyProperties(row, values);
}

void GradebookDocument::ApplyGradeProperties(int col, const Grade& values) {
  ApplyProperties(col, values);
}

void GradebookDocument::ApplyAllGrades(const AllGradesValues& values) {
  const AllGradesValues before{book_.Settings.DefaultPoints, book_.Settings.DefaultWeight,
                               book_.Settings.OmitZeros, book_.PointsAreWeights};
  // Only a change of PointsAreWeights becomes an undo step; that step carries all four values.
  if (before.PointsAreWeights != values.PointsAreWeights) {
    Push(new AllGradesStep(*this, before, values, openGroup_));
    return;
  }
  // The defaults and omit zeros are program settings, not the file's: no
  // step, and nothing to save.
  if (before.DefaultPoints == values.DefaultPoints &&
      before.DefaultWeight == values.DefaultWeight && before.OmitZeros == values.OmitZeros)
    return;
  // Written directly, with averages recomputed. Neither contentChanged nor the modified flag
  // follows.
  book_.Settings.DefaultPoints = values.DefaultPoints;
  book_.Settings.DefaultWeight = values.DefaultWeight;
  book_.Settings.OmitZeros = values.OmitZeros;
  RefreshAverages();
}

void GradebookDocument::ApplyOptions(const GradebookOptions& values) {
  GradebookOptions before = Options();
  if (SameOptions(before, values)) return;
  Push(new OptionsStep(*this, std::move(before), values, openGroup_));
}

GradebookOptions GradebookDocument::Options() const {
  GradebookOptions values;
  for (int i = 0; i < book_.Categories.Count(); ++i)
    values.Categories.push_back(book_.Categories.Item(i));
  for (int i = 0; i < book_.GradeCount(); ++i) {
    Grade grade;
    // A grade place without a stored record gives a default Grade, still under its shown name.
    if (const Grade* stored = book_.GradeAt(i)) CopyGrade(grade, *stored);
    grade.Name = book_.GradeName(i);
    values.Grades.push_back(grade);
  }
  values.PointsAreWeights = book_.PointsAreWeights;
  values.LetterToNumber = book_.LetterToNumber;
  values.NumberToLetter = book_.NumberToLetter;
  values.ShowLetters = book_.ShowLetters;
  values.Teacher = book_.Teacher;
  values.ClassName = book_.ClassName;
  values.ClassNumber = book_.ClassNumber;
  return values;
}

void GradebookDocument::RemoveStudent(int row) {
  // Name and average places, and places past the end, are ignored.
  if (!Gradebook::IsRecordPlace(row) || row >= book_.PlaceCount(Axis::Students)) return;
  Push(new RemoveStep(*this, Axis::Students, row, openGroup_));
}

void GradebookDocument::RemoveGrade(int col) {
  if (!Gradebook::IsRecordPlace(col) || col >= book_.PlaceCount(Axis::Grades)) return;
  Push(new RemoveStep(*this, Axis::Grades, col, openGroup_));
}

void GradebookDocument::MoveStudent(int from, int to) {
  const int rows = book_.PlaceCount(Axis::Students);
  // A move onto its own place, or one involving a non-record or out-of-range place, pushes
  // nothing.
  if (!Gradebook::IsRecordPlace(from) || !Gradebook::IsRecordPlace(to) || from >= rows ||
      to >= rows || from == to)
    return;
  Push(new MoveStep(*this, Axis::Students, from, to, openGroup_));
}

void GradebookDocument::MoveGrade(int from, int to) {
  const int cols = book_.PlaceCount(Axis::Grades);
  if (!Gradebook::IsRecordPlace(from) || !Gradebook::IsRecordPlace(to) || from >= cols ||
      to >= cols || from == to)
    return;
  Push(new MoveStep(*this, Axis::Grades, from, to, openGroup_));
}

// ---- Order ----

namespace {

std::vector<int> SortedAlong(const Gradebook& book, StudentOrder order) {
  // Students are compared with locale collation; grades are sorted without it.
  return SortedStudents(book, order, LocaleNameCompare());
}

std::vector<int> SortedAlong(const Gradebook& book, GradeOrder order) {
  return SortedGrades(book, order);
}

}  // namespace

void GradebookDocument::Sort(StudentOrder order) {
  SortAlong(Axis::Students, order);
}

void GradebookDocument::Sort(GradeOrder order) {
  SortAlong(Axis::Grades, order);
}

template <typename Order>
void GradebookDocument::SortAlong(Axis axis, Order order) {
  SortChange change;
  change.InUserOrderBefore = book_.InUserOrder(axis);
  change.InUserOrderAfter = order == Order::UserInput;
  std::vector<int32_t> placesBefore = book_.UserOrders(axis);
  // Leaving the user's order records it; the sort reads the records after.
  book_.SetInUserOrder(axis, change.InUserOrderAfter);
  if (placesBefore != book_.UserOrders(axis)) change.PlacesBefore = std::move(placesBefore);
  change.Order = SortedAlong(book_, order);
  change.ChecksBefore = {studentSortOrder_, gradeSortOrder_};
  change.ChecksAfter = change.ChecksBefore;
  if constexpr (std::is_same_v<Order, StudentOrder>) {
    change.ChecksAfter.Students = order;
  } else {
    change.ChecksAfter.Grades = order;
  }
  // With nothing to undo, only the menu's sort checks are updated.
  if (change.Changed()) {
    Push(new SortStep(*this, axis, std::move(change), openGroup_));
  } else {
    SetSortOrders(change.ChecksAfter.Students, change.ChecksAfter.Grades);
  }
}

void GradebookDocument::SetSortOrders(std::optional<StudentOrder> students,
                                      std::optional<GradeOrder> grades) {
  // Emits only when either check actually changes.
  if (students == studentSortOrder_ && grades == gradeSortOrder_) return;
  studentSortOrder_ = students;
  gradeSortOrder_ = grades;
  emit sortOrderChanged();
}

// ---- Pasting ----

void GradebookDocument::PasteEntries(std::vector<EntryWrite> writes) {
  // Out-of-range writes and writes equal to the entry's current text are dropped; if none remain,
  // no step is pushed.
  std::erase_if(writes, [this](const EntryWrite& write) {
    return write.Student < 0 || write.Student >= book_.StudentCount() || write.Grade < 0 ||
           write.Grade >= book_.GradeCount() ||
           book_.EntryText(write.Student, write.Grade) == write.Text;
  });
  if (!writes.empty()) Push(new PasteEntriesStep(*this, std::move(writes), openGroup_));
}

PasteResult GradebookDocument::PasteStudents(const std::vector<Student>& records,
                                             const AveragesColumnTexts* averages) {
  // ::PasteStudents changes the book before the step is built, and the step is given that result.
  // A result with no change pushes no step.
  const PasteResult result = ::PasteStudents(book_, records, averages);
  if (result.Changed())
    Push(new PasteStudentsStep(*this, result, PasteStudentsStep::tr("Paste Students"), openGroup_));
  return result;
}

PasteResult GradebookDocument::ImportStudents(const std::vector<Student>& records) {
  // The same as pasting without an averages column, under the step name "Import Students".
  const PasteResult result = ::PasteStudents(book_, records, nullptr);
  if (result.Changed())
    Push(
        new PasteStudentsStep(*this, result, PasteStudentsStep::tr("Import Students"), openGroup_));
  return result;
}

// ---- Importing ----

ScoreImportResult GradebookDocument::ImportScores(const ScoreImportPlan& plan,
                                                  const ScoreImportChoice& choice,
                                                  const std::string& newGradeName) {
  // The import is applied to the book first; the step records its result, and only a changed
  // result is pushed.
  ScoreImportResult result = ::ImportScores(book_, plan, choice, newGradeName);
  if (result.Changed()) Push(new ImportScoresStep(*this, result, openGroup_));
  return result;
}

// ---- Document values ----

void GradebookDocument::SwitchNamesMode(bool edit) {
  // Asking for the current mode pushes nothing.
  if (edit == book_.EditNamesMode) return;
  Push(new SwitchNamesModeStep(*this, edit, openGroup_));
}

void GradebookDocument::SetShowLetters(bool on) {
  // A display choice: no undo step is pushed, but the averages are recomputed and listeners are
  // told.
  book_.ShowLetters = on;
  RefreshAverages();
  emit showLettersChanged(on);
}

void GradebookDocument::SetModelSettings(const ModelSettings& settings) {
  book_.Settings = settings;
}

void GradebookDocument::StartWith(LetterTable letterToNumber, LetterTable numberToLetter) {
  book_.LetterToNumber = std::move(letterToNumber);
  book_.NumberToLetter = std::move(numberToLetter);
  book_.Teacher.clear();
}

void GradebookDocument::RefreshShortLabels() {
  book_.AbbreviateStudents();
  book_.AbbreviateGrades();
}

void GradebookDocument::SetPassword(const std::string& password) {
  // Setting the first password also sets the protection to Encrypted; later passwords keep the
  // chosen kind.
  if (book_.Password.empty()) book_.Protection = PasswordKind::Encrypted;
  book_.Password = password;
  // resetClean means no undo reaches a saved state without this password.
  SetModified(true);
  emit contentChanged();
}

void GradebookDocument::SetPasswordKind(PasswordKind kind) {
  book_.Protection = kind;
}

void GradebookDocument::RepairCategoryIndices() {
  ::RepairCategoryIndices(book_);
}

void GradebookDocument::RefreshAverages() {
  ::RefreshAverages(book_);
  // -1, -1 names no single cell, so listeners treat every average as changed.
  emit averagesChanged(-1, -1);
}

void GradebookDocument::ResetTable() {
  emit tableReset();
}
