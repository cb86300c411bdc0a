#include "text_loss_question.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

#include "message_box.h"

namespace {

// How many changed texts the question names.
constexpr size_t kLossesShown = 5;

std::string TranslateTextLoss(const char* english) {
  return QCoreApplication::translate("TextLoss", english).toStdString();
}

QString Tr(const char* english) {
  return QCoreApplication::translate("TextLossQuestion", english);
}

}  // namespace

TextLossAnswer AskAboutTextLosses(QWidget* parent, const Gradebook& book,
                                  const std::vector<TextLoss>& losses, const FileCharset& charset) {
  const QString changes =
      QString::fromStdString(DescribeTextLosses(book, losses, kLossesShown, TranslateTextLoss));
  // Letters the set has no place for, or texts that would read back as
  // UTF-8, are kept by UTF-8; a text cut for its length would be cut there too.
  const bool lettersLost = std::any_of(losses.begin(), losses.end(), [&](const TextLoss& loss) {
    return !loss.Cut || !FileCharset::Utf8().CanKeep(loss.Text) ||
           charset.SavedForm(loss.Text) != loss.Text;
  });
  const bool offerUtf8 = lettersLost && !charset.IsUtf8();
  // The choices are named as the buttons offer them.
  const QString choices =
      offerUtf8 ? Tr("Choose OK to save anyway, Save in UTF-8 instead to keep every letter, or "
                     "Cancel to save nothing.")
                : Tr("Choose OK to save anyway, or Cancel to save nothing.");
  const MessageButton answer =
      ShowMessage(MessageKind::Warning,
                  Tr("Some text cannot be kept as it is in a file of the character set %1:\n\n"
                     "%2\n%3")
                      .arg(QString::fromStdString(charset.Name()), changes, choices),
                  MessageButtons::OkCancel, parent, QString(),
                  offerUtf8 ? Tr("Save in UTF-8 instead") : QString());
  if (answer == MessageButton::Other) return TextLossAnswer::SaveInUtf8;
  return answer == MessageButton::Ok ? TextLossAnswer::SaveAnyway : TextLossAnswer::Cancel;
}
