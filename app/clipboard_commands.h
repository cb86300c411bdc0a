#pragma once

#include <QObject>
#include <QString>

class GradebookDocument;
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
class ClipboardCommands : public QObject {
  Q_OBJECT

 public:
  ClipboardCommands(GradebookDocument& document, GradeGridController& grid,
                    const MainActions& actions, QWidget* parent);

  void OnCopy(ClipboardFormat format);
  void OnPaste();

  // The private MIME type of a format: its block in the single-byte set, or
  // in UTF-8.
  static QString MimeType(ClipboardFormat format, bool utf8 = false);
  // What Copy puts on the clipboard for this gradebook; nullptr when it has
  // no students.
  QMimeData* MakeMimeData(ClipboardFormat format) const;
  // Pastes what `data` holds, as Paste does with the clipboard.
  void Paste(const QMimeData& data);

 private:
  GradebookDocument& document_;
  GradeGridController& grid_;
  QWidget* parent_;
};
