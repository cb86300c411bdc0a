/*
 * Converts between ProgramSettings and a SettingsStore, and decides which files settings are
 * loaded from and saved to. ReadSettings takes every value from a store, with `current` as the
 * fallback, and rejects keyboard schemes, character sets and recovery minutes the program cannot
 * use. ReadStartupIni takes only the window state and recent files from the INI file beside the
 * program. LoadProgramSettings reads the user's store when it holds any key and otherwise falls
 * back to that INI file; SaveProgramSettings writes every value and syncs. UseSettingsFiles sets a
 * function-local static that OpenUserStore and StartupIniPath read on every call, so it must be
 * called before the load or save it should affect.
 */
#include "program_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "settings_store.h"

ProgramSettings ReadSettings(const SettingsStore& store, const ProgramSettings& current) {
  ProgramSettings s = current;
  s.WindowState = store.ReadInteger(SettingKeys::WindowState, current.WindowState);
  // Each part reads as 0 when absent, so an incomplete set of window keys produces an empty
  // rectangle.
  const QRect geometry(store.ReadInteger(SettingKeys::WindowLeft, 0),
                       store.ReadInteger(SettingKeys::WindowTop, 0),
                       store.ReadInteger(SettingKeys::WindowWidth, 0),
                       store.ReadInteger(SettingKeys::WindowHeight, 0));
  // The stored geometry is used only when both sizes are positive. For example, width 800 with
  // height 0 keeps the current geometry.
  if (geometry.width() > 0 && geometry.height() > 0) s.WindowGeometry = geometry;
  s.RecentFiles = store.ReadFileHistory();
  s.ShowHints = store.ReadBool(SettingKeys::ShowHints, current.ShowHints);
  s.FlatToolbars = store.ReadBool(SettingKeys::FlatToolbars, current.FlatToolbars);
  s.Tables2D = store.ReadBool(SettingKeys::Tables2D, current.Tables2D);
  // A keyboard the program does not know keeps the current one.
  const int keyboard = store.ReadInteger(SettingKeys::Keyboard, static_cast<int>(current.Keyboard));
  if (keyboard == static_cast<int>(KeyboardScheme::Classic) ||
      keyboard == static_cast<int>(KeyboardScheme::DesktopStandard))
    s.Keyboard = static_cast<KeyboardScheme>(keyboard);
  // A set the program does not offer keeps the current one.
  const QString charset = store.ReadString(SettingKeys::FileCharacterSet, current.FileCharacterSet);
  // The value kept is the Name() of the set that FromName returned, not the text as it was stored.
  if (const auto known = FileCharset::FromName(charset.toStdString()))
    s.FileCharacterSet = QString::fromStdString(known->Name());
  s.ShowLetters = store.ReadBool(SettingKeys::ShowLetters, current.ShowLetters);
  s.AllGrades = store.ReadModelSettings(current.AllGrades);
  s.ShowToolBar = store.ReadBool(SettingKeys::Toolbar, current.ShowToolBar);
  s.ShowStatusBar = store.ReadBool(SettingKeys::Statusbar, current.ShowStatusBar);
  s.ShowAverages = store.ReadBool(SettingKeys::Averages, current.ShowAverages);
  s.FontName = store.ReadString(SettingKeys::FontName, current.FontName);
  s.FontSize = store.ReadInteger(SettingKeys::FontSize, current.FontSize);
  // A number of minutes the options could not set keeps the current one.
  const int minutes = store.ReadInteger(SettingKeys::RecoveryMinutes, current.RecoveryMinutes);
  // Accepts 0 to kMostRecoveryMinutes (120) inclusive. For example, 180 or -1 keeps the current
  // value.
  if (minutes >= 0 && minutes <= kMostRecoveryMinutes) s.RecoveryMinutes = minutes;
  s.ExportIdHeading = store.ReadString(SettingKeys::ExportIdHeading, current.ExportIdHeading);
  s.ExportAverageHeading =
      store.ReadString(SettingKeys::ExportAverageHeading, current.ExportAverageHeading);
  s.SchoolName = store.ReadString(SettingKeys::SchoolName, current.SchoolName);
  return s;
}

ProgramSettings ReadStartupIni(const QString& path, const ProgramSettings& current) {
  ProgramSettings s = current;
  // A missing path, or a path that names a folder, returns `current` unchanged.
  if (!QFileInfo(path).isFile()) return s;
  const SettingsStore ini(path);
  s.WindowState = ini.ReadInteger(SettingKeys::WindowState, current.WindowState);
  s.RecentFiles = ini.ReadFileHistory();
  return s;
}

void WriteSettings(SettingsStore& store, const ProgramSettings& s) {
  store.WriteInteger(SettingKeys::WindowState, s.WindowState);
  // A default (empty) rectangle writes none of the four window keys, so any geometry stored
  // earlier stays in the store.
  if (s.WindowGeometry.isValid()) {
    store.WriteInteger(SettingKeys::WindowLeft, s.WindowGeometry.x());
    store.WriteInteger(SettingKeys::WindowTop, s.WindowGeometry.y());
    store.WriteInteger(SettingKeys::WindowWidth, s.WindowGeometry.width());
    store.WriteInteger(SettingKeys::WindowHeight, s.WindowGeometry.height());
  }
  // Replaces the whole File History section, so paths missing from the list are dropped.
  store.WriteFileHistory(s.RecentFiles);
  store.WriteBool(SettingKeys::ShowHints, s.ShowHints);
  store.WriteBool(SettingKeys::FlatToolbars, s.FlatToolbars);
  store.WriteBool(SettingKeys::Tables2D, s.Tables2D);
  store.WriteInteger(SettingKeys::Keyboard, static_cast<int>(s.Keyboard));
  store.WriteString(SettingKeys::FileCharacterSet, s.FileCharacterSet);
  store.WriteBool(SettingKeys::ShowLetters, s.ShowLetters);
  store.WriteModelSettings(s.AllGrades);
  store.WriteBool(SettingKeys::Toolbar, s.ShowToolBar);
  store.WriteBool(SettingKeys::Statusbar, s.ShowStatusBar);
  store.WriteBool(SettingKeys::Averages, s.ShowAverages);
  store.WriteInteger(SettingKeys::FontSize, s.FontSize);
  store.WriteString(SettingKeys::FontName, s.FontName);
  store.WriteInteger(SettingKeys::RecoveryMinutes, s.RecoveryMinutes);
  store.WriteString(SettingKeys::ExportIdHeading, s.ExportIdHeading);
  store.WriteString(SettingKeys::ExportAverageHeading, s.ExportAverageHeading);
  store.WriteString(SettingKeys::SchoolName, s.SchoolName);
}

namespace {

struct SettingsFiles {
  QString userStore;   // empty: the user's QSettings store
  QString startupIni;  // empty: beside the program
};

SettingsFiles& Files() {
  // One instance for the whole process, shared by UseSettingsFiles, OpenUserStore and
  // StartupIniPath.
  static SettingsFiles files;
  return files;
}

std::unique_ptr<SettingsStore> OpenUserStore() {
  // A file named through UseSettingsFiles is opened as an INI store of its own on each call.
  if (!Files().userStore.isEmpty()) return std::make_unique<SettingsStore>(Files().userStore);
  if (QStandardPaths::isTestModeEnabled()) {
    // A test that named no file of its own reads and writes a file that
    // lives as long as the process: no run sees another run's settings.
    static QTemporaryDir folder;
    return std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("settings.ini")));
  }
  // The user's own QSettings file for this program.
  return std::make_unique<SettingsStore>();
}

QString StartupIniPath() {
  if (!Files().startupIni.isEmpty()) return Files().startupIni;
  // kStartupIniName is looked up in the folder of the running executable.
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QString::fromLatin1(kStartupIniName));
}

}  // namespace

void UseSettingsFiles(const QString& userStoreFile, const QString& startupIni) {
  // Empty texts send later calls back to the default places.
  Files() = SettingsFiles{userStoreFile, startupIni};
}

ProgramSettings LoadProgramSettings(const ProgramSettings& current) {
  // A fresh store is opened on every call, so it sees what an earlier save wrote.
  const std::unique_ptr<SettingsStore> store = OpenUserStore();
  // Any key in any group counts as settings from an earlier run.
  if (store->HasStoredSettings()) return ReadSettings(*store, current);
  return ReadStartupIni(StartupIniPath(), current);
}

bool SaveProgramSettings(const ProgramSettings& settings) {
  const std::unique_ptr<SettingsStore> store = OpenUserStore();
  WriteSettings(*store, settings);
  // When Sync fails, the store still holds unsynced writes, so its destructor calls Sync once
  // more.
  return store->Sync();
}
