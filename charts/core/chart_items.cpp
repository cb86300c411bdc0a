#include "chart_items.h"

#include <utility>

void SortDescending(ChartItems& items) {
  const int count = static_cast<int>(items.size());
  if (count < 2) return;
  // The exchanges run on values and item numbers side by side, so that a long
  // list moves no strings while it is sorted.
  std::vector<std::pair<double, int>> order(count);
  for (int i = 0; i < count; ++i) order[i] = {items[i].Value, i};
  for (int i = 0; i + 1 < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (order[j].first > order[i].first) std::swap(order[i], order[j]);
  ChartItems sorted;
  sorted.reserve(count);
  for (const auto& [value, index] : order) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}

std::string_view LeadingCharacters(std::string_view text, int count) {
  std::size_t end = 0;
  for (int taken = 0; taken < count && end < text.size(); ++taken) {
    ++end;
    // Continuation bytes (10xxxxxx) belong to the character before them.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}
