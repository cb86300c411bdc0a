/*
 * Turns a fault in typed input into a message that names the field, paired with a callback that
 * puts the cursor on that field. FieldFaultText builds the text for every ValueFault.
 * NumberFieldProblem checks one line edit through ReadTypedNumber, and GridFieldProblem describes
 * a grid cell from a GridFault. ShowFieldProblem runs the callback before it shows the warning.
 */
#include "field_problem.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "message_box.h"
#include "string_grid.h"

namespace {

// Translated in the "FieldProblem" context, so these strings are looked up under that context
// name.
QString Tr(const char* text) {
  return QCoreApplication::translate("FieldProblem", text);
}

// A bound in full ("1000", not "1E3").
QString BoundText(double bound) {
  // Up to ten significant digits, so bounds such as 1000 or 0.5 print without an exponent.
  return QString::number(bound, 'g', 10);
}

}  // namespace

QString FieldFaultText(ValueFault fault, const QString& field, const QString& text,
                       NumberRange range, const QString& other, int otherRow) {
  // Messages quote what was typed without its surrounding blanks.
  const QString typed = text.trimmed();
  switch (fault) {
    case ValueFault::None:
      return QString();
    case ValueFault::NoNumber:
      return Tr("%1: a number is needed.").arg(field);
    case ValueFault::NotANumber:
      return Tr("%1: \"%2\" is not a number.").arg(field, typed);
    case ValueFault::OutOfRange:
      return Tr("%1: %2 is outside the range %3 to %4.")
          .arg(field, typed, BoundText(range.Lowest), BoundText(range.Highest));
    case ValueFault::NoName:
      return Tr("%1: a category needs a name.").arg(field);
    case ValueFault::SameName:
      // The string-only arg overload fills %1 and %2; the row number then goes in a second call,
      // which fills the lowest marker left (%3).
      return Tr("%1: \"%2\" is already the name of the category in row %3.")
          .arg(field, typed)
          .arg(otherRow);
    case ValueFault::NoLetter:
      return Tr("%1: a letter is needed.").arg(field);
    case ValueFault::NotALetter:
      return Tr("%1: no entry can be typed as \"%2\": a letter grade begins with a letter and "
                "holds no blank.")
          .arg(field, typed);
    case ValueFault::SameLetter:
      return Tr("%1: \"%2\" reads as the same letter as \"%3\" in row %4; only one of them can "
                "count.")
          .arg(field, typed, other.trimmed())
          .arg(otherRow);
    case ValueFault::SameNumber:
      return Tr("%1: %2 is already the number in row %3; only one of them can count.")
          .arg(field, typed)
          .arg(otherRow);
  }
  // Reached only for a ValueFault value that no case names.
  return QString();
}

std::optional<FieldProblem> NumberFieldProblem(QLineEdit* edit, const QString& field,
                                               NumberRange range) {
  const TypedNumber number = ReadTypedNumber(edit->text().toStdString(), range);
  if (number.Fault == ValueFault::None) return std::nullopt;
  // The callback holds the edit's pointer, so the problem must be shown while that edit still
  // exists.
  return FieldProblem{FieldFaultText(number.Fault, field, edit->text(), range), [edit] {
                        edit->setFocus();
                        edit->selectAll();
                      }};
}

FieldProblem GridFieldProblem(StringGrid* grid, const QString& caption, const GridFault& fault,
                              NumberRange range) {
  // Row 0 of the grid holds the column headers, so caption "Categories", fault row 3 and a column
  // headed "Weight" give "Categories, row 3, Weight".
  const QString field =
      Tr("%1, row %2, %3").arg(caption).arg(fault.Row).arg(grid->CellText(fault.Column, 0));
  const QString message =
      FieldFaultText(fault.Fault, field, grid->CellText(fault.Column, fault.Row), range,
                     grid->CellText(fault.Column, fault.OtherRow), fault.OtherRow);
  return FieldProblem{message, [grid, fault] {
                        // The faulty cell is made current before the grid takes the focus, so the
                        // cursor lands on it.
                        grid->SetCurrentCellUnchecked(fault.Column, fault.Row);
                        grid->setFocus();
                      }};
}

void ShowFieldProblem(const FieldProblem& problem, QWidget* parent) {
  // ShowField may be empty; when set, the field is shown before the warning appears.
  if (problem.ShowField) problem.ShowField();
  ShowWarning(problem.Message, parent);
}
