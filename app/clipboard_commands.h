#pragma once

#include <QObject>
#include <QString>

class GradebookDocument;
struct PasteResult;
class GradeGridController;
class QMimeData;
class QWidget;
struct MainActions;

// What Copy puts on the clipboard: the students, or the students with their
// averages.
enum class ClipboardFormat { Students, Averages };

// Edit › Copy › Students and Averages, and Edit › Paste: a gradebook's
// students carried to another gradebook through the system clipboard, also
// between two running copies of the program. Copy puts the block of student
// records twice: in UTF-8 under the format's own UTF-8 MIME type, which keeps
// every name, and under the format's MIME type in the single-byte file
// character set that older copies read; beside them a tab-separated text for
// other programs. Paste takes the students' block first (UTF-8 before the
// single-byte one), then the averages' block likewise, then plain text (a
// class list from a spreadsheet).
// While a cell is being edited, plain text goes into the cell instead, as in
// any text field. Paste Entries and Copy › Entries carry blocks of cells as
// plain text.
class ClipboardCommands : public QObject {
  Q_OBJECT

 public:
  ClipboardCommands(GradebookDocument& document, GradeGridController& grid,
                    const MainActions& actions, QWidget* parent);

  void OnCopy(ClipboardFormat format);
  void OnPaste();
  // Copy › Entries: in the open cell editor its selected text; otherwise the
  // selected cells as tab-separated text, as the grid shows them.
  void OnCopyEntries();
  // Paste Entries: the clipboard's text into the entries from the current
  // cell right and down, as one step; says how many were pasted and skipped.
  void OnPasteEntries();
  // Pastes `text` as Paste Entries does.
  void PasteEntries(const QString& text);

  // The private MIME type of a format: its block in the single-byte set, or
  // in UTF-8.
  static QString MimeType(ClipboardFormat format, bool utf8 = false);
  // What Copy puts on the clipboard for this gradebook; nullptr when it has
  // no students.
  QMimeData* MakeMimeData(ClipboardFormat format) const;
  // Pastes what `data` holds, as Paste does with the clipboard.
  void Paste(const QMimeData& data);

 signals:
  // What a paste of entries or students did, for the status bar.
  void reported(const QString& text);

 private:
  // How many pasted students were matched with one already there and how
  // many were added.
  void ReportPastedStudents(const PasteResult& result);

  GradebookDocument& document_;
  GradeGridController& grid_;
  QWidget* parent_;
};
