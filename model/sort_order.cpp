/*
 * Orders students and grades by turning each record's key into an integer rank and running an
 * exchange sort over the ranks. The result is a list of table indexes. Equal keys share a rank, so
 * only the exchange sort decides where ties end. A record the book does not return reads as a
 * default-built one. Text keys are views into the gradebook, so the gradebook must not change
 * while a sort runs.
 */
#include "sort_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "gradebook.h"

namespace {

// Each key's rank among all keys: equal keys share a rank, and rank(a) <
// rank(b) exactly when `less(a, b)`. The exchange sort then compares small
// integers instead of texts, with the same outcome.
template <typename Key, typename Less>
std::vector<int> Ranks(const std::vector<Key>& keys, Less less) {
  // Keys {"b","a","b"} sort to index 1 first, then 0 and 2 in either order. The rank rises only
  // when a key is strictly after the one before it, giving ranks {1, 0, 1}. `less` must be a
  // strict weak order, both for std::sort and for this count.
  std::vector<int> byKey(keys.size());
  std::iota(byKey.begin(), byKey.end(), 0);
  std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
  std::vector<int> ranks(keys.size());
  int rank = 0;
  for (size_t k = 0; k < byKey.size(); ++k) {
    if (k > 0 && less(keys[byKey[k - 1]], keys[byKey[k]])) ++rank;
    ranks[byKey[k]] = rank;
  }
  return ranks;
}

template <typename Key>
std::vector<int> AscendingRanks(const std::vector<Key>& keys) {
  return Ranks(keys, [](const Key& a, const Key& b) { return a < b; });
}

template <typename Key>
std::vector<int> DescendingRanks(const std::vector<Key>& keys) {
  return Ranks(keys, [](const Key& a, const Key& b) { return b < a; });
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int CompareBytes(std::string_view a, std::string_view b) {
  return a.compare(b);
}

}  // namespace

NameParts SplitLastName(std::string_view name) {
  name = Trimmed(name);
  // Scans back from the end to the last blank: "Ann Lee" gives blank 4, Last "Lee" and Rest "Ann".
  // A single word has no blank, so all of it becomes Last and Rest is empty.
  size_t blank = name.size();
  while (blank > 0 && !IsBlank(name[blank - 1])) --blank;
  return {name.substr(blank), Trimmed(name.substr(0, blank))};
}

std::vector<int> ExchangeSortOrder(const std::vector<int>& ranks) {
  const int n = static_cast<int>(ranks.size());
  std::vector<int> items(n);
  std::iota(items.begin(), items.end(), 0);
  // The ranks travel with their items, so the inner loop reads one array.
  std::vector<int> itemRanks = ranks;
  // Ranks {1, 1, 0}: at i = 0, item 2 moves to the front and item 0 takes its place, giving {2, 1,
  // 0}, so the equal items 0 and 1 swap order. With fewer than two items nothing runs and the
  // order stays the identity.
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i; j < n; ++j) {
      if (itemRanks[i] > itemRanks[j]) {
        std::swap(itemRanks[i], itemRanks[j]);
        std::swap(items[i], items[j]);
      }
    }
  }
  return items;
}

bool IsIdentityOrder(const std::vector<int>& order) {
  // An empty order counts as the identity.
  for (size_t k = 0; k < order.size(); ++k)
    if (order[k] != static_cast<int>(k)) return false;
  return true;
}

std::vector<int> SortedStudents(const Gradebook& book, StudentOrder order,
                                const NameCompare& compareNames) {
  // A default-built std::function tests false, and then names compare as raw bytes.
  const NameCompare& compare = compareNames ? compareNames : NameCompare(CompareBytes);
  const int count = book.StudentCount();
  // Stands in for a record the book does not return, so that index still sorts, by default field
  // values.
  static const Student kBlank;
  auto record = [&](int i) -> const Student& {
    const Student* student = book.StudentAt(i);
    return student ? *student : kBlank;
  };
  std::vector<int> ranks;
  switch (order) {
    case StudentOrder::UserInput: {
      std::vector<int32_t> keys(count);
      for (int i = 0; i < count; ++i) keys[i] = record(i).UserOrder;
      ranks = AscendingRanks(keys);
      break;
    }
    case StudentOrder::Name: {
      std::vector<std::string_view> keys(count);
      for (int i = 0; i < count; ++i) keys[i] = book.StudentName(i);
      ranks =
          Ranks(keys, [&](std::string_view a, std::string_view b) { return compare(a, b) < 0; });
      break;
    }
    case StudentOrder::LastName: {
      std::vector<NameParts> keys(count);
      for (int i = 0; i < count; ++i) keys[i] = SplitLastName(book.StudentName(i));
      // The last words decide; Rest only breaks ties between equal last words.
      ranks = Ranks(keys, [&](const NameParts& a, const NameParts& b) {
        const int last = compare(a.Last, b.Last);
        return last < 0 || (last == 0 && compare(a.Rest, b.Rest) < 0);
      });
      break;
    }
    case StudentOrder::Id: {
      // Byte order of UTF-8 is the order of the characters' code points.
      std::vector<std::string_view> keys(count);
      for (int i = 0; i < count; ++i) keys[i] = record(i).ID;
      ranks = AscendingRanks(keys);
      break;
    }
    case StudentOrder::Average: {
      // The value last computed for the student (0 when it had none).
      std::vector<double> keys(count);
      for (int i = 0; i < count; ++i) keys[i] = record(i).Average;
      // Descending ranks give the highest average rank 0, so it comes first.
      ranks = DescendingRanks(keys);
      break;
    }
  }
  return ExchangeSortOrder(ranks);
}

std::vector<int> SortedGrades(const Gradebook& book, GradeOrder order) {
  const int count = book.GradeCount();
  static const Grade kBlank;
  auto record = [&](int i) -> const Grade& {
    const Grade* grade = book.GradeAt(i);
    return grade ? *grade : kBlank;
  };
  std::vector<int> ranks;
  switch (order) {
    case GradeOrder::UserInput:
    // Both orders use int32 keys, so they share one branch, and the field is picked per record.
    case GradeOrder::Category: {
      std::vector<int32_t> keys(count);
      for (int i = 0; i < count; ++i)
        keys[i] = order == GradeOrder::UserInput ? record(i).UserOrder : record(i).CategoryIndex;
      ranks = AscendingRanks(keys);
      break;
    }
    case GradeOrder::Name: {
      std::vector<std::string_view> keys(count);
      for (int i = 0; i < count; ++i) keys[i] = book.GradeName(i);
      // Grade names use plain byte order, not the window's collation.
      ranks = AscendingRanks(keys);
      break;
    }
    case GradeOrder::Date: {
      std::vector<double> keys(count);
      for (int i = 0; i < count; ++i) keys[i] = record(i).Date;
      ranks = AscendingRanks(keys);
      break;
    }
  }
  return ExchangeSortOrder(ranks);
}
