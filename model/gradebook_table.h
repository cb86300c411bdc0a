#pragma once

#include "cell_table.h"
#include "gradebook.h"

// The table behind a gradebook's face. Only the model's own readers and
// writers of the whole table (the file formats, the averages, the paste) and
// the grid that shows it reach it; everything else reads through the face
// and writes through the writers of Gradebook.
inline CellTable& TableOf(Gradebook& book) {
  return book.Table;
}
inline const CellTable& TableOf(const Gradebook& book) {
  return book.Table;
}
