#pragma once

#include <QCoreApplication>

#include "records.h"
#include "undo_step.h"

// The properties of one student (name, ID, notes) or one grade (name,
// points, weight, category, curve, date, notes...) as its dialog gave them
// back; the step keeps both sets of values. A grade's averages follow at
// once. `Record` is Student or Grade, which gives the axis.
template <typename Record>
class PropertiesStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(PropertiesStep)

 public:
  PropertiesStep(GradebookDocument& document, int place, const Record& before, const Record& after,
                 QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Apply(const Record& values);

  int at_;
  Record before_;
  Record after_;
};

extern template class PropertiesStep<Student>;
extern template class PropertiesStep<Grade>;
