#pragma once

#include <QObject>

class GradebookDocument;
class GradeGridController;
class QAction;
struct MainActions;

// Edit › Undo and Redo, their tool buttons and pop-up items. Each names the
// step it takes back or does again ("Undo Delete Student "Ann"") and is
// enabled while there is one. The cell editor's own Ctrl+Z comes first while
// it has a change of its own (see MainWindow::eventFilter).
class UndoCommands : public QObject {
  Q_OBJECT

 public:
  UndoCommands(GradebookDocument& document, GradeGridController& grid, const MainActions& actions,
               QObject* parent);

  void OnUndo();
  void OnRedo();

 private:
  void ShowSteps();

  GradebookDocument& document_;
  GradeGridController& grid_;
  QAction* undo_;
  QAction* redo_;
  QAction* popupUndo_;
  QAction* popupRedo_;
};
