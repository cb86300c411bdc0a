/*
 * Inverts a sort's permutation: with back[order[k]] = k, the order {2,0,1} gives {1,2,0}.
 */
#include "sort_change.h"

std::vector<int> ReverseOrder(const std::vector<int>& order) {
  std::vector<int> back(order.size());
  for (size_t k = 0; k < order.size(); ++k) back[order[k]] = static_cast<int>(k);
  return back;
}
