#include "chart_items.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// An item's place in the order of values in the upper half, its number in the
// lower half: one comparison of the upper halves stands for comparing values.
constexpr std::uint64_t kItemBits = 0xFFFFFFFFu;

std::vector<std::uint64_t> RankedKeys(const ChartItems& items) {
  const int count = static_cast<int>(items.size());
  std::vector<int> byValue(count);
  for (int i = 0; i < count; ++i) byValue[i] = i;
  std::sort(byValue.begin(), byValue.end(),
            [&](int a, int b) { return items[a].Value < items[b].Value; });
  std::vector<std::uint64_t> keys(count);
  std::uint64_t rank = 0;
  for (int k = 0; k < count; ++k) {
    if (k > 0 && items[byValue[k - 1]].Value < items[byValue[k]].Value) ++rank;
    keys[byValue[k]] = (rank << 32) | static_cast<std::uint32_t>(byValue[k]);
  }
  return keys;
}

// One exchange: when the candidate is larger than the item carried, the two
// change places. Without branches: the outcome is as good as random.
inline std::uint64_t Exchange(std::uint64_t& carried, std::uint64_t candidate) {
  const std::uint64_t larger = 0 - std::uint64_t{candidate > (carried | kItemBits)};
  const std::uint64_t change = (carried ^ candidate) & larger;
  carried ^= change;
  return candidate ^ change;
}

}  // namespace

// The exchanges are carried out exactly, as the order of equal values depends
// on them, on one packed number per item. The place being filled carries the
// largest item met so far. Four places are filled in one pass: the sweep for
// place i + 1 reads each item just after the sweep for place i has left it,
// which is the order of one sweep after another.
void SortDescending(ChartItems& items) {
  constexpr int kSweeps = 4;
  const int count = static_cast<int>(items.size());
  if (count < 2) return;
  std::vector<std::uint64_t> keys = RankedKeys(items);
  std::uint64_t* key = keys.data();
  int i = 0;
  for (; i + kSweeps < count; i += kSweeps) {
    std::uint64_t carried[kSweeps];
    // The first places of the group: each sweep starts once the sweeps
    // before it have passed its place.
    for (int s = 0; s < kSweeps; ++s) {
      carried[s] = key[i + s];
      for (int t = 0; t < s; ++t) carried[s] = Exchange(carried[t], carried[s]);
    }
    for (int j = i + kSweeps; j < count; ++j) {
      std::uint64_t item = key[j];
      for (int s = 0; s < kSweeps; ++s) item = Exchange(carried[s], item);
      key[j] = item;
    }
    for (int s = 0; s < kSweeps; ++s) key[i + s] = carried[s];
  }
  for (; i + 1 < count; ++i) {
    std::uint64_t carried = key[i];
    for (int j = i + 1; j < count; ++j) key[j] = Exchange(carried, key[j]);
    key[i] = carried;
  }
  ChartItems sorted;
  sorted.reserve(count);
  for (const std::uint64_t k : keys) sorted.push_back(std::move(items[k & kItemBits]));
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
