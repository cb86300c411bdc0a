/*
 * Builds the options dialog's display page in one grid (three check boxes, a font read-out with a
 * Change button, the file character set list, the recovery interval and the keyboard scheme) and
 * copies it to and from OptionsValues. The font is not read back from a control: ShowFont keeps it
 * in font_, which StoreFields writes. The two lists carry their stored values as item data, so
 * LoadFields picks items by findData and StoreFields reads currentData.
 */
#include "display_page.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "font_chooser.h"
#include "help.h"
#include "program_settings.h"

namespace {

// A font sized in pixels reports pointSize() as -1; QFontInfo then gives the point size of the
// font actually resolved, so the panel text and the chosen size always get a positive number.
int PointSize(const QFont& font) {
  return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

}  // namespace

DisplayPage::DisplayPage(QWidget* parent) : DialogPage<OptionsValues>(parent) {
  setObjectName(QStringLiteral("DisplayPage"));
  SetHelpContext(this, HelpContext::DisplayPage);

  flatToolBarBox_ = new QCheckBox(tr("Flat Toolbars"), this);
  flatToolBarBox_->setObjectName(QStringLiteral("FlatToolBarBox"));
  SetHelpContext(flatToolBarBox_, HelpContext::FlatToolBars);
  threeDTableBox_ = new QCheckBox(tr("3D Tables"), this);
  threeDTableBox_->setObjectName(QStringLiteral("ThreeDTableBox"));
  SetHelpContext(threeDTableBox_, HelpContext::ThreeDTables);
  showHintsBox_ = new QCheckBox(tr("Show Hints"), this);
  showHintsBox_->setObjectName(QStringLiteral("ShowHintsBox"));
  SetHelpContext(showHintsBox_, HelpContext::ShowHints);

  auto* fontLabel = new QLabel(tr("Font"), this);
  fontPanel_ = new QLabel(this);
  fontPanel_->setObjectName(QStringLiteral("FontPanel"));
  fontPanel_->setFrameShape(QFrame::Panel);
  fontPanel_->setFrameShadow(QFrame::Sunken);
  fontPanel_->setAlignment(Qt::AlignCenter);
  fontPanel_->setMinimumWidth(200);
  fontPanel_->setMinimumHeight(40);
  SetHelpContext(fontPanel_, HelpContext::DisplayFont);
  fontLabel->setBuddy(fontPanel_);
  changeButton_ = new QPushButton(tr("Change"), this);
  QPushButton* changeButton = changeButton_;
  changeButton->setObjectName(QStringLiteral("ChangeFontButton"));
  SetHelpContext(changeButton, HelpContext::ChangeDisplayFont);

  auto* charsetLabel = new QLabel(tr("File Character Set"), this);
  charsetChoice_ = new QComboBox(this);
  charsetChoice_->setObjectName(QStringLiteral("FileCharacterSetChoice"));
  for (const OfferedCharset& offered : FileCharset::Offered())
    charsetChoice_->addItem(CharsetChoiceText(offered), QString::fromLatin1(offered.Name));
  charsetLabel->setBuddy(charsetChoice_);
  // Naming the popup list too lets a screen reader name it when it opens.
  charsetChoice_->view()->setAccessibleName(tr("File Character Set"));
  SetHelpContext(charsetChoice_, HelpContext::DisplayPage);

  // The spin box stands where the text has its number.
  const QStringList recoveryText =
      tr("Save recovery information every %1 minutes").split(QStringLiteral("%1"));
  // Splitting at "%1" gives the words before and after the number; value() returns an empty string
  // when a translation has no "%1", leaving the second label empty.
  auto* recoveryBefore = new QLabel(recoveryText.value(0).trimmed(), this);
  auto* recoveryAfter = new QLabel(recoveryText.value(1).trimmed(), this);
  recoveryMinutesBox_ = new QSpinBox(this);
  recoveryMinutesBox_->setObjectName(QStringLiteral("RecoveryMinutesBox"));
  // 0 is allowed and means no recovery saves, as the accessible description says; the top is
  // kMostRecoveryMinutes.
  recoveryMinutesBox_->setRange(0, kMostRecoveryMinutes);
  recoveryMinutesBox_->setAccessibleName(tr("Save recovery information every N minutes"));
  recoveryMinutesBox_->setAccessibleDescription(tr("0 saves no recovery information"));
  // Only the leading label is the buddy; the trailing one just finishes the sentence.
  recoveryBefore->setBuddy(recoveryMinutesBox_);
  SetHelpContext(recoveryMinutesBox_, HelpContext::DisplayPage);
  auto* recoveryRow = new QHBoxLayout;
  recoveryRow->addWidget(recoveryBefore);
  recoveryRow->addWidget(recoveryMinutesBox_);
  recoveryRow->addWidget(recoveryAfter);
  recoveryRow->addStretch(1);
  auto* keyboardLabel = new QLabel(tr("Keyboard"), this);
  keyboardChoice_ = new QComboBox(this);
  keyboardChoice_->setObjectName(QStringLiteral("KeyboardChoice"));
  // The item data is the enum's int value, matched by findData in LoadFields and cast back in
  // StoreFields.
  keyboardChoice_->addItem(tr("Classic"), static_cast<int>(KeyboardScheme::Classic));
  keyboardChoice_->addItem(tr("Desktop standard"),
                           static_cast<int>(KeyboardScheme::DesktopStandard));
  keyboardLabel->setBuddy(keyboardChoice_);
  keyboardChoice_->view()->setAccessibleName(tr("Keyboard"));
  SetHelpContext(keyboardChoice_, HelpContext::DisplayPage);

  auto* layout = new QGridLayout(this);
  layout->addWidget(flatToolBarBox_, 0, 0, 1, 3);
  layout->addWidget(threeDTableBox_, 1, 0, 1, 3);
  layout->addWidget(showHintsBox_, 2, 0, 1, 3);
  // Rows 3, 6, 9 and 11 stay empty as gaps of at least 12 pixels between groups, row 14 stretches
  // to keep the controls at the top, and column 1 stretches to widen the controls that span
  // columns 0 and 1.
  layout->setRowMinimumHeight(3, 12);
  layout->addWidget(fontLabel, 4, 0);
  layout->addWidget(fontPanel_, 5, 0, 1, 2);
  layout->addWidget(changeButton, 5, 2, Qt::AlignTop);
  layout->setRowMinimumHeight(6, 12);
  layout->addWidget(charsetLabel, 7, 0, 1, 3);
  layout->addWidget(charsetChoice_, 8, 0, 1, 2);
  layout->setRowMinimumHeight(9, 12);
  layout->addLayout(recoveryRow, 10, 0, 1, 3);
  layout->setRowMinimumHeight(11, 12);
  layout->addWidget(keyboardLabel, 12, 0, 1, 3);
  layout->addWidget(keyboardChoice_, 13, 0, 1, 2);
  layout->setRowStretch(14, 1);
  layout->setColumnStretch(1, 1);

  connect(changeButton, &QPushButton::clicked, this, &DisplayPage::OnChangeFont);
}

void DisplayPage::LoadFields(const OptionsValues& values) {
  const DisplayValues& display = values.Display;
  flatToolBarBox_->setChecked(display.FlatToolbars);
  // The box shows 3D while the value holds 2D, so the check is inverted here and again in
  // StoreFields.
  threeDTableBox_->setChecked(!display.Tables2D);
  showHintsBox_->setChecked(display.ShowHints);
  ShowFont(display.Font);
  // Told by FileCharset's own name, whatever spelling the settings carry.
  const std::string name =
      FileCharset::FromName(values.FileCharacterSet).value_or(FileCharset()).Name();
  // When no item carries this name, findData returns -1 and the list is left with no current item.
  charsetChoice_->setCurrentIndex(charsetChoice_->findData(QString::fromStdString(name)));
  recoveryMinutesBox_->setValue(values.RecoveryMinutes);
  // As with the character set, a scheme with no matching item leaves the list with no current
  // item.
  keyboardChoice_->setCurrentIndex(keyboardChoice_->findData(static_cast<int>(display.Keyboard)));
}

void DisplayPage::StoreFields(OptionsValues& values) const {
  DisplayValues& display = values.Display;
  display.FlatToolbars = flatToolBarBox_->isChecked();
  display.Tables2D = !threeDTableBox_->isChecked();
  display.ShowHints = showHintsBox_->isChecked();
  // font_ is the font last passed to ShowFont, from LoadFields or from a choice made with Change.
  display.Font = font_;
  values.FileCharacterSet = charsetChoice_->currentData().toString().toStdString();
  values.RecoveryMinutes = recoveryMinutesBox_->value();
  display.Keyboard = static_cast<KeyboardScheme>(keyboardChoice_->currentData().toInt());
}

// Returns the translated description, and for every set but UTF-8 adds the name in parentheses:
// description D with name N gives "D (N)".
QString DisplayPage::CharsetChoiceText(const OfferedCharset& offered) {
  // UTF-8's description names it already.
  if (FileCharset::FromName(offered.Name).value_or(FileCharset()).IsUtf8())
    return tr(offered.Description);
  return tr("%1 (%2)").arg(tr(offered.Description), QString::fromLatin1(offered.Name));
}

QString DisplayPage::FontName(const QFont& font) {
  // A family "Serif" at 12 points gives "Serif 12 Points".
  return tr("%1 %2 Points").arg(font.family()).arg(PointSize(font));
}

void DisplayPage::OnChangeFont() {
  // An empty result means no font was chosen; font_ and the panel stay as they were.
  const std::optional<QFont> chosen = ChooseDisplayFont(this, font_);
  if (!chosen) return;
  // Only the family and the size: whatever style was chosen is dropped.
  QFont plain(chosen->family());
  // PointSize again, so a choice sized in pixels still gets its resolved point size.
  plain.setPointSize(PointSize(*chosen));
  ShowFont(plain);
}

void DisplayPage::ShowFont(const QFont& font) {
  // font_ is the only copy StoreFields reads; the panel shows the font in its own face.
  font_ = font;
  fontPanel_->setFont(font);
  fontPanel_->setText(FontName(font));
  // The read-out takes no focus: the button beside it tells the font.
  changeButton_->setAccessibleDescription(
      tr("Change the display font, now %1").arg(fontPanel_->text()));
}
