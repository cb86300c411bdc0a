/*
 * For the object's lifetime, points the program's settings at two files in its own temporary
 * folder. On destruction it restores the look and the starting font before clearing those paths.
 */
#include "temporary_settings.h"

#include <QApplication>

#include "display_options.h"
#include "program_settings.h"

// The font is captured before any test changes it, for ResetLook.
TemporarySettings::TemporarySettings() : applicationFont_(QApplication::font()) {
  UseSettingsFiles(StoreFile(), IniFile());
}

TemporarySettings::~TemporarySettings() {
  ResetLook();
  UseSettingsFiles(QString(), QString());
}

void TemporarySettings::ResetLook() const {
  ApplyFlatToolbars(false);
  ApplyTableLook(false);
  ApplyHints(true);
  ApplyDisplayFont(applicationFont_);
  SetKeyboardScheme(KeyboardScheme::Classic);
}
