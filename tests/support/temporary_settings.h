#pragma once

#include <QFont>
#include <QString>
#include <QTemporaryDir>

// Settings files of a test case's own (the user's store and a QMARK.INI, in a
// temporary folder), in use from construction to destruction. The look and
// the display font belong to the whole program: they go back to the
// defaults when the case ends, so the next case starts afresh.
class TemporarySettings {
 public:
  TemporarySettings();
  ~TemporarySettings();
  TemporarySettings(const TemporarySettings&) = delete;
  TemporarySettings& operator=(const TemporarySettings&) = delete;

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString StoreFile() const { return Path(QStringLiteral("settings.ini")); }
  QString IniFile() const { return Path(QStringLiteral("QMARK.INI")); }

  // Raised tool bars, 3D tables, hints shown and the font of the start.
  void ResetLook() const;

 private:
  QTemporaryDir dir_;
  QFont applicationFont_;
};
