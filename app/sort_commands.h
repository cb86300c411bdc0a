#pragma once

#include <QObject>

#include "sort_order.h"

class GradebookDocument;
class GradeGridController;
class QAction;
struct MainActions;

// View › Sort Students and View › Sort Grades: each item sorts through the
// document, and the submenus' checks show the order the document says the
// rows and columns stand in (after a sort, a user's move, opening a file).
class SortCommands : public QObject {
  Q_OBJECT

 public:
  SortCommands(GradebookDocument& document, GradeGridController& grid, const MainActions& actions,
               QObject* parent);

  void OnSortStudents(StudentOrder order);
  void OnSortGrades(GradeOrder order);

 private:
  void ShowSortOrder();

  GradebookDocument& document_;
  GradeGridController& grid_;
  QAction* studentItems_[5];  // by StudentOrder
  QAction* gradeItems_[4];    // by GradeOrder
};
