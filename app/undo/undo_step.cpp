#include "undo_step.h"

#include "gradebook_document.h"

UndoStep::UndoStep(GradebookDocument& document, const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent), document_(document) {}

Gradebook& UndoStep::Book() const {
  return document_.MutableBook();
}

QString QuotedForStep(const std::string& text) {
  constexpr int kLongest = 30;
  QString shown = QString::fromStdString(text).simplified();
  if (shown.size() > kLongest) shown = shown.left(kLongest - 1) + QChar(0x2026);
  return QLatin1Char('"') + shown + QLatin1Char('"');
}
