#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "gradebook.h"

class QSettings;

// One stored value: the section (a group) and the value's name.
struct TSettingKey {
  const char* Section;
  const char* Name;
};

// Every value the program keeps from run to run.
namespace SettingKeys {
inline constexpr TSettingKey WindowState{"Start Up", "Window State"};
inline constexpr TSettingKey ShowHints{"Display Options", "Show Hints"};
inline constexpr TSettingKey FlatToolbars{"Display Options", "Flat Toolbars"};
inline constexpr TSettingKey Tables2D{"Display Options", "2D Tables"};
inline constexpr TSettingKey ShowLetters{"Letters Options", "Show Letters"};
inline constexpr TSettingKey OmitZeros{"All Grades", "Omit Zeros"};
inline constexpr TSettingKey DefaultPoints{"All Grades", "Default Points"};
inline constexpr TSettingKey DefaultWeight{"All Grades", "Default Weight"};
inline constexpr TSettingKey Toolbar{"View Menu", "Toolbar"};
inline constexpr TSettingKey Statusbar{"View Menu", "Statusbar"};
inline constexpr TSettingKey Averages{"View Menu", "Averages"};
inline constexpr TSettingKey FontName{"Display Font", "Name"};
inline constexpr TSettingKey FontSize{"Display Font", "Size"};
inline constexpr const char* FileHistory = "File History";
inline constexpr int FileHistoryLength = 6;
}  // namespace SettingKeys

// The program's settings store: QSettings for organisation "Corvane" and
// application "Quillmark", one group per section, every value a string.
// Readers take the value to use when the value is absent or unreadable.
class TSettingsStore {
 public:
  // The user's own settings.
  TSettingsStore();
  // A settings file of its own in INI form: for tests, and for reading the
  // read-only "QMARK.INI" (never write to that one).
  explicit TSettingsStore(const QString& iniFile);
  ~TSettingsStore();
  TSettingsStore(const TSettingsStore&) = delete;
  TSettingsStore& operator=(const TSettingsStore&) = delete;

  // True once anything has been written: the settings of an earlier run exist.
  bool SettingsKeyExists() const;

  QString ReadString(const TSettingKey& key, const QString& fallback) const;
  // Decimal, or hexadecimal after "0x"; any other text gives `fallback`.
  int ReadInteger(const TSettingKey& key, int fallback) const;
  // An integer; true when it is not 0.
  bool ReadBool(const TSettingKey& key, bool fallback) const;
  // A number as text (FormatNumber of `current` when absent), read with
  // ParseNumber: text that is not a number gives 0.
  double ReadNumber(const TSettingKey& key, double current) const;

  void WriteString(const TSettingKey& key, const QString& value);
  void WriteInteger(const TSettingKey& key, int value);
  void WriteBool(const TSettingKey& key, bool value);
  // Three significant digits (FormatNumber).
  void WriteNumber(const TSettingKey& key, double value);

  // "File Path 1" to "File Path 6", most recent first, keeping only the paths
  // of files that exist.
  QStringList ReadFileHistory() const;
  // Replaces the whole section; at most six paths, numbered from 1.
  void WriteFileHistory(const QStringList& paths);

  // "Default Points", "Default Weight" and "Omit Zeros".
  TModelSettings ReadModelSettings(const TModelSettings& current) const;
  void WriteModelSettings(const TModelSettings& settings);

  // Writes pending changes to disk; false when that failed.
  bool Sync();

 private:
  std::unique_ptr<QSettings> settings_;
};
