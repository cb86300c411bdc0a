/*
 * Records one student's or one grade's properties before and after its dialog, and redo and undo
 * each copy one of the two sets of stored fields onto the record at the step's place. The template
 * is instantiated for Student and Grade only. kAxis picks the axis from the record type, and
 * overloaded helpers pick the copy and the lookup, so one body of code serves both kinds. A
 * grade's change recomputes every average before its signals go out, while a student's change only
 * announces its name cell.
 */
#include "properties_step.h"

#include <type_traits>

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

namespace {

// Students for Student and Grades for any other type; Grade is the only other type instantiated.
template <typename Record>
constexpr Axis kAxis = std::is_same_v<Record, Student> ? Axis::Students : Axis::Grades;

// The step's label, with the record's new name quoted and shortened by QuotedForStep.
QString PropertiesText(Axis axis, const std::string& name) {
  return (axis == Axis::Students ? PropertiesStep<Student>::tr("Student Properties %1")
                                 : PropertiesStep<Grade>::tr("Grade Properties %1"))
      .arg(QuotedForStep(name));
}

// The stored fields only: a record's computed ones are the averages'.
void CopyRecord(Student& destination, const Student& source) {
  CopyStudent(destination, source);
}

void CopyRecord(Grade& destination, const Grade& source) {
  CopyGrade(destination, source);
}

// The unused third parameter only selects the overload, so Apply can call RecordOf with a null
// pointer of the record's type.
Student* RecordOf(Gradebook& book, int place, const Student*) {
  return book.StudentOf(place);
}

Grade* RecordOf(Gradebook& book, int place, const Grade*) {
  return book.GradeOf(place);
}

}  // namespace

template <typename Record>
PropertiesStep<Record>::PropertiesStep(GradebookDocument& document, int place, const Record& before,
                                       const Record& after, QUndoCommand* parent)
    : UndoStep(document, PropertiesText(kAxis<Record>, after.Name), parent), at_(place) {
  CopyRecord(before_, before);
  CopyRecord(after_, after);
  // A student's place shows its name cell; a grade's keeps the current row.
  if constexpr (kAxis<Record> == Axis::Students) {
    const Gradebook::CellAddress name = Gradebook::NameCell(Axis::Students, place);
    place_ = {name.Col, name.Row};
  } else {
    place_ = PlaceOn(Axis::Grades, place);
  }
}

template <typename Record>
void PropertiesStep<Record>::redo() {
  Apply(after_);
}

template <typename Record>
void PropertiesStep<Record>::undo() {
  Apply(before_);
}

template <typename Record>
void PropertiesStep<Record>::Apply(const Record& values) {
  Gradebook& book = Book();
  Record* record = RecordOf(book, at_, static_cast<const Record*>(nullptr));
  // A place that holds no record leaves the step without effect and emits nothing.
  if (!record) return;
  CopyRecord(*record, values);
  // The name is also set at the place so that the name cell shown matches the record.
  book.SetNameAt(kAxis<Record>, at_, values.Name);
  if constexpr (kAxis<Record> == Axis::Students) {
    EmitNameChanged(Axis::Students, at_);
  } else {
    // Averages are recomputed before any signal, so listeners read the new values; the final -1,
    // -1 announces all of them.
    RefreshAverages(book);
    emit document_.gradeChanged(at_);
    EmitNameChanged(Axis::Grades, at_);
    emit document_.averagesChanged(-1, -1);
  }
}

template class PropertiesStep<Student>;
template class PropertiesStep<Grade>;
