#pragma once

#include "cell_table.h"
#include "gradebook.h"

// The table behind a gradebook's face. Only the model's own readers and
// writers of the whole table (the file formats, the averages, the paste), the
// grid that shows it, and tests of the model and benchmarks that shape a
// table directly reach it; everything else reads through the face and writes
// through the writers of Gradebook.
CellTable& TableOf(Gradebook& book);
const CellTable& TableOf(const Gradebook& book);
