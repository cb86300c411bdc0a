/*
 * Shows a modal font dialog and returns the chosen font. The dialog holds a family combo limited
 * to Latin families, a size combo over the fixed range, and a sample label that is refitted
 * whenever either choice changes. A queue of test answers is consulted first. While it holds one,
 * the dialog is never built, the opening font is recorded, and the queued answer is returned; an
 * empty answer stands for a cancel.
 */
#include "font_chooser.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QLabel>
#include <QQueue>
#include <QVBoxLayout>

namespace {

QQueue<std::optional<QFont>>& Answers() {
  static QQueue<std::optional<QFont>> answers;
  return answers;
}

QList<QFont>& Record() {
  static QList<QFont> record;
  return record;
}

int PointSize(const QFont& font) {
  // Fonts sized in pixels report -1 points, so the size is then taken from the resolved font.
  return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

class DisplayFontDialog : public QDialog {
 public:
  DisplayFontDialog(QWidget* parent, const QFont& current) : QDialog(parent) {
    setObjectName(QStringLiteral("DisplayFontDialog"));
    setWindowTitle(tr("Font"));
    family_ = new QFontComboBox(this);
    family_->setObjectName(QStringLiteral("FontFamilyChoice"));
    family_->setWritingSystem(QFontDatabase::Latin);
    family_->setCurrentFont(current);
    size_ = new QComboBox(this);
    size_->setObjectName(QStringLiteral("FontSizeChoice"));
    for (int points = kSmallestDisplayFontSize; points <= kLargestDisplayFontSize; ++points)
      size_->addItem(QString::number(points), points);
    const int index = size_->findData(PointSize(current));
    // A current size outside 8 to 24 is not in the list, so findData gives -1 and the first entry,
    // 8 points, is selected.
    size_->setCurrentIndex(index >= 0 ? index : 0);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz 0123456789"), this);
    sample_->setObjectName(QStringLiteral("FontSample"));
    sample_->setFrameShape(QFrame::Panel);
    sample_->setFrameShadow(QFrame::Sunken);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(48);

    auto* form = new QFormLayout;
    form->addRow(tr("&Font:"), family_);
    form->addRow(tr("&Size:"), size_);
    form->addRow(tr("Sample"), sample_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(family_, &QFontComboBox::currentFontChanged, this, &DisplayFontDialog::ShowSample);
    connect(size_, &QComboBox::currentIndexChanged, this, &DisplayFontDialog::ShowSample);
    // The choices were set before the connections above, so this first call is what shows the
    // opening font in the sample.
    ShowSample();
  }

  QFont Chosen() const {
    // Only the family and the point size carry over; the combo font's weight, style and other
    // properties are dropped.
    QFont font(family_->currentFont().family());
    font.setPointSize(size_->currentData().toInt());
    return font;
  }

 private:
  void ShowSample() { sample_->setFont(Chosen()); }

  QFontComboBox* family_;
  QComboBox* size_;
  QLabel* sample_;
};

}  // namespace

std::optional<QFont> ChooseDisplayFont(QWidget* parent, const QFont& current) {
  if (!Answers().isEmpty()) {
    Record().append(current);
    // The opening font is recorded before dequeuing. A queued std::nullopt is returned as a
    // cancel.
    return Answers().dequeue();
  }
  DisplayFontDialog dialog(parent, current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

namespace FontChooserHook {

void QueueAnswer(const std::optional<QFont>& answer) {
  Answers().enqueue(answer);
}

const QList<QFont>& Shown() {
  return Record();
}

void Reset() {
  Answers().clear();
  Record().clear();
}

}  // namespace FontChooserHook
