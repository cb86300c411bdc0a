/*
 * Finds the recovery copies that other runs left, keeping each one's lock in `left`, and turns
 * each copy into one line of the dialog. The dialog's discard callback removes copies one at a
 * time while it is open. After the dialog closes, the chosen copy, if there is one, is read and
 * opened as a recovered gradebook. It is then moved over to become this program's copy. Copies
 * that were neither chosen nor discarded keep their locks only as long as `left` lives.
 */
#include "recovery_offer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <exception>

#include "byte_stream.h"
#include "file_commands.h"
#include "file_io.h"
#include "main_window.h"
#include "message_box.h"
#include "recovery_copy.h"
#include "recovery_dialog.h"
#include "recovery_folder.h"
#include "recovery_keeper.h"

namespace {

// "10:42" for a change today; with the date otherwise.
QString ChangeTime(int64_t msecs) {
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(msecs);
  const QLocale locale;
  // Only the dates are compared: a change yesterday at 23:50 shows with its date, and one today at
  // 08:00 shows as the time alone.
  if (when.date() == QDate::currentDate())
    return locale.toString(when.time(), QLocale::ShortFormat);
  return locale.toString(when, QLocale::ShortFormat);
}

RecoveryDialog::Line LineFor(const RecoveryEntry& entry) {
  RecoveryDialog::Line line;
  line.CopyName = QFileInfo(entry.CopyPath).fileName();
  // Without Info the copy could not be read, so the line carries only the problem and the copy's
  // file name. The dialog shows no Recover for such a line.
  if (entry.Info) {
    line.DocumentName = RecoveryDocumentName(*entry.Info);
    // An untitled gradebook has no original path, so the name from RecoveryDocumentName is
    // overwritten with the word Untitled.
    if (entry.Info->OriginalPath.empty()) line.DocumentName = MainWindow::tr("Untitled");
    line.ChangedAt = ChangeTime(entry.Info->ChangedAt);
  } else {
    line.Problem = entry.Problem;
  }
  return line;
}

void Recover(MainWindow& window, LeftRecoveryCopy& left) {
  RecoveryCopy copy;
  const QString copyName = QFileInfo(left.Entry.CopyPath).fileName();
  try {
    copy = ReadRecoveryCopy(ReadFileBytes(QFile::encodeName(left.Entry.CopyPath).toStdString()));
  } catch (const std::exception& error) {
    ShowError(MainWindow::tr("The recovery copy %1 cannot be read: %2. It is kept.")
                  .arg(copyName, QString::fromUtf8(error.what())),
              &window);
    // The unreadable copy is left untouched and its lock stays in `left`.
    return;
  }
  const QString original = QFile::decodeName(QByteArray::fromStdString(copy.Info.OriginalPath));
  // When opening fails, nothing is adopted and the copy stays a left copy.
  if (!window.Files().OpenRecovered(copyName, copy.GradebookBytes, original, copy.Info.CharsetName))
    return;
  // The copy holds what was just recovered: it stays, as this program's copy.
  if (window.Recovery().AdoptCopy(left.Entry.CopyPath)) left.Lock->Release(true);
}

}  // namespace

void OfferRecovery(MainWindow& window) {
  std::vector<LeftRecoveryCopy> left = ClaimLeftRecoveryCopies(RecoveryFolder());
  if (left.empty()) return;
  std::vector<RecoveryDialog::Line> lines;
  for (const LeftRecoveryCopy& copy : left) lines.push_back(LineFor(copy.Entry));
  RecoveryDialog dialog(
      lines,
      [&](int index) {
        // The dialog's index matches `left` because the lines were pushed in the same order. A
        // false return tells the dialog the copy is still there.
        if (DiscardLeftRecoveryCopy(left[index])) return true;
        ShowError(MainWindow::tr("The recovery copy %1 could not be removed.")
                      .arg(QFileInfo(left[index].Entry.CopyPath).fileName()),
                  &window);
        return false;
      },
      &window);
  dialog.exec();
  if (dialog.ChosenLine() >= 0) Recover(window, left[dialog.ChosenLine()]);
  // The locks of the copies kept go with `left`: a later start offers them.
}
