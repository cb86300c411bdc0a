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
// records under the format's private MIME type (its texts in the file
// character set, which both copies read from the same settings) and a
// tab-separated text for other programs; Paste takes the students' block first, then the averages'
// block, then plain text (a class list from a spreadsheet).
class ClipboardCommands : public QObject {
  Q_OBJECT

 public:
  ClipboardCommands(GradebookDocument& document, GradeGridController& grid,
                    const MainActions& actions, QWidget* parent);

  void OnCopy(ClipboardFormat format);
  void OnPaste();

  // The private MIME type of a format.
  static QString MimeType(ClipboardFormat format);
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
