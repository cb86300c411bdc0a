#pragma once

#include <QWidget>
#include <optional>

#include "field_problem.h"

// One page of a dialog of several pages. The dialog loads every page from one
// plain Values struct and gathers them back into one; each page fills and
// reads only its own controls. Pages keep no reference to the values.
template <typename Values>
class DialogPage : public QWidget {
 public:
  using QWidget::QWidget;

  // Fills the page's controls from `values`.
  virtual void LoadFields(const Values& values) = 0;
  // Writes what the page's controls hold into `values`, leaving the rest.
  virtual void StoreFields(Values& values) const = 0;
  // A value the page cannot keep as typed, or nothing; OK is refused while
  // there is one.
  virtual std::optional<FieldProblem> FindProblem() const { return std::nullopt; }
};
