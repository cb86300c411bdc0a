/*
 * Keeps the program-wide display font and keyboard scheme in function-local statics, and hands the
 * three looks (flat tool bars, flat grids, hints) to DisplayLook, which holds them.
 * CurrentDisplayValues gathers all five into one DisplayValues. ApplyChangedDisplay compares two
 * such snapshots and acts only on what differs, so a snapshot taken before the options dialog and
 * one taken after it are enough to update every window.
 */
#include "display_options.h"

#include <QApplication>

#include "display_font.h"
#include "display_look.h"

namespace {

// Made on the first call, not at program start; until a font is set, it holds what
// ResolveDisplayFont gives for no name and size 0.
QFont& ChosenFont() {
  static QFont font = ResolveDisplayFont(QString(), 0);
  return font;
}

KeyboardScheme& ChosenKeyboard() {
  static KeyboardScheme scheme = KeyboardScheme::Classic;
  return scheme;
}

}  // namespace

void ApplyFlatToolbars(bool flat) {
  DisplayLook::SetFlatToolbars(flat);
}

void ApplyTableLook(bool flat) {
  DisplayLook::SetFlatTables(flat);
}

void ApplyHints(bool show) {
  DisplayLook::SetShowHints(show);
}

void ApplyDisplayFont(const QFont& font) {
  ChosenFont() = font;
  // The application's font reaches every window without a font of its own,
  // the ones made later included; each hears it as a font change.
  QApplication::setFont(font);
}

// Unlike ApplyDisplayFont, this only records the font: no window hears of it until it is applied.
void SetDisplayFont(const QFont& font) {
  ChosenFont() = font;
}

QFont DisplayFont() {
  return ChosenFont();
}

void SetKeyboardScheme(KeyboardScheme scheme) {
  ChosenKeyboard() = scheme;
}

DisplayValues CurrentDisplayValues() {
  DisplayValues values;
  values.FlatToolbars = DisplayLook::FlatToolbars();
  values.Tables2D = DisplayLook::FlatTables();
  values.ShowHints = DisplayLook::ShowHints();
  values.Font = ChosenFont();
  values.Keyboard = ChosenKeyboard();
  return values;
}

void ApplyChangedDisplay(const DisplayValues& before, const DisplayValues& after) {
  if (after.FlatToolbars != before.FlatToolbars) ApplyFlatToolbars(after.FlatToolbars);
  if (after.Tables2D != before.Tables2D) ApplyTableLook(after.Tables2D);
  if (after.ShowHints != before.ShowHints) ApplyHints(after.ShowHints);
  SetKeyboardScheme(after.Keyboard);
  // The keyboard is stored every time, since storing it applies nothing. The font is compared only
  // by DisplayFontName and DisplayFontSize, so a difference in anything else does not reapply it.
  if (DisplayFontName(after.Font) != DisplayFontName(before.Font) ||
      DisplayFontSize(after.Font) != DisplayFontSize(before.Font))
    ApplyDisplayFont(after.Font);
}
