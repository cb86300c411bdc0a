// Takes the screenshots of the README: the main window with a small class,
// and with a curved grade. Run it on a display (for example under xvfb-run):
//   take_screenshots OUTPUT_FOLDER
// It opens a gradebook file through the window, as a teacher would, and
// writes screenshot-class.png and screenshot-curve.png.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include "book_builder.h"
#include "default_letter_tables.h"
#include "file_commands.h"
#include "file_io.h"
#include "grade_grid_controller.h"
#include "gradebook.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "gradebook_table.h"
#include "main_window.h"
#include "screenshot_camera.h"
#include "string_grid.h"

namespace {

struct Pupil {
  const char* name;
  const char* entries[5];
};

// A small class: numbers of points, letters, a blank, a note.
void MakeClass(Gradebook& book) {
  const char* grades[] = {"Quiz 1", "Essay", "Quiz 2", "Lab", "Midterm"};
  const double points[] = {20, 100, 20, 50, 100};
  const Pupil pupils[] = {
      {"Abbott, Lena", {"18", "B+", "17", "45", "88"}},
      {"Barros, Tomas", {"15", "B", "19", "41 late", "79"}},
      {"Chen, Mei", {"20", "A", "20", "48", "96"}},
      {"Dubois, Claire", {"12", "C+", "", "38", "71"}},
      {"Eriksen, Jonas", {"17", "A-", "16", "44", "84"}},
      {"Fofana, Awa", {"19", "B+", "18", "47", "90"}},
  };
  const int gradeCount = static_cast<int>(std::size(grades));
  NewBook(book, true);
  for (int g = 0; g < gradeCount; ++g) {
    auto grade = book.NewGrade();
    grade->Points = points[g];
    book.AppendGrade(grades[g], *grade);
  }
  for (int s = 0; s < static_cast<int>(std::size(pupils)); ++s) {
    book.AppendStudent(pupils[s].name);
    for (int g = 0; g < gradeCount; ++g) book.SetEntry(s, g, pupils[s].entries[g]);
  }
  book.ClassName = "Biology";
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  ScreenshotCamera camera{QDir(QString::fromLocal8Bit(argv[1]))};
  QStandardPaths::setTestModeEnabled(true);  // leave the user's letter tables alone
  MainWindow::PrepareApplication();

  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath(QStringLiteral("Biology.gbd"));
  {
    Gradebook book;
    FillShippedLetterTables(book.LetterToNumber, book.NumberToLetter);
    MakeClass(book);
    SaveFileAtomically(QFile::encodeName(file).toStdString(), WriteGradebook(book));
  }

  MainWindow form;
  form.resize(720, 330);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  if (!form.Files().OpenFile(file)) return 1;
  form.Grid()->SetCurrentCell(3, 4);
  if (!camera.Shoot(&form, "screenshot-class", 200)) return 1;

  // The essay curved by 5 points: its entries show curved, on a raised face.
  Grade essay = *form.Document().Book().GradeOf(3);
  essay.Name = form.Document().Book().CellText(3, 1);
  essay.Curve = true;
  essay.CurveAmount = 5;
  form.Document().ApplyGradeProperties(3, essay);
  form.Document().SetModified(false);
  form.Actions().ShowLetterAverages->trigger();
  form.Grid()->SetCurrentCell(5, 3);
  if (!camera.Shoot(&form, "screenshot-curve", 200)) return 1;
  form.Document().SetModified(false);
  return 0;
}
