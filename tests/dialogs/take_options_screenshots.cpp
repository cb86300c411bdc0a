// Takes pictures of the options dialog's five pages with a small class, for
// looking them over. Run it on a display (for example under xvfb-run):
//   take_options_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

#include "options_dialog.h"

namespace {

Category MakeCategory(const char* name, double percent, bool dropLowest) {
  Category category;
  category.Name = name;
  category.Percent = percent;
  category.DropLowest = dropLowest;
  return category;
}

OptionsValues SampleValues() {
  OptionsValues values;
  values.Categories = {MakeCategory("Tests", 50, false), MakeCategory("Homework", 30, true),
                       MakeCategory("Quizzes", 20, false)};
  const char* names[] = {"Quiz 1", "Essay", "Quiz 2", "Midterm"};
  for (int i = 0; i < 4; ++i) {
    Grade grade;
    grade.Name = names[i];
    grade.CategoryIndex = i % 3;
    grade.Points = i % 2 ? 100 : 20;
    grade.Curve = i == 3;
    grade.CurveAmount = i == 3 ? 5 : 0;
    values.Grades.push_back(grade);
  }
  values.CurrentGrade = 3;
  const std::pair<const char*, double> letters[] = {{"A", 95}, {"B", 85}, {"C", 75},
                                                    {"D", 65}, {"F", 50}};
  for (const auto& [letter, number] : letters) values.LetterToNumber.Add(letter, number);
  const std::pair<const char*, double> thresholds[] = {{"A", 90}, {"B", 80}, {"C", 70},
                                                       {"D", 60}, {"F", 0}};
  for (const auto& [letter, number] : thresholds) values.NumberToLetter.Add(letter, number);
  values.Teacher = "Ms Reyes";
  values.ClassName = "Biology";
  values.ClassNumber = "B-2";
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
  const QDir out(QString::fromLocal8Bit(argv[1]));
  OptionsDialog dialog;
  dialog.LoadFields(SampleValues());
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return 1;
  const char* names[] = {"options-categories", "options-weights", "options-letters",
                         "options-description", "options-display"};
  bool failed = false;
  for (int page = 0; page < 5; ++page) {
    dialog.SetCurrentPage(static_cast<OptionsPage>(page));
    QApplication::processEvents();
    QTest::qWait(100);
    const QString path = out.filePath(QString::fromLatin1(names[page]) + QStringLiteral(".png"));
    if (!dialog.grab().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      failed = true;
    } else {
      std::printf("%s\n", qPrintable(path));
    }
  }
  return failed ? 1 : 0;
}
