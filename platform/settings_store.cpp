/*
 * Wraps a QSettings INI store that works on a staged copy of the real file, converting typed
 * values to and from text under "Section/Name" keys. Both constructors go through Stage, which
 * copies the real file into a temporary folder; when that is not possible, QSettings works on the
 * real file directly. Every write sets unsynced_. Sync flushes QSettings, reads the staged bytes
 * back through a fresh check file, compares every key, and only then saves those bytes over the
 * real file. The destructor syncs writes that were never synced.
 */
#include "settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <string_view>

#include "byte_stream.h"
#include "entries.h"
#include "file_io.h"

namespace {

QString KeyPath(const SettingKey& key) {
  // For example, {"View Menu", "Toolbar"} gives "View Menu/Toolbar", which is key "Toolbar" in
  // group "View Menu".
  return QString::fromUtf8(key.Section) + u'/' + QString::fromUtf8(key.Name);
}

QString FilePathKey(int k) {
  // For example, k = 3 gives "File History/File Path 3".
  return QString::fromUtf8(SettingKeys::FileHistory) + QStringLiteral("/File Path %1").arg(k);
}

}  // namespace

SettingsStore::SettingsStore() {
  // The user's store is an INI file on this platform; staged as any other.
  Stage(QSettings(QStringLiteral("Corvane"), QStringLiteral("Quillmark")).fileName());
}

SettingsStore::SettingsStore(const QString& iniFile) {
  Stage(iniFile);
}

void SettingsStore::Stage(const QString& file) {
  file_ = file;
  staging_ = std::make_unique<QTemporaryDir>();
  const QString staged = staging_->filePath(QStringLiteral("settings.ini"));
  // A missing real file copies nothing, so the staged store starts empty. Only an invalid
  // temporary folder or a failed copy falls back to the real file.
  if (!staging_->isValid() || (QFile::exists(file) && !QFile::copy(file, staged))) {
    staging_.reset();  // no room for a copy: QSettings writes the file itself
    settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
    return;
  }
  settings_ = std::make_unique<QSettings>(staged, QSettings::IniFormat);
}

SettingsStore::~SettingsStore() {
  // As QSettings does, what was written and not yet synced is kept.
  if (unsynced_) Sync();
}

bool SettingsStore::HasStoredSettings() const {
  // A key in any group counts.
  return !settings_->allKeys().isEmpty();
}

QString SettingsStore::ReadString(const SettingKey& key, const QString& fallback) const {
  const QVariant value = settings_->value(KeyPath(key));
  return value.isValid() ? value.toString() : fallback;
}

int SettingsStore::ReadInteger(const SettingKey& key, int fallback) const {
  const QVariant stored = settings_->value(KeyPath(key));
  if (!stored.isValid()) return fallback;
  const QString text = stored.toString().trimmed();
  bool ok = false;
  int value;
  // For example, " 0x1F " gives 31 and " 12 " gives 12. "12abc" fails to convert and returns the
  // fallback.
  if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
    value = text.mid(2).toInt(&ok, 16);
  else
    value = text.toInt(&ok, 10);
  return ok ? value : fallback;
}

bool SettingsStore::ReadBool(const SettingKey& key, bool fallback) const {
  // The fallback goes in as 1 or 0. Any nonzero stored integer, such as "2", reads as true.
  return ReadInteger(key, fallback ? 1 : 0) != 0;
}

double SettingsStore::ReadNumber(const SettingKey& key, double current) const {
  // An absent key falls back to `current` formatted as text, which ParseNumberOrZero then reads
  // back.
  const QString text = ReadString(key, QString::fromStdString(FormatNumber(current)));
  return ParseNumberOrZero(text.toStdString());
}

void SettingsStore::WriteString(const SettingKey& key, const QString& value) {
  settings_->setValue(KeyPath(key), value);
  unsynced_ = true;
}

void SettingsStore::WriteInteger(const SettingKey& key, int value) {
  WriteString(key, QString::number(value));
}

void SettingsStore::WriteBool(const SettingKey& key, bool value) {
  WriteString(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::WriteNumber(const SettingKey& key, double value) {
  WriteString(key, QString::fromStdString(FormatNumber(value)));
}

QStringList SettingsStore::ReadFileHistory() const {
  QStringList paths;
  // Empty entries and paths of files that no longer exist are skipped, and the list closes the
  // gaps. For example, if files 1 and 3 exist but 2 does not, two paths are returned.
  for (int k = 1; k <= SettingKeys::FileHistoryLength; ++k) {
    const QString path = settings_->value(FilePathKey(k)).toString();
    if (!path.isEmpty() && QFileInfo::exists(path)) paths.append(path);
  }
  return paths;
}

void SettingsStore::WriteFileHistory(const QStringList& paths) {
  // Removing the whole group first means a shorter list leaves no stale higher-numbered entries.
  settings_->remove(QString::fromUtf8(SettingKeys::FileHistory));
  unsynced_ = true;
  // At most FileHistoryLength (6) paths are written; the rest are dropped.
  const int count = std::min<int>(static_cast<int>(paths.size()), SettingKeys::FileHistoryLength);
  for (int k = 1; k <= count; ++k) settings_->setValue(FilePathKey(k), paths[k - 1]);
}

ModelSettings SettingsStore::ReadModelSettings(const ModelSettings& current) const {
  ModelSettings result = current;
  result.OmitZeros = ReadBool(SettingKeys::OmitZeros, current.OmitZeros);
  result.DefaultPoints = ReadNumber(SettingKeys::DefaultPoints, current.DefaultPoints);
  result.DefaultWeight = ReadNumber(SettingKeys::DefaultWeight, current.DefaultWeight);
  return result;
}

void SettingsStore::WriteModelSettings(const ModelSettings& settings) {
  WriteBool(SettingKeys::OmitZeros, settings.OmitZeros);
  WriteNumber(SettingKeys::DefaultPoints, settings.DefaultPoints);
  WriteNumber(SettingKeys::DefaultWeight, settings.DefaultWeight);
}

bool SettingsStore::Sync() {
  settings_->sync();
  // On an error, unsynced_ stays true and the real file is not touched.
  if (settings_->status() != QSettings::NoError) return false;
  // Without staging, QSettings has already written the real file itself.
  if (!staging_) {
    unsynced_ = false;
    return true;
  }
  // Every value must read back from the staged bytes before they may replace
  // the file. They are read from a copy of a name not used before, since
  // QSettings answers a file it has open from its own cache.
  QFile staged(settings_->fileName());
  if (!staged.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = staged.readAll();
  const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
  const QString check = staging_->filePath(QStringLiteral("check-%1.ini").arg(++checks_));
  try {
    SaveFileAtomically(QFile::encodeName(check).toStdString(), view);
    bool same = true;
    {
      const QSettings readBack(check, QSettings::IniFormat);
      const QStringList keys = settings_->allKeys();
      // The check must hold the same number of keys, and each key must read back the same value.
      same = readBack.allKeys().size() == keys.size();
      for (const QString& key : keys) same = same && readBack.value(key) == settings_->value(key);
    }
    // The check file is removed whether the comparison passed or failed.
    QFile::remove(check);
    if (!same) return false;
    // Creates the real file's folder when it does not exist yet.
    QDir().mkpath(QFileInfo(file_).absolutePath());
    SaveFileAtomically(QFile::encodeName(file_).toStdString(), view);
  } catch (const FileWriteError&) {
    return false;
  }
  unsynced_ = false;
  return true;
}
