#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gradebook.h"
#include "gradebook_file.h"
#include "paste_entries.h"
#include "paste_students.h"
#include "score_import.h"
#include "sort_order.h"
#include "text_encoding.h"

struct AllGradesValues;
class CellTable;
class UndoStep;

// The open gradebook: the one owner of the `Gradebook`, its file path and its
// modified state for the whole run. Every change goes through a mutator that
// makes the change, recomputes what it must and then tells the listeners what
// changed; no listener changes the gradebook behind its back.
//
// Every mutator that changes what the file keeps is one step of the undo
// history (a small class in app/undo/ that stores only what it changed); the
// gradebook is modified exactly when the history stands away from the state
// last saved. New and Open start an empty history; the password is kept out
// of it (a change of it stays modified until saved).
//
// Places are the table's own rows and columns, as the grid shows them: a
// student's row (Gradebook::StudentRow), a grade's column
// (Gradebook::GradeColumn).
class GradebookDocument : public QObject {
  Q_OBJECT

 public:
  explicit GradebookDocument(QObject* parent = nullptr);
  ~GradebookDocument() override;

  const Gradebook& Book() const { return book_; }
  // The table the grid shows cell for cell. The grid stores no edit of its
  // own (the document stores what is typed), so it only reads it.
  CellTable* GridTable();

  // Full path of the gradebook file, or "Untitled" for one never saved.
  const QString& FilePath() const { return filePath_; }
  // The file name without folder, cut before its first "."; shown in the title.
  const QString& DocumentName() const { return documentName_; }
  bool IsUntitled() const;
  bool IsModified() const { return !history_.isClean(); }
  // False: the gradebook was saved (the history's state now is the saved
  // one). True: changed outside the history; modified until the next save.
  void SetModified(bool modified);
  void SetFilePath(const QString& path);
  // The character set the open gradebook is saved in: the one its file was
  // read in (UTF-8 when every text of it is), else the one chosen.
  const FileCharset& Charset() const { return charset_; }
  // The "File Character Set" setting (Windows-1252 until told): new
  // gradebooks are saved in it, and files that are not UTF-8 read in it.
  const FileCharset& ChosenCharset() const { return chosenCharset_; }
  // The setting; the open gradebook takes it too (the teacher chose it).
  void SetFileCharset(const FileCharset& charset);
  // The set the open gradebook is saved in from now on (Save As, or "Save in
  // UTF-8 instead"); the setting stays.
  void SetGradebookCharset(const FileCharset& charset);
  // The set of the clipboard block that older copies of the program read:
  // the gradebook's, or the chosen single-byte set when that is UTF-8.
  FileCharset SingleByteCharset() const;

  // The "School Name" setting: the school every report names. A setting of
  // the program, not of the file.
  const QString& SchoolName() const { return schoolName_; }
  void SetSchoolName(const QString& name) { schoolName_ = name; }

  // ---- Undo ----

  // The steps, read-only: their names and whether one can be undone or redone.
  const QUndoStack& History() const { return history_; }
  static constexpr int kMostSteps = 1000;
  void Undo();
  void Redo();
  // Ends the typing in the current cell: the next keystroke, in this cell or
  // another, starts a new step. Called when a cell is left.
  void EndTyping() { ++typingSession_; }
  // Several mutators as one step named `name` (a dialog's OK): everything
  // between BeginStep and EndStep is undone and redone together; no step is
  // left when nothing changed.
  void BeginStep(const QString& name);
  void EndStep();

  // ---- The whole gradebook ----

  // An empty gradebook in Edit Names mode, untitled and unmodified.
  void New();
  // Reads a gradebook file's bytes into the open gradebook: as UTF-8 when
  // every text is, else in ChosenCharset(); Charset() becomes the set read
  // in. Only a whole
  // read replaces it (then unmodified; the caller sets the path); a read
  // error throws and leaves everything as it was, like the other results.
  // An encrypted file asks through `askEncrypted` (see ReadGradebook).
  LoadResult Load(std::string_view data, const PasswordPrompt& prompt,
                  const EncryptedPasswordPrompt& askEncrypted = {});
  // Reads a recovery copy's gradebook as Load does, then gives it the path of
  // the teacher's file it came from (empty: untitled) and marks it modified,
  // so that Save writes that file, in the set it was to be saved in
  // (`charsetName`; the copy itself is read as any file is).
  LoadResult LoadRecovered(std::string_view data, const PasswordPrompt& prompt,
                           const QString& originalPath, const std::string& charsetName,
                           const EncryptedPasswordPrompt& askEncrypted = {});

  // ---- Cells ----

  // The text of a name or entry cell, as typed. A name typed into the
  // trailing blank row or column of Edit Names mode adds a student or grade
  // at once; an entry recomputes its student, its grade and both means.
  // Keystrokes in one cell merge into one step until EndTyping.
  void SetCellText(int col, int row, const std::string& text);
  // A text the grid's editor reports for a cell it no longer stands on (its
  // selection moved under it): stored as the grid itself would store it,
  // outside the history, with nothing recomputed.
  void StoreStrayEditorText(int col, int row, const std::string& text);
  // Keeps the trailing blank row and column that Edit Names mode needs, or
  // takes them away in Move Names mode (only those without a record). The
  // file keeps neither, so this is no step.
  void TidyTrailingCells();

  // ---- Students and grades ----

  // A new student (its name in `values.Name`) at `row`; the rows from there
  // down shift by one. Likewise a new grade at `col`.
  void InsertStudent(int row, const Student& values);
  void InsertGrade(int col, const Grade& values);
  // The properties of the student at `row` (its name too), or of the grade
  // at `col`; the averages follow a grade's new values at once.
  void ApplyStudentProperties(int row, const Student& values);
  void ApplyGradeProperties(int col, const Grade& values);
  // The values for all grades: the defaults of new grades, omit zeros, and
  // whether points are weights. Only the last is the file's: a step when it
  // changes (taking the others along), else no step.
  void ApplyAllGrades(const AllGradesValues& values);
  // What the options dialog gives back after OK: both letter tables, letter
  // averages, points as weights, the description, the categories and the
  // settings of every grade (their names stay). Every average follows, and a
  // grade whose curve was switched is announced.
  void ApplyOptions(const GradebookOptions& values);
  // What of the options the gradebook itself keeps, as ApplyOptions takes it:
  // categories, every grade with its name, points as weights, the letter
  // tables and letter averages, and the description.
  GradebookOptions Options() const;
  void RemoveStudent(int row);
  void RemoveGrade(int col);
  // A user's move of a student row or grade column: it becomes the user's
  // order, which the file keeps, so the gradebook is modified.
  void MoveStudent(int from, int to);
  void MoveGrade(int from, int to);

  // ---- Order ----

  // Sorts the students into `order`. Leaving the user's order records it in
  // each record (UserOrder); UserInput puts the students back into it. It is
  // a step when the file would differ (the order, the recorded places or the
  // flag); else only the checked order changes. Likewise the grades.
  void Sort(StudentOrder order);
  void Sort(GradeOrder order);
  // The order the students stand in, as the Sort Students submenu checks it:
  // the last one chosen, UserInput after a user's move, and after opening a
  // file UserInput when the file says so, else none. New keeps it.
  std::optional<StudentOrder> StudentSortOrder() const { return studentSortOrder_; }
  std::optional<GradeOrder> GradeSortOrder() const { return gradeSortOrder_; }
  // Sets both checks at once; the steps that change an order restore them.
  void SetSortOrders(std::optional<StudentOrder> students, std::optional<GradeOrder> grades);

  // ---- Pasting ----

  // Brings pasted students into the gradebook, and with `averages` a new
  // column of their averages (see the model's PasteStudents). When anything
  // changed, it is a step and every average is recomputed; the sort orders
  // stay as they are.
  // Writes a block of entries at once (the model's PlanEntryPaste gives
  // them), stored as typed: one step, every average recomputed. Writes
  // outside the class are dropped; nothing that changes nothing is a step.
  void PasteEntries(std::vector<EntryWrite> writes);
  PasteResult PasteStudents(const std::vector<Student>& records,
                            const AveragesColumnTexts* averages);

  // ---- Importing ----

  // Writes the scores of `plan` into the chosen grade, or into a new grade
  // named `newGradeName` at the end (see the model's ImportScores): one step,
  // every average recomputed, the sort orders as they are. Nothing to write
  // is no step.
  ScoreImportResult ImportScores(const ScoreImportPlan& plan, const ScoreImportChoice& choice,
                                 const std::string& newGradeName);
  // A class list read from a file, brought in as Paste brings students (no
  // averages): one step named "Import Students" when anyone was added.
  PasteResult ImportStudents(const std::vector<Student>& records);

  // ---- Document values ----

  // Edit Names or Move Names, with the trailing blank row and column.
  void SwitchNamesMode(bool edit);
  // A view of the averages; not a step and no change to save.
  void SetShowLetters(bool on);
  // The program settings the gradebook reads (the defaults of new grades,
  // omit zeros); not the file's, so no step.
  void SetModelSettings(const ModelSettings& settings);
  // What the untitled gradebook starts with at the window's first showing:
  // the user's default letter tables and no teacher. The history and the
  // modified state stay as they are.
  void StartWith(LetterTable letterToNumber, LetterTable numberToLetter);
  // The short labels the chart window shows (each record's Abbreviation):
  // made anew from the names; no file keeps them.
  void RefreshShortLabels();
  // Not undoable: the history keeps no password. A first password is saved
  // encrypted; a changed one keeps the way the file keeps it; an empty one
  // removes the password (the file is saved plain).
  void SetPassword(const std::string& password);
  // How the next save keeps the password; the save itself marks nothing.
  void SetPasswordKind(PasswordKind kind);
  // Moves every grade whose category no longer exists to the first one, where
  // the averages already count it (the gradebook check's one repair). Nothing
  // shown changes, and a file read back gives the same, so it marks nothing
  // modified.
  void RepairCategoryIndices();
  // Recomputes every average.
  void RefreshAverages();
  // Tells the listeners that the table's shape changed by hand.
  void ResetTable();

 signals:
  // The text of one cell changed through a mutator (not typed in place).
  void cellsChanged(int col, int row);
  // The averages of entry (col, row) changed: its student's, its grade's and
  // both means; (-1, -1) when every average may have changed.
  void averagesChanged(int col, int row);
  // Entries of these grade columns were written at once (a paste) and every
  // average recomputed: only those columns and the averages can change width.
  void entriesRewritten(const std::vector<int>& columns);
  // Rows or columns were added or removed: views read the table again.
  void tableReset();
  // A whole new gradebook (New or a file opened).
  void bookReplaced();
  // A student row or grade column moved (by the user, or a new one put in place).
  void studentMoved(int from, int to);
  void gradeMoved(int from, int to);
  // The student rows (from row 2) or grade columns (from column 2) were put
  // in a new order at once: row 2 + k holds what row 2 + order[k] held.
  void studentsReordered(const std::vector<int>& order);
  void gradesReordered(const std::vector<int>& order);
  // StudentSortOrder or GradeSortOrder changed.
  void sortOrderChanged();
  // The properties of the grade at `col` changed (a curve switched on, say).
  void gradeChanged(int col);
  void namesModeChanged(bool edit);
  // Letter averages switched on or off (the View menu, the options, an undo,
  // or a gradebook opened or made new).
  void showLettersChanged(bool on);
  void modifiedChanged(bool modified);
  // What the file would keep changed: a step done, undone or redone (a
  // keystroke merged into its cell's step too), or the password.
  void contentChanged();
  void fileNameChanged(const QString& documentName);
  // Charset() changed.
  void charsetChanged();
  // A step was undone or redone: the cell to make current and show (-1 keeps
  // the current column or row).
  void stepReplayed(int col, int row);

 private:
  // Applies the step and keeps it in the history (or in the open group).
  void Push(UndoStep* step);
  void EndTypingUnlessTyping(const UndoStep* step);
  // Starts an empty history at the saved state.
  void ForgetHistory();
  template <typename Order>
  void SortAlong(Axis axis, Order order);
  template <typename Record>
  void ApplyProperties(int place, const Record& values);
  // The undo steps write the gradebook; nothing else outside the document
  // does, but tests that build a state by hand (tests/support/writable_book.h).
  friend class UndoStep;
  friend struct WritableBookAccess;
  Gradebook& MutableBook() { return book_; }

  Gradebook book_;
  QString filePath_;
  QString documentName_;
  std::optional<StudentOrder> studentSortOrder_ = StudentOrder::UserInput;
  std::optional<GradeOrder> gradeSortOrder_ = GradeOrder::UserInput;
  FileCharset charset_;
  FileCharset chosenCharset_;
  QString schoolName_;
  QUndoStack history_;
  UndoStep* openGroup_ = nullptr;
  int groupDepth_ = 0;
  int typingSession_ = 0;
};
