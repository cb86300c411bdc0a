// Takes pictures of every window a user sees, for looking them over: the main
// window with a small class, its menus, the help window, the grade and
// student dialogs, the three password dialogs, the check's results, the
// print dialog, the preview and the about box. Run it on a
// display (for example under xvfb-run) or with QT_QPA_PLATFORM=offscreen:
//   take_dialog_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "book_builder.h"
#include "change_password_dialog.h"
#include "check_commands.h"
#include "check_results_dialog.h"
#include "display_options.h"
#include "file_commands.h"
#include "grade_dialog.h"
#include "grade_grid_controller.h"
#include "gradebook.h"
#include "gradebook_check.h"
#include "gradebook_document.h"
#include "help_viewer.h"
#include "main_window.h"
#include "options_commands.h"
#include "options_dialog.h"
#include "password_prompt_dialog.h"
#include "screenshot_camera.h"
#include "set_password_dialog.h"
#include "string_grid.h"
#include "student_dialog.h"
#include "writable_book.h"

#include "gradebook_report.h"
#include "preview_window.h"
#include "print_commands.h"
#include "print_dialog.h"
#include "report_printer.h"

namespace {

// One pupil's row: a name and one entry per grade column, in the order of the grade names in
// MakeClass, so it holds four entries.
struct Pupil {
  const char* name;
  const char* entries[4];
};

// A small class, typed into the window's gradebook.
void MakeClass(MainWindow& form) {
  const char* grades[] = {"Quiz 1", "Essay", "Quiz 2", "Midterm"};
  const Pupil pupils[] = {
      {"Abbott, Lena", {"18", "B+", "17", "88"}},
      {"Barros, Tomas", {"15", "B", "19", "79"}},
      {"Chen, Mei", {"20", "A", "", "96"}},
  };
  // The class is written straight into the document's gradebook, so the table is reset and
  // averages refreshed only after every grade and student is in place.
  Gradebook& book = WritableBook(form.Document());
  const int gradeCount = static_cast<int>(std::size(grades));
  for (int g = 0; g < gradeCount; ++g) {
    auto grade = book.NewGrade();
    // Odd columns (Essay, Midterm) are worth 100 points and the quizzes 20: g = 1 gives 100, g = 2
    // gives 20.
    grade->Points = g % 2 == 1 ? 100 : 20;
    book.AppendGrade(grades[g], *grade);
  }
  for (int s = 0; s < static_cast<int>(std::size(pupils)); ++s) {
    book.AppendStudent(pupils[s].name);
    // Entries go in as text as typed; Chen's empty Quiz 2 entry leaves that cell blank.
    for (int g = 0; g < gradeCount; ++g) book.SetEntry(s, g, pupils[s].entries[g]);
  }
  form.Document().ResetTable();
  form.Document().RefreshAverages();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Exactly one argument, the output folder, is taken; a wrong count exits with 2, which keeps it
  // apart from the 1 returned when a window never shows.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // Set before PrepareApplication and before any window exists, so every setting read or written
  // from here on uses the test locations.
  QStandardPaths::setTestModeEnabled(true);  // leave the user's settings alone
  MainWindow::PrepareApplication();
  ScreenshotCamera camera(out);

  MainWindow form;
  form.resize(640, 300);
  form.show();
  // A shot needs a window that has been exposed; if it never is, the run stops with 1.
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  MakeClass(form);
  form.Grid()->SetCurrentCell(3, 3);
  camera.Shoot(&form, "main-window");

  // Each menu of the window is paired with the name its picture is saved under.
  const std::pair<QMenu*, const char*> menus[] = {
      {form.Menus().FileMenu, "menu-file"}, {form.Menus().EditMenu, "menu-edit"},
      {form.Menus().ViewMenu, "menu-view"}, {form.Menus().OptionsMenu, "menu-options"},
      {form.Menus().HelpMenu, "menu-help"},
  };
  for (const auto& [menu, name] : menus) {
    // Each menu pops up near the window's top left corner, mapped to screen coordinates, and is
    // hidden after its shot so the next menu is pictured alone.
    menu->popup(form.mapToGlobal(QPoint(10, 30)));
    camera.Shoot(menu, name);
    menu->hide();
  }

  // The display options put into effect: flat tool bars and grids, a larger font.
  const QFont font = QApplication::font();
  ApplyFlatToolbars(true);
  ApplyTableLook(true);
  ApplyDisplayFont(QFont(QStringLiteral("Liberation Serif"), 12));
  camera.Shoot(&form, "main-window-display");
  ApplyFlatToolbars(false);
  ApplyTableLook(false);
  ApplyDisplayFont(font);

  // The window's own options dialog, filled from the gradebook.
  QTimer::singleShot(0, &form, [&] {
    OptionsDialog* options = form.Options().Dialog();
    // Fail records the problem without stopping the run; the exit code at the end reports it.
    if (!QTest::qWaitForWindowExposed(options)) camera.Fail();
    camera.Shoot(options, "options-from-window");
    options->reject();
  });
  form.Options().OnOptions(OptionsPage::Weights);

  HelpViewer::ShowPage(QStringLiteral("index.html"), HelpViewer::Side::Contents);
  camera.Shoot(HelpViewer::Current(), "help-contents");
  HelpViewer::ShowPage(QStringLiteral("entries.html"), HelpViewer::Side::Contents);
  camera.Shoot(HelpViewer::Current(), "help-entries");
  HelpViewer::Current()->hide();

  GradeDialog grade(&form);
  GradeValues values;
  values.CategoryNames = {"Homework", "Tests"};
  // The grade starts from the defaults worked out from every existing grade, then gets its own
  // name and notes.
  values.Properties = NewGradeFromDefaults(values.AllGrades);
  values.Properties.Name = "Midterm";
  values.Properties.Notes = "Chapters 1 to 4";
  grade.LoadFields(values);
  grade.show();
  if (!QTest::qWaitForWindowExposed(&grade)) return 1;
  auto* gradePages = grade.findChild<QTabWidget*>(QStringLiteral("Pages"));
  const char* pages[] = {"grade-average", "grade-information", "grade-all-grades"};
  // The three tabs, indices 0 to 2, are pictured in the order of the names in pages.
  for (int page = 0; page < 3; ++page) {
    gradePages->setCurrentIndex(page);
    camera.Shoot(&grade, pages[page]);
  }
  grade.hide();

  StudentDialog student(&form);
  Student lena;
  lena.Name = "Abbott, Lena";
  lena.ID = "20417";
  lena.Notes = "Joined in October.";
  student.LoadFields(lena);
  camera.ShootDialog(&student, "student");

  PasswordPromptDialog password(&form);
  camera.ShootDialog(&password, "password");
  ChangePasswordDialog change(&form);
  camera.ShootDialog(&change, "password-change");
  SetPasswordDialog fresh(&form);
  camera.ShootDialog(&fresh, "password-new");

  // The check of the class with a mistyped entry and a blank name.
  WritableBook(form.Document()).SetCellText(4, 4, "abs");
  WritableBook(form.Document()).SetCellText(1, 3, "");
  CheckResultsDialog* results = form.Checks().ResultsDialog();
  results->LoadReport(CheckGradebook(form.Document().Book()));
  camera.ShootDialog(results, "check-results");
  // An empty report is loaded once the shot is taken, which leaves the results dialog cleared.
  results->LoadReport(CheckReport());

  auto* print = form.findChild<PrintCommands*>();
  PrintDialog* printDialog = print->Dialog();
  // Default choices with two students to pick from; the second shot switches to a progress report
  // with one student.
  printDialog->LoadFields({}, {QStringLiteral("Abbott, Lena"), QStringLiteral("Barros, Tomas")});
  camera.ShootDialog(printDialog, "print-gradebook");
  PrintDialogValues progress;
  progress.Kind = ReportKind::Progress;
  printDialog->LoadFields(progress, {QStringLiteral("Abbott, Lena")});
  camera.ShootDialog(printDialog, "print-progress");

  // Teacher and class name are set before the report takes the gradebook as its source, so the
  // preview shows them.
  WritableBook(form.Document()).Teacher = "Ms. Quill";
  WritableBook(form.Document()).ClassName = "Biology 2";
  GradebookReport report;
  report.SetSource(form.Document().Book(), {});
  ReportPrinter printer;
  PreviewWindow preview(report.Engine(), printer, QStringLiteral("Gradebook"), &form);
  // Clearing any maximized or minimized state lets the resize to 900 by 650 take effect.
  preview.setWindowState(Qt::WindowNoState);
  preview.resize(900, 650);
  preview.show();
  if (!QTest::qWaitForWindowExposed(&preview)) return 1;
  preview.WidthAction()->trigger();
  camera.Shoot(&preview, "print-preview");
  preview.hide();

  // The about box runs its own modal loop: take it from inside.
  QTimer::singleShot(300, [&camera] {
    QWidget* box = QApplication::activeModalWidget();
    if (box) {
      camera.Shoot(box, "about");
      box->close();
    }
  });
  form.Actions().About->trigger();

  // The class typed in is never saved, so the document is marked unmodified before the window goes
  // away.
  form.Document().SetModified(false);
  // Any failed shot makes the run exit with 1.
  return camera.Failed() ? 1 : 0;
}
