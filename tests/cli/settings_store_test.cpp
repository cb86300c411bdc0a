/*
 * Tests the settings store. It checks the defaults on a first run and that model settings come
 * back through their stored texts. It also covers how stored texts are read as integers, numbers
 * and booleans, and that a sync the file-size limit refuses is reported and leaves the old file
 * with no leftovers. The last test checks that the file history keeps only existing files and
 * drops keys a shorter list no longer uses. Each test gets its own mkdtemp folder, which TearDown
 * deletes.
 */
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "settings_store.h"

namespace {

class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillmark-settings-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = QString::fromUtf8(pattern);
    file_ = folder_ + "/settings.ini";
  }
  void TearDown() override { std::system(("rm -rf '" + folder_.toStdString() + "'").c_str()); }
  // Stores a raw text, as another run or a hand-edited file might.
  void Store(const SettingKey& key, const QString& text) {
    // A separate QSettings is used for each call; its destructor writes the value to the file
    // before the next SettingsStore opens it.
    QSettings raw(file_, QSettings::IniFormat);
    // Keys take the form "Section/Name", the same form the raw reads use.
    raw.setValue(QString(key.Section) + "/" + key.Name, text);
  }

  QString folder_;
  QString file_;
};

TEST_F(SettingsStoreTest, FirstRunGivesTheDefaults) {
  const SettingsStore store(file_);
  EXPECT_FALSE(store.HasStoredSettings());
  const ModelSettings settings = store.ReadModelSettings(ModelSettings{});
  EXPECT_EQ(settings.DefaultPoints, 100);
  EXPECT_EQ(settings.DefaultWeight, 1);
  EXPECT_TRUE(settings.OmitZeros);
  EXPECT_TRUE(store.ReadBool(SettingKeys::ShowHints, true));
  EXPECT_EQ(store.ReadString(SettingKeys::FontName, "Sans"), "Sans");
  EXPECT_TRUE(store.ReadFileHistory().isEmpty());
}

TEST_F(SettingsStoreTest, ModelSettingsComeBackThroughTheirTexts) {
  {
    SettingsStore store(file_);
    ModelSettings settings;
    settings.DefaultPoints = 1234;  // three significant digits: 1.23E3
    settings.DefaultWeight = 0.5;
    settings.OmitZeros = false;
    // Only Sync puts the values on disk; the reading store below opens the file afresh.
    store.WriteModelSettings(settings);
    ASSERT_TRUE(store.Sync());
  }
  const SettingsStore store(file_);
  EXPECT_TRUE(store.HasStoredSettings());
  const ModelSettings settings = store.ReadModelSettings(ModelSettings{});
  EXPECT_EQ(settings.DefaultPoints, 1230);
  EXPECT_EQ(settings.DefaultWeight, 0.5);
  EXPECT_FALSE(settings.OmitZeros);
  // Every value is a string in its section.
  QSettings raw(file_, QSettings::IniFormat);
  // Default points are stored as text in three-significant-digit exponent form.
  EXPECT_EQ(raw.value("All Grades/Default Points").toString(), "1.23E3");
  EXPECT_EQ(raw.value("All Grades/Omit Zeros").toString(), "0");
}

TEST_F(SettingsStoreTest, TextsAreReadAsTheProgramReadsThem) {
  struct Case {
    const char* stored;
    int integer;    // ReadInteger with the fallback 7
    double number;  // ReadNumber
  };
  // Hex prefixes count for ReadInteger but give 0 from ReadNumber, "1e2" is no integer but is the
  // number 100, a leading space is accepted, and empty or letter texts give the fallback 7 as an
  // integer but 0 as a number, not the 5 passed in.
  const Case cases[] = {
      {"2", 2, 2},   {"0x1F", 31, 0}, {"0X10", 16, 0}, {"-3", -3, -3},
      {"abc", 7, 0}, {"", 7, 0},      {" 12", 12, 12}, {"1e2", 7, 100},
  };
  for (const Case& c : cases) {
    Store(SettingKeys::WindowState, c.stored);
    Store(SettingKeys::DefaultWeight, c.stored);
    // A new store for each case reads the texts just stored.
    const SettingsStore store(file_);
    EXPECT_EQ(store.ReadInteger(SettingKeys::WindowState, 7), c.integer) << c.stored;
    EXPECT_EQ(store.ReadNumber(SettingKeys::DefaultWeight, 5), c.number) << c.stored;
  }
  Store(SettingKeys::Toolbar, "2");
  Store(SettingKeys::Statusbar, "no");
  const SettingsStore store(file_);
  // A stored "2" reads as true, and "no" cannot be read, so the default is kept.
  EXPECT_TRUE(store.ReadBool(SettingKeys::Toolbar, false));
  EXPECT_TRUE(store.ReadBool(SettingKeys::Statusbar, true));  // unreadable: the default
}

// A write that fails (the file-size limit refuses bytes as a full disk does)
// is reported, and the settings file on disk stays as it was.
TEST_F(SettingsStoreTest, AFailedSyncKeepsTheOldFile) {
  {
    SettingsStore store(file_);
    store.WriteString(SettingKeys::WindowState, "kept");
    ASSERT_TRUE(store.Sync());
  }
  QFile file(file_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray old = file.readAll();
  file.close();

  SettingsStore store(file_);
  // A 5000-character value is far larger than the 1000-byte limit set below.
  store.WriteString(SettingKeys::WindowState, QString(5000, 'x'));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // SIGXFSZ is ignored so a write past the limit fails with an error instead of ending the test
  // process.
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  // The limit and the handler are restored right after the sync so the checks and later tests can
  // write normally.
  const bool synced = store.Sync();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(synced);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  // Hidden files are listed too, so a leftover temporary file from the failed sync would show up.
  EXPECT_EQ(QDir(folder_).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
}

TEST_F(SettingsStoreTest, FileHistoryKeepsExistingFilesInOrder) {
  const QString a = folder_ + "/a.gbd", b = folder_ + "/b.gbd";
  for (const QString& path : {a, b}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  SettingsStore store(file_);
  // The list mixes a missing file, an empty string, duplicates and "seventh", which names no file
  // in the folder.
  store.WriteFileHistory({folder_ + "/gone.gbd", b, a, "", b, a, "seventh"});
  // Read straight after the write, before any Sync: the missing, empty and unknown entries are
  // gone, and the duplicates stay in their order.
  EXPECT_EQ(store.ReadFileHistory(), (QStringList{b, a, b, a}));
  ASSERT_TRUE(store.Sync());
  QSettings raw(file_, QSettings::IniFormat);
  // File Path 6 holds a, the sixth entry as given, and no seventh key is written.
  EXPECT_EQ(raw.value("File History/File Path 6").toString(), a);
  EXPECT_FALSE(raw.contains("File History/File Path 7"));

  // A shorter list leaves no stale entries behind.
  store.WriteFileHistory({a});
  // The result of Sync is not checked here; the reopened QSettings below reads what reached the
  // disk.
  store.Sync();
  QSettings again(file_, QSettings::IniFormat);
  again.beginGroup("File History");
  // Only one key is left in the section, so no entry from the longer list remains.
  EXPECT_EQ(again.childKeys(), QStringList{"File Path 1"});
}

}  // namespace
