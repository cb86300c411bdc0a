#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "gradebook.h"

class QSettings;
class QTemporaryDir;

// One stored value: the section (a group) and the value's name.
struct SettingKey {
  const char* Section;
  const char* Name;
};

// Every value the program keeps from run to run.
namespace SettingKeys {
inline constexpr SettingKey WindowState{"Start Up", "Window State"};
// The window's place and size when neither maximized nor minimized.
inline constexpr SettingKey WindowLeft{"Start Up", "Window Left"};
inline constexpr SettingKey WindowTop{"Start Up", "Window Top"};
inline constexpr SettingKey WindowWidth{"Start Up", "Window Width"};
inline constexpr SettingKey WindowHeight{"Start Up", "Window Height"};
inline constexpr SettingKey ShowHints{"Display Options", "Show Hints"};
inline constexpr SettingKey FlatToolbars{"Display Options", "Flat Toolbars"};
inline constexpr SettingKey Tables2D{"Display Options", "2D Tables"};
inline constexpr SettingKey FileCharacterSet{"Display Options", "File Character Set"};
inline constexpr SettingKey RecoveryMinutes{"Display Options", "Save Recovery Minutes"};
// 0 Classic, 1 Desktop standard.
inline constexpr SettingKey Keyboard{"Display Options", "Keyboard"};
inline constexpr SettingKey ShowLetters{"Letters Options", "Show Letters"};
inline constexpr SettingKey OmitZeros{"All Grades", "Omit Zeros"};
inline constexpr SettingKey DefaultPoints{"All Grades", "Default Points"};
inline constexpr SettingKey DefaultWeight{"All Grades", "Default Weight"};
inline constexpr SettingKey Toolbar{"View Menu", "Toolbar"};
inline constexpr SettingKey Statusbar{"View Menu", "Statusbar"};
inline constexpr SettingKey Averages{"View Menu", "Averages"};
inline constexpr SettingKey FontName{"Display Font", "Name"};
inline constexpr SettingKey FontSize{"Display Font", "Size"};
inline constexpr SettingKey ExportIdHeading{"Export", "ID Heading"};
inline constexpr SettingKey ExportAverageHeading{"Export", "Average Heading"};
inline constexpr SettingKey SchoolName{"Reports", "School Name"};
inline constexpr const char* FileHistory = "File History";
inline constexpr int FileHistoryLength = 6;
}  // namespace SettingKeys

// The program's settings store: QSettings for organisation "Corvane" and
// application "Quillmark", one group per section, every value a string.
// Readers take the value to use when the value is absent or unreadable.
class SettingsStore {
 public:
  // The user's own settings.
  SettingsStore();
  // A settings file of its own in INI form: for tests, and for reading the
  // read-only "QMARK.INI" (never write to that one).
  explicit SettingsStore(const QString& iniFile);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // True once anything has been written: the settings of an earlier run exist.
  bool HasStoredSettings() const;

  QString ReadString(const SettingKey& key, const QString& fallback) const;
  // Decimal, or hexadecimal after "0x"; any other text gives `fallback`.
  int ReadInteger(const SettingKey& key, int fallback) const;
  // An integer; true when it is not 0.
  bool ReadBool(const SettingKey& key, bool fallback) const;
  // A number as text (FormatNumber of `current` when absent), read with
  // ParseNumberOrZero: text that is not a number gives 0.
  double ReadNumber(const SettingKey& key, double current) const;

  void WriteString(const SettingKey& key, const QString& value);
  void WriteInteger(const SettingKey& key, int value);
  void WriteBool(const SettingKey& key, bool value);
  // Three significant digits (FormatNumber).
  void WriteNumber(const SettingKey& key, double value);

  // "File Path 1" to "File Path 6", most recent first, keeping only the paths
  // of files that exist.
  QStringList ReadFileHistory() const;
  // Replaces the whole section; at most six paths, numbered from 1.
  void WriteFileHistory(const QStringList& paths);

  // "Default Points", "Default Weight" and "Omit Zeros".
  ModelSettings ReadModelSettings(const ModelSettings& current) const;
  void WriteModelSettings(const ModelSettings& settings);

  // Writes pending changes to disk; false when that failed, and then the
  // file on disk is as it was.
  bool Sync();

 private:
  // The values are read and written in a copy of the file in a folder of the
  // store's own, which Sync reads back whole before it saves it over the
  // file (SaveFileAtomically): QSettings replaces a file through QSaveFile,
  // whose last flush can fail unnoticed on a full disk.
  void Stage(const QString& file);

  QString file_;
  bool unsynced_ = false;
  int checks_ = 0;  // read-back copies made, each under a name of its own
  std::unique_ptr<QTemporaryDir> staging_;
  std::unique_ptr<QSettings> settings_;
};
