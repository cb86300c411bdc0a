#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include "gradebook.h"
#include "keyboard_scheme.h"
#include "text_encoding.h"

class SettingsStore;

inline constexpr int kDefaultRecoveryMinutes = 2;
inline constexpr int kMostRecoveryMinutes = 120;

// Everything the program keeps from one run to the next, as plain values.
struct ProgramSettings {
  // 0 normal, 1 minimized, 2 maximized.
  int WindowState = 0;
  // The window's place and size in normal state; empty when none was kept.
  QRect WindowGeometry;
  // Most recent first; only files that existed when read.
  QStringList RecentFiles;
  bool ShowHints = true;
  bool FlatToolbars = false;
  bool Tables2D = false;
  KeyboardScheme Keyboard = KeyboardScheme::Classic;
  // The character set of the files ("windows-1252" and the like: one that
  // FileCharset::FromName knows).
  QString FileCharacterSet = QString::fromLatin1(FileCharset::kDefaultName);
  // Minutes between recovery copies of a gradebook with unsaved changes; 0:
  // no copies.
  int RecoveryMinutes = kDefaultRecoveryMinutes;
  // The letter averages of the gradebook open at exit.
  bool ShowLetters = false;
  // Default points and weight of new grades, omit zeros.
  ModelSettings AllGrades;
  // The View menu's checks.
  bool ShowToolBar = true;
  bool ShowStatusBar = true;
  bool ShowAverages = true;
  // The display font; an empty name is the desktop's own font.
  QString FontName;
  int FontSize = 0;
  // The export's headings of the ID and average columns, as the school's
  // learning platform expects them; empty: the program's own words.
  QString ExportIdHeading;
  QString ExportAverageHeading;
  // The school every report names; empty: none.
  QString SchoolName;
};

inline constexpr int kWindowNormal = 0;
inline constexpr int kWindowMinimized = 1;
inline constexpr int kWindowMaximized = 2;

// The name of the read-only settings file beside the program.
inline constexpr const char* kStartupIniName = "QMARK.INI";

// Every value of the store, each absent or unreadable one taken from `current`.
ProgramSettings ReadSettings(const SettingsStore& store, const ProgramSettings& current);
// The window state and the recent files from the read-only INI file at
// `path`, when it exists; everything else as `current` has it. Nothing is ever
// written to that file.
ProgramSettings ReadStartupIni(const QString& path, const ProgramSettings& current);
// Writes every value (the recent files replace the stored list) in a fixed
// order: window, recent files, display (the file character set last),
// letters, grade defaults, View menu, font, the export's headings, recovery,
// the school's name.
void WriteSettings(SettingsStore& store, const ProgramSettings& settings);

// Where the settings live: the user's own store (QSettings for "Corvane" /
// "Quillmark") and "QMARK.INI" in the program's folder. Tests point both at
// files of their own; empty texts return to the real places. While
// QStandardPaths' test mode is on, the user's store is a file that lives only
// as long as the process.
void UseSettingsFiles(const QString& userStoreFile, const QString& startupIni);
// The start-up settings: the user's store when it holds settings of an
// earlier run, else the window state and recent files of the INI file.
ProgramSettings LoadProgramSettings(const ProgramSettings& current);
// Writes every value to the user's store; false when that failed.
bool SaveProgramSettings(const ProgramSettings& settings);
