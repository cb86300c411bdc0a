#include "settings_store.h"

#include <QFileInfo>
#include <QSettings>

#include "entries.h"

namespace {

QString KeyPath(const TSettingKey& key) {
  return QString::fromUtf8(key.Section) + u'/' + QString::fromUtf8(key.Name);
}

QString FilePathKey(int k) {
  return QString::fromUtf8(SettingKeys::FileHistory) + QStringLiteral("/File Path %1").arg(k);
}

}  // namespace

TSettingsStore::TSettingsStore()
    : settings_(
          std::make_unique<QSettings>(QStringLiteral("Corvane"), QStringLiteral("Quillmark"))) {}

TSettingsStore::TSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

TSettingsStore::~TSettingsStore() = default;

bool TSettingsStore::SettingsKeyExists() const {
  return !settings_->allKeys().isEmpty();
}

QString TSettingsStore::ReadString(const TSettingKey& key, const QString& fallback) const {
  const QVariant value = settings_->value(KeyPath(key));
  return value.isValid() ? value.toString() : fallback;
}

int TSettingsStore::ReadInteger(const TSettingKey& key, int fallback) const {
  const QVariant stored = settings_->value(KeyPath(key));
  if (!stored.isValid()) return fallback;
  const QString text = stored.toString().trimmed();
  bool ok = false;
  int value;
  if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
    value = text.mid(2).toInt(&ok, 16);
  else
    value = text.toInt(&ok, 10);
  return ok ? value : fallback;
}

bool TSettingsStore::ReadBool(const TSettingKey& key, bool fallback) const {
  return ReadInteger(key, fallback ? 1 : 0) != 0;
}

double TSettingsStore::ReadNumber(const TSettingKey& key, double current) const {
  const QString text = ReadString(key, QString::fromStdString(FormatNumber(current)));
  return ParseNumber(text.toStdString());
}

void TSettingsStore::WriteString(const TSettingKey& key, const QString& value) {
  settings_->setValue(KeyPath(key), value);
}

void TSettingsStore::WriteInteger(const TSettingKey& key, int value) {
  WriteString(key, QString::number(value));
}

void TSettingsStore::WriteBool(const TSettingKey& key, bool value) {
  WriteString(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TSettingsStore::WriteNumber(const TSettingKey& key, double value) {
  WriteString(key, QString::fromStdString(FormatNumber(value)));
}

QStringList TSettingsStore::ReadFileHistory() const {
  QStringList paths;
  for (int k = 1; k <= SettingKeys::FileHistoryLength; ++k) {
    const QString path = settings_->value(FilePathKey(k)).toString();
    if (!path.isEmpty() && QFileInfo::exists(path)) paths.append(path);
  }
  return paths;
}

void TSettingsStore::WriteFileHistory(const QStringList& paths) {
  settings_->remove(QString::fromUtf8(SettingKeys::FileHistory));
  const int count = std::min<int>(static_cast<int>(paths.size()), SettingKeys::FileHistoryLength);
  for (int k = 1; k <= count; ++k) settings_->setValue(FilePathKey(k), paths[k - 1]);
}

TModelSettings TSettingsStore::ReadModelSettings(const TModelSettings& current) const {
  TModelSettings result = current;
  result.OmitZeros = ReadBool(SettingKeys::OmitZeros, current.OmitZeros);
  result.DefaultPoints = ReadNumber(SettingKeys::DefaultPoints, current.DefaultPoints);
  result.DefaultWeight = ReadNumber(SettingKeys::DefaultWeight, current.DefaultWeight);
  return result;
}

void TSettingsStore::WriteModelSettings(const TModelSettings& settings) {
  WriteBool(SettingKeys::OmitZeros, settings.OmitZeros);
  WriteNumber(SettingKeys::DefaultPoints, settings.DefaultPoints);
  WriteNumber(SettingKeys::DefaultWeight, settings.DefaultWeight);
}

bool TSettingsStore::Sync() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}
