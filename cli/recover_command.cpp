/*
 * Carries out the recover command from a terminal. ListRecoveryCopiesCommand prints one
 * tab-separated line for each copy in the recovery folder. WriteOutRecoveryCopy reads one copy,
 * looking a bare name up in that folder, and saves the gradebook bytes it holds to the output
 * file. Paths go between QString and local bytes through Local, and copy paths and gradebook names
 * pass through PrintableField before they are printed. Every failure is reported on err as
 * FileError.
 */
#include "recover_command.h"

#include <ostream>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "byte_stream.h"
#include "cli.h"
#include "file_io.h"
#include "printable_text.h"
#include "recovery_copy.h"
#include "recovery_folder.h"

namespace {

constexpr const char* kTool = "quillmark-cli";

std::string Tr(const char* text) {
  return QCoreApplication::translate("QuillmarkCli", text).toStdString();
}

// QFile::encodeName gives the path in the local 8-bit file name encoding, the form that
// std::string file functions and the terminal take.
std::string Local(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

const char* const kRecoverCommandHelp = QT_TRANSLATE_NOOP(
    "QuillmarkCli",
    "The program keeps a recovery copy of a gradebook with unsaved changes and\n"
    "offers it back when it starts after it did not close normally. For a program\n"
    "that will not start, this command reaches the copies from a terminal.\n"
    "  recover --list          lists every copy: its path, the time of the last\n"
    "                          change it holds, \"running\" while the program that\n"
    "                          writes it still runs, else \"left\", and the\n"
    "                          gradebook's file (\"Untitled\" for one never saved)\n"
    "  recover COPY -o OUT     writes the gradebook of COPY (a path, or a name from\n"
    "                          the list) to OUT as the program would have saved it;\n"
    "                          a protected gradebook keeps its password. The copy\n"
    "                          itself stays.\n"
    "Options of this command:\n"
    "  --list                the list of copies\n"
    "  -o, --output OUT      the gradebook file to write\n");

ExitStatus ListRecoveryCopiesCommand(std::ostream& out, std::ostream& err) {
  const QString folder = RecoveryFolder();
  const std::vector<RecoveryEntry> entries = ListRecoveryCopies(folder);
  // An empty folder is not an error: the note goes to err with Success, so out stays empty for a
  // script reading it.
  if (entries.empty()) {
    err << kTool << ": " << Tr("no recovery copies in ") << Local(folder) << "\n";
    return ExitStatus::Success;
  }
  for (const RecoveryEntry& entry : entries) {
    out << PrintableField(Local(entry.CopyPath)) << '\t';
    // A copy that cannot be read still gets a line. Its time field is left empty (two tabs in a
    // row) so the columns keep their places, followed by running or left and the reason.
    if (!entry.Info) {
      out << '\t' << (entry.InUse ? "running" : "left") << '\t' << Tr("cannot be read: ")
          << entry.Problem.toStdString() << '\n';
      continue;
    }
    // ChangedAt counts milliseconds since the epoch and is printed as an ISO 8601 date and time.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(entry.Info->ChangedAt);
    out << when.toString(Qt::ISODate).toStdString() << '\t' << (entry.InUse ? "running" : "left")
        << '\t'
        << PrintableField(entry.Info->OriginalPath.empty() ? std::string("Untitled")
                                                           : entry.Info->OriginalPath)
        << '\n';
  }
  // Flushing first lets the stream's state show a write that failed, which becomes FileError.
  out.flush();
  return out ? ExitStatus::Success : ExitStatus::FileError;
}

ExitStatus WriteOutRecoveryCopy(const std::string& copy, const std::string& output,
                                std::ostream& err) {
  QString path = QFile::decodeName(QByteArray::fromStdString(copy));
  // A bare name from the list is looked for in the recovery folder.
  if (!QFileInfo::exists(path) && !path.contains(QLatin1Char('/')))
    path = QDir(RecoveryFolder()).filePath(path);
  RecoveryCopy recovered;
  try {
    // Either kind of failure ends the command before anything is written. A FileReadError's reason
    // is turned into text through the ReadFailure translation context.
    recovered = ReadRecoveryCopy(ReadFileBytes(Local(path)));
  } catch (const FileAccessError& error) {
    err << kTool << ": " << error.what() << "\n";
    return ExitStatus::FileError;
  } catch (const FileReadError& error) {
    err << kTool << ": " << Local(path) << ": " << error.what() << ": "
        << QCoreApplication::translate("ReadFailure", ReadFailureText(error.Reason())).toStdString()
        << "\n";
    return ExitStatus::FileError;
  }
  try {
    // The gradebook bytes are saved unchanged, so a protected gradebook keeps its password; the
    // copy file is only read.
    SaveFileAtomically(output, recovered.GradebookBytes);
  } catch (const FileWriteError& error) {
    err << kTool << ": " << error.what() << "\n";
    return ExitStatus::FileError;
  }
  return ExitStatus::Success;
}
