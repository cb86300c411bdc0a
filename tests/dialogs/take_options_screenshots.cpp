// Takes pictures of the options dialog's five pages with a small class, for
// looking them over. Run it on a display (for example under xvfb-run):
//   take_options_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

#include "options_dialog.h"
#include "options_sample.h"
#include "screenshot_camera.h"

namespace {

// The sample class, with a curved grade and a letter table of five rows.
OptionsValues ScreenshotValues() {
  OptionsValues values = SampleOptions();
  values.Grades.back().Curve = true;
  values.Grades.back().CurveAmount = 5;
  const std::pair<const char*, double> letters[] = {{"C", 75}, {"D", 65}, {"F", 50}};
  for (const auto& [letter, number] : letters) values.LetterToNumber.Add(letter, number);
  const std::pair<const char*, double> thresholds[] = {{"C", 70}, {"D", 60}, {"F", 0}};
  for (const auto& [letter, number] : thresholds) values.NumberToLetter.Add(letter, number);
  values.Display.Font = QApplication::font();
  return values;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  QStandardPaths::setTestModeEnabled(true);
  ScreenshotCamera camera{QDir(QString::fromLocal8Bit(argv[1]))};
  OptionsDialog dialog;
  dialog.LoadFields(ScreenshotValues());
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return 1;
  const char* names[] = {"options-categories", "options-weights", "options-letters",
                         "options-description", "options-display"};
  for (int page = 0; page < 5; ++page) {
    dialog.SetCurrentPage(static_cast<OptionsPage>(page));
    camera.Shoot(&dialog, names[page]);
  }
  return camera.Failed() ? 1 : 0;
}
