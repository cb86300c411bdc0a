/*
 * Keeps the Undo and Redo actions and their pop-up items named after the document's next step, and
 * enabled only when the history has one. The constructor connects the actions' triggered signals
 * to OnUndo and OnRedo, and the history's index and text signals to ShowSteps. It then calls
 * ShowSteps once, so the labels are right before any change. Both handlers commit the grid's
 * current cell before going through the document.
 */
#include "undo_commands.h"

#include <QAction>
#include <QUndoStack>

#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_actions.h"

UndoCommands::UndoCommands(GradebookDocument& document, GradeGridController& grid,
                           const MainActions& actions, QObject* parent)
    : QObject(parent),
      document_(document),
      grid_(grid),
      undo_(actions.Undo),
      redo_(actions.Redo),
      popupUndo_(actions.PopupUndo),
      popupRedo_(actions.PopupRedo) {
  setObjectName("UndoCommands");
  connect(undo_, &QAction::triggered, this, &UndoCommands::OnUndo);
  connect(redo_, &QAction::triggered, this, &UndoCommands::OnRedo);
  const QUndoStack& history = document_.History();
  connect(&history, &QUndoStack::indexChanged, this, &UndoCommands::ShowSteps);
  connect(&history, &QUndoStack::undoTextChanged, this, &UndoCommands::ShowSteps);
  connect(&history, &QUndoStack::redoTextChanged, this, &UndoCommands::ShowSteps);
  ShowSteps();
}

void UndoCommands::OnUndo() {
  // The cell being typed in is committed first, as before every command: its
  // typing becomes the step to undo.
  grid_.CommitCurrentCell();
  document_.Undo();
}

void UndoCommands::OnRedo() {
  grid_.CommitCurrentCell();
  document_.Redo();
}

void UndoCommands::ShowSteps() {
  const QUndoStack& history = document_.History();
  auto show = [](QAction* action, QAction* popup, bool can, const QString& step,
                 const QString& bare, const QString& named, const QString& tip) {
    QString escaped = step;
    // An ampersand in a step's name is doubled so that Qt shows it instead of taking it as a
    // shortcut mark; the tooltip uses the text unescaped.
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Without a step text the bare label is used, for example "&Undo" rather than "&Undo Delete
    // Student …".
    const QString text = step.isEmpty() ? bare : named.arg(escaped);
    for (QAction* a : {action, popup}) {
      // A missing pop-up action is skipped. undo_ and redo_ must not be null, because the tooltip
      // is set on them without a check.
      if (!a) continue;
      a->setText(text);
      a->setEnabled(can);
    }
    action->setToolTip(step.isEmpty() ? tip : tip + QLatin1Char(' ') + step);
  };
  show(undo_, popupUndo_, history.canUndo(), history.undoText(), tr("&Undo"), tr("&Undo %1"),
       tr("Undo"));
  show(redo_, popupRedo_, history.canRedo(), history.redoText(), tr("&Redo"), tr("&Redo %1"),
       tr("Redo"));
}
