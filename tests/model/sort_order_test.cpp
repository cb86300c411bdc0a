// Sorting students and grades: the orders each key gives, the exchange sort's
// own placing of equal keys, and the table put in a new order at once.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "book_builder.h"
#include "gradebook.h"
#include "gradebook_table.h"
#include "sort_order.h"

namespace {

// One student's fields for a sort case. The defaults give an empty ID, average 0 and user order 0.
struct StudentFixture {
  StudentFixture(std::string name, std::string id = "", double average = 0, int32_t userOrder = 0)
      : Name(std::move(name)), ID(std::move(id)), Average(average), UserOrder(userOrder) {}
  std::string Name;
  std::string ID;
  double Average;
  int32_t UserOrder;
};

// A gradebook of one grade and the given students, in table order.
void FillStudents(Gradebook& book, const std::vector<StudentFixture>& students) {
  // FillBook with one grade and one empty entry row per student creates the students. Their names
  // and records are then overwritten by index.
  FillBook(book, {G{}}, std::vector<std::vector<std::string>>(students.size()));
  for (size_t i = 0; i < students.size(); ++i) {
    const int s = static_cast<int>(i);
    book.SetStudentName(s, students[i].Name);
    Student& student = *book.MutableStudentAt(s);
    student.ID = students[i].ID;
    student.Average = students[i].Average;
    student.UserOrder = students[i].UserOrder;
  }
}

// Maps the sorted student indices to names, so the expectations read as names.
std::vector<std::string> NamesIn(const Gradebook& book, const std::vector<int>& order) {
  std::vector<std::string> names;
  for (int i : order) names.push_back(book.StudentName(i));
  return names;
}

struct StudentCase {
  const char* what;
  StudentOrder order;
  std::vector<StudentFixture> students;
  std::vector<std::string> expected;
};

class StudentOrderTest : public testing::TestWithParam<StudentCase> {};

// SortedStudents returns student indices in the key's order, and NamesIn turns them into names.
TEST_P(StudentOrderTest, GivesTheOrderOfTheKey) {
  Gradebook book;
  FillStudents(book, GetParam().students);
  EXPECT_EQ(NamesIn(book, SortedStudents(book, GetParam().order)), GetParam().expected);
}

// With no comparison given, names compare by byte value: capitals come before lower case and the
// bytes of accented letters come after ASCII. IDs compare as text, so "10" < "100" < "9". In the
// last-name case " Zed " has last name Zed, and the three Lees are ordered by the words before it:
// "Al van" < "Ann" < "Cy".
INSTANTIATE_TEST_SUITE_P(
    Keys, StudentOrderTest,
    testing::Values(StudentCase{"names compare by character code, capitals first",
                                StudentOrder::Name,
                                {{"Zoe"}, {"adam"}, {"Bob"}},
                                {"Bob", "Zoe", "adam"}},
                    StudentCase{"a name that begins another comes first",
                                StudentOrder::Name,
                                {{"Bobby"}, {"Bob"}},
                                {"Bob", "Bobby"}},
                    StudentCase{"accented letters after every plain one",
                                StudentOrder::Name,
                                {{"Émile"}, {"Zed"}, {"Eve"}},
                                {"Eve", "Zed", "Émile"}},
                    StudentCase{"IDs compare as texts",
                                StudentOrder::Id,
                                {{"A", "10"}, {"B", "9"}, {"C", "100"}},
                                {"A", "C", "B"}},
                    StudentCase{"averages highest first, a never computed one as 0",
                                StudentOrder::Average,
                                {{"A", "", 71.5}, {"B", "", 0}, {"C", "", 93}},
                                {"C", "A", "B"}},
                    // The exchange sort is not stable: A and B change places when C is
                    // exchanged past them.
                    StudentCase{"equal averages in the exchange sort's order",
                                StudentOrder::Average,
                                {{"A", "", 50}, {"B", "", 50}, {"C", "", 90}},
                                {"C", "B", "A"}},
                    StudentCase{"user order ascending, signed",
                                StudentOrder::UserInput,
                                {{"A", "", 0, 4}, {"B", "", 0, -3}, {"C", "", 0, 2}},
                                {"B", "C", "A"}},
                    StudentCase{"last names, then the words before them",
                                StudentOrder::LastName,
                                {{"Cy Lee"}, {"Bob Adams"}, {" Zed "}, {"Ann Lee"}, {"Al van Lee"}},
                                {"Bob Adams", "Al van Lee", "Ann Lee", "Cy Lee", " Zed "}},
                    StudentCase{"one student stays", StudentOrder::Name, {{"Zed"}}, {"Zed"}},
                    StudentCase{"no student", StudentOrder::Name, {}, {}}),
    [](const testing::TestParamInfo<StudentCase>& info) {
      // Replaces every character that is not a letter or digit with an underscore, since gtest
      // parameter names allow only those.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(StudentOrderTest, NamesFollowTheComparisonGiven) {
  // A stand-in for the teacher's language: letter case aside.
  const NameCompare ignoringCase = [](std::string_view a, std::string_view b) {
    const auto lower = [](std::string_view text) {
      std::string result(text);
      for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return result;
    };
    return lower(a).compare(lower(b));
  };
  Gradebook book;
  FillStudents(book, {{"Zoe Brown"}, {"adam Cole"}, {"Bob adams"}});
  EXPECT_EQ(NamesIn(book, SortedStudents(book, StudentOrder::Name, ignoringCase)),
            (std::vector<std::string>{"adam Cole", "Bob adams", "Zoe Brown"}));
  // Last names compare as adams, brown, cole once lowered.
  EXPECT_EQ(NamesIn(book, SortedStudents(book, StudentOrder::LastName, ignoringCase)),
            (std::vector<std::string>{"Bob adams", "Zoe Brown", "adam Cole"}));
  // IDs keep the order of their characters.
  EXPECT_EQ(NamesIn(book, SortedStudents(book, StudentOrder::Id, ignoringCase)),
            (std::vector<std::string>{"Zoe Brown", "adam Cole", "Bob adams"}));
}

// The last space-separated word is Last and everything before it is Rest, with its inner runs of
// spaces kept and the ends trimmed. A single word is all Last, and the empty name gives two empty
// parts.
TEST(StudentOrderTest, SplitLastName) {
  struct Case {
    const char* name;
    const char* last;
    const char* rest;
  };
  for (const Case& c :
       {Case{"Ann Lee", "Lee", "Ann"}, Case{"  Ann   van  Lee ", "Lee", "Ann   van"},
        Case{"Madonna", "Madonna", ""}, Case{"", "", ""}, Case{"Zoë Ørsted", "Ørsted", "Zoë"}}) {
    const NameParts parts = SplitLastName(c.name);
    EXPECT_EQ(parts.Last, c.last) << c.name;
    EXPECT_EQ(parts.Rest, c.rest) << c.name;
  }
}

// Name sorts Essay, Lab, Quiz to 1,2,0. Date ascending (19000, 20000, 21000) gives 1,0,2, category
// index 0,1,2 gives 1,2,0, and user orders 2,3,4 give 2,0,1.
TEST(GradeOrderTest, GivesTheOrderOfEachKey) {
  Gradebook book;
  FillBook(book, {G{.CategoryIndex = 2}, G{.CategoryIndex = 0}, G{.CategoryIndex = 1}}, {{}});
  const char* names[] = {"Quiz", "Essay", "Lab"};
  const double dates[] = {20000, 19000, 21000};
  const int32_t places[] = {3, 4, 2};
  for (int g = 0; g < 3; ++g) {
    book.SetGradeName(g, names[g]);
    book.MutableGradeAt(g)->Date = dates[g];
    book.MutableGradeAt(g)->UserOrder = places[g];
  }
  EXPECT_EQ(SortedGrades(book, GradeOrder::Name), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(SortedGrades(book, GradeOrder::Date), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(SortedGrades(book, GradeOrder::Category), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(SortedGrades(book, GradeOrder::UserInput), (std::vector<int>{2, 0, 1}));
}

// ExchangeSortOrder must match this loop exactly: each position i is compared with every later j
// and swapped at once when its rank is larger. That loop fixes how equal ranks end up.
TEST(ExchangeSortOrderTest, FollowsTheExchangeLoopExactly) {
  // The loop written out plainly, on keys with many repeats.
  std::vector<int> ranks;
  // (i*37)%7 spreads 60 keys over 0 to 6, so every rank repeats many times.
  for (int i = 0; i < 60; ++i) ranks.push_back((i * 37) % 7);
  std::vector<int> expected(ranks.size());
  for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
  for (size_t i = 0; i + 1 < expected.size(); ++i)
    for (size_t j = i; j < expected.size(); ++j)
      if (ranks[expected[i]] > ranks[expected[j]]) std::swap(expected[i], expected[j]);
  EXPECT_EQ(ExchangeSortOrder(ranks), expected);
}

// The reorder lists old indices by new place: {2,0,1} puts old student 2 first, and old 1 last
// with its row 4, 5, 6. After the grades {1,2,0}, entry (0,0) is the moved student's old grade 1
// value, "8".
TEST(ReorderTest, RowsAndColumnsMoveWithTheirTextsAndRecords) {
  Gradebook book;
  FillBook(book, {G{.Points = 10}, G{.Points = 20}, G{.Points = 30}},
           {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
  const Student* third = book.StudentAt(2);
  book.ReorderStudents({2, 0, 1});
  EXPECT_EQ(book.StudentName(0), "S3");
  // The same Student object moves, so the pointer taken before the reorder is found at its new
  // place.
  EXPECT_EQ(book.StudentAt(0), third);
  EXPECT_EQ(book.EntryText(0, 0), "7");
  EXPECT_EQ(book.StudentName(2), "S2");
  EXPECT_EQ(book.EntryText(2, 2), "6");

  book.ReorderGrades({1, 2, 0});
  EXPECT_EQ(book.GradeName(0), "G2");
  EXPECT_EQ(book.GradeAt(0)->Points, 20);
  EXPECT_EQ(book.EntryText(0, 0), "8");
  EXPECT_EQ(book.EntryText(0, 2), "7");
  // The trailing blank row and column of Edit Names mode stay last.
  EXPECT_EQ(book.PlaceCount(Axis::Students), 6);
  // The last place, 5, has no student or grade record on either axis.
  EXPECT_EQ(book.StudentOf(5), nullptr);
  EXPECT_EQ(book.GradeOf(5), nullptr);
}

// An order with a repeat, an index out of range or the wrong length changes nothing, nor does a
// table row reorder that runs past the end. The book must read as before after each one.
TEST(ReorderTest, AnOrderThatIsNoPermutationChangesNothing) {
  Gradebook book;
  FillBook(book, {G{}, G{}}, {{"1", "2"}, {"3", "4"}});
  for (const std::vector<int>& bad :
       {std::vector<int>{0, 0}, std::vector<int>{1, 2}, std::vector<int>{0}}) {
    book.ReorderStudents(bad);
    book.ReorderGrades(bad);
    TableOf(book).ReorderRows(4, {1, 0});  // runs past the table
    EXPECT_EQ(book.StudentName(0), "S1");
    EXPECT_EQ(book.EntryText(1, 1), "4");
    EXPECT_EQ(book.GradeName(0), "G1");
  }
}

}  // namespace
