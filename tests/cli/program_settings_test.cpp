/*
 * Tests how program settings are read and written. On a first run, settings read from an empty
 * store keep the caller's values. An old startup INI contributes only the window state and the
 * recent files that still exist, and it is never rewritten. Values one run writes come back on the
 * next run, with default points rounded to three significant digits and character sets mapped to a
 * known set. Each test works in its own QTemporaryDir. The last test redirects the global settings
 * files and resets them with empty paths so later tests see no trace of it.
 */
#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "program_settings.h"
#include "settings_store.h"

namespace {

class ProgramSettingsTest : public testing::Test {
 protected:
  // Only builds a path inside the temporary folder; nothing is created on disk.
  QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
  // Creates or truncates the file; a failed ASSERT_TRUE here returns from this helper only, so the
  // calling test carries on without the file.
  void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Made fresh for each test and removed with its contents when the fixture is destroyed.
  QTemporaryDir folder_;
};

TEST_F(ProgramSettingsTest, FirstRunKeepsTheDefaults) {
  // settings.ini does not exist yet, so the store reports nothing stored.
  const SettingsStore store(Path("settings.ini"));
  ASSERT_FALSE(store.HasStoredSettings());
  // Only the font fields are set here, so reading them back unchanged shows that an empty store
  // keeps the caller's values.
  ProgramSettings current;
  current.FontName = "Noto Sans";
  current.FontSize = 10;
  const ProgramSettings read = ReadSettings(store, current);
  EXPECT_EQ(read.WindowState, kWindowNormal);
  EXPECT_TRUE(read.RecentFiles.isEmpty());
  EXPECT_TRUE(read.ShowHints);
  EXPECT_FALSE(read.FlatToolbars);
  EXPECT_FALSE(read.Tables2D);
  EXPECT_FALSE(read.ShowLetters);
  EXPECT_TRUE(read.AllGrades.OmitZeros);
  EXPECT_EQ(read.AllGrades.DefaultPoints, 100);
  EXPECT_EQ(read.AllGrades.DefaultWeight, 1);
  EXPECT_TRUE(read.ShowToolBar && read.ShowStatusBar && read.ShowAverages);
  EXPECT_EQ(read.FontName, "Noto Sans");
  EXPECT_EQ(read.FontSize, 10);
  EXPECT_EQ(read.FileCharacterSet, "windows-1252");
  // No INI beside the program: nothing changes either.
  const ProgramSettings fromIni = ReadStartupIni(Path("QMARK.INI"), current);
  EXPECT_EQ(fromIni.WindowState, kWindowNormal);
  EXPECT_TRUE(fromIni.RecentFiles.isEmpty());
}

// The INI of an earlier installation, written by hand: a maximized window
// and three recent files of which two exist. Only those two values count,
// and the file is never written.
TEST_F(ProgramSettingsTest, StartupIniGivesWindowAndRecentFiles) {
  // Period 2 is never created, so the middle history entry names a file that does not exist and
  // must be dropped.
  const QString a = Path("Period 1.gbd"), c = Path("Period 3.gbd");
  Write(a, "x");
  Write(c, "x");
  // CRLF line endings and a Show Hints key are included so the byte-for-byte compare below proves
  // the INI was neither rewritten nor read for that key.
  const QByteArray ini =
      "[Start Up]\r\nWindow State=2\r\n\r\n[File History]\r\n"
      "File Path 1=" +
      a.toUtf8() + "\r\nFile Path 2=" + Path("gone.gbd").toUtf8() +
      "\r\nFile Path 3=" + c.toUtf8() + "\r\n\r\n[Display Options]\r\nShow Hints=0\r\n";
  Write(Path("QMARK.INI"), ini);

  const ProgramSettings read = ReadStartupIni(Path("QMARK.INI"), ProgramSettings());
  EXPECT_EQ(read.WindowState, kWindowMaximized);
  EXPECT_EQ(read.RecentFiles, (QStringList{a, c}));
  EXPECT_TRUE(read.ShowHints);  // not read from the INI

  // Settings go to a separate file; reopening QMARK.INI afterwards checks that the INI is left
  // alone.
  SettingsStore store(Path("settings.ini"));
  WriteSettings(store, read);
  ASSERT_TRUE(store.Sync());
  QFile again(Path("QMARK.INI"));
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), ini);
  // Once anything has been synced, the store counts as holding settings, which is what stops the
  // INI from counting in the last test.
  const SettingsStore next(Path("settings.ini"));
  EXPECT_TRUE(next.HasStoredSettings());
  EXPECT_EQ(ReadSettings(next, ProgramSettings()).RecentFiles, (QStringList{a, c}));
}

// What one run writes is where the next one starts.
TEST_F(ProgramSettingsTest, NextRunStartsWhereThisOneEnded) {
  const QString a = Path("a.gbd");
  Write(a, "x");
  ProgramSettings written;
  written.WindowState = kWindowMaximized;
  written.RecentFiles = {a, Path("deleted.gbd")};
  written.ShowHints = false;
  written.FlatToolbars = true;
  written.Tables2D = true;
  written.ShowLetters = true;
  // In field order: DefaultPoints, DefaultWeight, OmitZeros, as the checks below read them back.
  written.AllGrades = {1234, 0.25, false};
  written.ShowToolBar = false;
  written.ShowStatusBar = false;
  written.ShowAverages = false;
  written.FontName = "Liberation Serif";
  written.FontSize = 11;
  written.FileCharacterSet = "windows-1250";
  written.SchoolName = QString::fromUtf8("École Ste-Thérèse");
  {
    // The store lives in its own block so it is destroyed after Sync, before another store opens
    // the same file.
    SettingsStore store(Path("settings.ini"));
    WriteSettings(store, written);
    ASSERT_TRUE(store.Sync());
  }
  const ProgramSettings read = ReadSettings(SettingsStore(Path("settings.ini")), ProgramSettings());
  EXPECT_EQ(read.WindowState, kWindowMaximized);
  // deleted.gbd was never created, so only a survives the read.
  EXPECT_EQ(read.RecentFiles, QStringList{a});
  EXPECT_FALSE(read.ShowHints);
  EXPECT_TRUE(read.FlatToolbars);
  EXPECT_TRUE(read.Tables2D);
  EXPECT_TRUE(read.ShowLetters);
  // 1234 is stored as three significant digits (1.23E3) and reads back as 1230.
  EXPECT_EQ(read.AllGrades.DefaultPoints, 1230);  // three significant digits
  EXPECT_EQ(read.AllGrades.DefaultWeight, 0.25);
  EXPECT_FALSE(read.AllGrades.OmitZeros);
  EXPECT_FALSE(read.ShowToolBar);
  EXPECT_FALSE(read.ShowStatusBar);
  EXPECT_FALSE(read.ShowAverages);
  EXPECT_EQ(read.FontName, "Liberation Serif");
  EXPECT_EQ(read.FontSize, 11);
  EXPECT_EQ(read.FileCharacterSet, "windows-1250");
  EXPECT_EQ(read.SchoolName, QString::fromUtf8("École Ste-Thérèse"));

  // Every value a string in its section, under the names other runs read.
  QSettings raw(Path("settings.ini"), QSettings::IniFormat);
  // A plain QSettings reads the file directly, showing that numbers and booleans are stored as
  // text such as "2", "0" and "1".
  EXPECT_EQ(raw.value("Start Up/Window State").toString(), "2");
  EXPECT_EQ(raw.value("View Menu/Statusbar").toString(), "0");
  EXPECT_EQ(raw.value("Display Options/2D Tables").toString(), "1");
  EXPECT_EQ(raw.value("Letters Options/Show Letters").toString(), "1");
  EXPECT_EQ(raw.value("Display Font/Size").toString(), "11");
  EXPECT_EQ(raw.value("Display Options/File Character Set").toString(), "windows-1250");
  EXPECT_EQ(raw.value("Reports/School Name").toString(), QString::fromUtf8("École Ste-Thérèse"));

  // A set the program does not offer (or spelt another way) keeps or finds the known one.
  for (const auto& [stored, expected] :
       {std::pair{"koi8-r", "windows-1250"}, std::pair{"CP1251", "windows-1251"}}) {
    // koi8-r is not offered, so the read keeps windows-1250 from the current settings passed in;
    // CP1251 is a different spelling and is mapped to windows-1251.
    raw.setValue("Display Options/File Character Set", stored);
    raw.sync();
    // read is passed as the current settings, so it supplies the fallback character set.
    EXPECT_EQ(ReadSettings(SettingsStore(Path("settings.ini")), read).FileCharacterSet, expected)
        << stored;
  }
}

// The INI file counts only until the program has closed normally once.
TEST_F(ProgramSettingsTest, StartupIniOnlyWithoutStoredSettings) {
  // Plain LF endings and only a window state, enough to tell the two sources apart.
  Write(Path("QMARK.INI"), "[Start Up]\nWindow State=2\n");
  // Points the global load and save at user.ini, which does not exist yet, and at the INI.
  UseSettingsFiles(Path("user.ini"), Path("QMARK.INI"));
  // With no user.ini yet, the INI's maximized state is used.
  EXPECT_EQ(LoadProgramSettings(ProgramSettings()).WindowState, kWindowMaximized);
  ProgramSettings closed;
  closed.WindowState = kWindowNormal;
  // Saving creates user.ini; from then on the INI is ignored even though it still says maximized.
  ASSERT_TRUE(SaveProgramSettings(closed));
  EXPECT_EQ(LoadProgramSettings(ProgramSettings()).WindowState, kWindowNormal);
  // Empty paths undo the redirection so the global state does not leak into other tests.
  UseSettingsFiles(QString(), QString());
}

}  // namespace
