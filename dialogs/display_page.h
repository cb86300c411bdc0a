#pragma once

#include "text_encoding.h"

#include <QFont>

#include "dialog_page.h"
#include "options_values.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The options dialog's "Display" page: flat tool bars, three-dimensional
// tables, tool-tips, the display font, chosen with "Change" and applied only
// by the dialog's OK, the character set of the files, the minutes between
// recovery copies and the keyboard.
class DisplayPage : public DialogPage<OptionsValues> {
  Q_OBJECT

 public:
  explicit DisplayPage(QWidget* parent = nullptr);

  // The panel shows the font in force: a font chosen and then cancelled with
  // the dialog is gone at the next showing.
  void LoadFields(const OptionsValues& values) override;
  void StoreFields(OptionsValues& values) const override;

  // The font's name and size as the panel shows them ("Liberation Sans 10 Points").
  static QString FontName(const QFont& font);
  // A file character set as the teacher chooses it ("Central European
  // (windows-1250)", "UTF-8 (every language)").
  static QString CharsetChoiceText(const OfferedCharset& offered);

  void OnChangeFont();

 private:
  void ShowFont(const QFont& font);

  QCheckBox* flatToolBarBox_;
  QCheckBox* threeDTableBox_;
  QCheckBox* showHintsBox_;
  QLabel* fontPanel_;
  QPushButton* changeButton_;
  QFont font_;
  QComboBox* charsetChoice_;
  QSpinBox* recoveryMinutesBox_;
  QComboBox* keyboardChoice_;
};
