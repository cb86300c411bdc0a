#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "typed_values.h"

class QLineEdit;
class QWidget;
class StringGrid;

// A value a dialog cannot take as typed: the message names the field, and
// ShowField puts the cursor on it. Dialogs refuse OK while a page has one.
struct FieldProblem {
  QString Message;
  std::function<void()> ShowField;
};

// "FIELD: why", for what ReadTypedNumber and the grid checks find; `text` is
// what was typed, `other` and `otherRow` the entry it repeats.
QString FieldFaultText(ValueFault fault, const QString& field, const QString& text,
                       NumberRange range = kPercentRange, const QString& other = QString(),
                       int otherRow = 0);

// The problem of a number typed into `edit`, or nothing.
std::optional<FieldProblem> NumberFieldProblem(QLineEdit* edit, const QString& field,
                                               NumberRange range);

// The problem of a grid cell: the field is "CAPTION, row N, COLUMN HEADER".
FieldProblem GridFieldProblem(StringGrid* grid, const QString& caption, const GridFault& fault,
                              NumberRange range);

// Puts the cursor on the field and tells why the value is refused.
void ShowFieldProblem(const FieldProblem& problem, QWidget* parent);
