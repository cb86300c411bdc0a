#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sort_order.h"

// The orders the Sort submenus check; none where nothing is checked.
struct SortChecks {
  std::optional<StudentOrder> Students;
  std::optional<GradeOrder> Grades;

  bool operator==(const SortChecks&) const = default;
};

// What one sort of the students (or of the grades) changes: never the rows,
// only how they are ordered and the user's order the records keep.
struct SortChange {
  // Item k: the record, counted in the order before the sort, that comes k-th.
  std::vector<int> Order;
  // The places in the user's order the records kept before, in the order
  // before, when leaving the user's order wrote new ones; else empty.
  std::vector<int32_t> PlacesBefore;
  bool InUserOrderBefore = false;
  bool InUserOrderAfter = false;
  SortChecks ChecksBefore;
  SortChecks ChecksAfter;

  // Whether the file would differ after the sort.
  bool Changed() const {
    return !IsIdentityOrder(Order) || !PlacesBefore.empty() ||
           InUserOrderBefore != InUserOrderAfter;
  }
};

// The inverse of a sort's order: what puts the records back.
std::vector<int> ReverseOrder(const std::vector<int>& order);
