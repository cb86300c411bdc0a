/*
 * Lists recovery copies, one row each, with Recover, Keep for later and Discard buttons. Recover
 * stores the row index in chosen_ and accepts. Keep hides the row. Discard asks for confirmation,
 * then calls discard_ with the row index and hides the row only if that call returns true. When
 * the last visible row is hidden the dialog rejects itself, so chosen_ is set only by a Recover
 * click.
 */
#include "recovery_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "message_box.h"

RecoveryDialog::RecoveryDialog(const std::vector<Line>& lines, DiscardFn discard, QWidget* parent)
    : QDialog(parent), discard_(std::move(discard)) {
  setObjectName(QStringLiteral("RecoveryDialog"));
  setWindowTitle(tr("Recover Gradebooks"));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(tr("Quillmark did not close normally."), this);
  heading->setObjectName(QStringLiteral("RecoveryHeading"));
  layout->addWidget(heading);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  layout->addLayout(grid);

  // Row i of the grid, element i of lineWidgets_ and the index given to discard_ all refer to
  // lines[i].
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const Line& line = lines[i];
    auto* question = new QLabel(Question(line), this);
    question->setObjectName(QStringLiteral("RecoveryQuestion%1").arg(i));
    question->setWordWrap(true);
    question->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* recover = new QPushButton(tr("Recover"), this);
    recover->setObjectName(QStringLiteral("RecoverButton%1").arg(i));
    // A copy that has a Problem cannot be recovered, only kept or discarded.
    recover->setEnabled(line.Problem.isEmpty());
    auto* keep = new QPushButton(tr("Keep for later"), this);
    keep->setObjectName(QStringLiteral("KeepButton%1").arg(i));
    auto* discardButton = new QPushButton(tr("Discard"), this);
    discardButton->setObjectName(QStringLiteral("DiscardButton%1").arg(i));
    for (QPushButton* button : {recover, keep, discardButton}) {
      // With auto-default off, focusing a button does not make it the Enter target; only the
      // Recover button chosen below takes Enter.
      button->setAutoDefault(false);
      button->setAccessibleDescription(question->text());
    }
    grid->addWidget(question, i, 0);
    grid->addWidget(recover, i, 1);
    grid->addWidget(keep, i, 2);
    grid->addWidget(discardButton, i, 3);
    lineWidgets_.push_back({question, recover, keep, discardButton});

    connect(recover, &QPushButton::clicked, this, [this, i] {
      chosen_ = i;
      accept();
    });
    connect(keep, &QPushButton::clicked, this, [this, i] { RemoveLine(i); });
    // The line is copied into the lambda, so `lines` need not outlive the constructor.
    connect(discardButton, &QPushButton::clicked, this, [this, i, line] {
      const QString what = line.Problem.isEmpty()
                               ? tr("Discard the changes to \"%1\" from %2? They cannot be "
                                    "recovered afterwards.")
                                     .arg(line.DocumentName, line.ChangedAt)
                               : tr("Discard the recovery copy %1?").arg(line.CopyName);
      if (AskConfirmation(what, MessageButtons::OkCancel, this) != MessageButton::Ok) return;
      // When discard_ returns false the row stays visible, so the user can try again or keep it.
      if (discard_(i)) RemoveLine(i);
    });
  }
  // Counts the visible rows; RemoveLine counts down from here.
  linesLeft_ = static_cast<int>(lines.size());
  // The first copy that can be recovered takes Enter.
  for (const auto& widgets : lineWidgets_)
    if (widgets[1]->isEnabled()) {
      auto* button = static_cast<QPushButton*>(widgets[1]);
      button->setDefault(true);
      button->setFocus();
      break;
    }
  // The question column takes any extra width, so the buttons keep their natural size.
  grid->setColumnStretch(0, 1);
}

QString RecoveryDialog::Question(const Line& line) {
  if (!line.Problem.isEmpty())
    return tr("The recovery copy %1 cannot be read: %2. It is kept.")
        .arg(line.CopyName, line.Problem);
  return tr("Recover \"%1\" with changes from %2?").arg(line.DocumentName, line.ChangedAt);
}

void RecoveryDialog::RemoveLine(int index) {
  for (QWidget* widget : lineWidgets_[index]) widget->hide();
  // For example, with two rows, keeping both brings the count to 0 at the second click and the
  // dialog rejects.
  if (--linesLeft_ == 0) reject();
}
