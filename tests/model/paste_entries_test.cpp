// A block of plain text read from the clipboard, and where its cells land
// when pasted over the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gradebook.h"
#include "paste_entries.h"

namespace {

TEST(ReadTextBlock, LinesAndTabs) {
  const struct {
    const char* text;
    TextBlock block;
  } cases[] = {
      {"", {}},
      {"87", {{"87"}}},
      {"87\n92\n", {{"87"}, {"92"}}},        // a last line break makes no row
      {"87\r\n92\r\n", {{"87"}, {"92"}}},    // Windows line ends
      {"87\n\n92", {{"87"}, {""}, {"92"}}},  // an empty line is an empty row
      {"a\t\tb\n", {{"a", "", "b"}}},        // empty cells between tabs stay
      {"a\t\n", {{"a", ""}}},                // and at the line's end
      {" 87 late\t9", {{" 87 late", "9"}}},  // cells as typed
  };
  for (const auto& c : cases) EXPECT_EQ(ReadTextBlock(c.text), c.block) << c.text;
}

// Two students, three grades (the second curved); the blank row and column
// of Edit Names mode after them.
class PlanEntryPasteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    book_.NewGradebook();
    book_.AppendStudent("Ann");
    book_.AppendStudent("Bob");
    book_.AppendGrade("Q1");
    book_.AppendGrade("Test 1").Curve = true;
    book_.AppendGrade("Test 2").Curve = true;
  }
  Gradebook book_;
};

TEST_F(PlanEntryPasteTest, WritesEntryCellsAndCountsTheRest) {
  // From Ann's name: the names column, Q1 and Test 1; Ann, Bob and beyond.
  const EntryPastePlan plan =
      PlanEntryPaste(book_, 0, -1, {{"x", "1", "2"}, {"y", "3", "4"}, {"z", "5", "6"}});
  ASSERT_EQ(plan.Writes.size(), 2u);
  EXPECT_EQ(plan.Writes[0].Student, 0);
  EXPECT_EQ(plan.Writes[0].Grade, 0);
  EXPECT_EQ(plan.Writes[0].Text, "1");
  EXPECT_EQ(plan.Writes[1].Student, 1);
  EXPECT_EQ(plan.Writes[1].Text, "3");
  EXPECT_EQ(plan.SkippedNames, 3);  // the names column, past the last student too
  EXPECT_EQ(plan.SkippedCurved, 2);
  EXPECT_EQ(plan.SkippedBeyond, 2);
  EXPECT_EQ(plan.Skipped(), 7);
  EXPECT_EQ(plan.CurvedGrades, std::vector<std::string>{"Test 1"});
}

TEST_F(PlanEntryPasteTest, FromTheAveragesAndPastTheLastGrade) {
  const EntryPastePlan plan = PlanEntryPaste(book_, -2, 2, {{"a", "b"}, {"c", "d"}, {"e", "f"}});
  EXPECT_TRUE(plan.Writes.empty());
  EXPECT_EQ(plan.SkippedAverages, 2);
  EXPECT_EQ(plan.SkippedNames, 2);
  EXPECT_EQ(plan.SkippedBeyond, 1);  // Ann's cell past the last grade
  EXPECT_EQ(plan.SkippedCurved, 1);
  EXPECT_EQ(plan.CurvedGrades, std::vector<std::string>{"Test 2"});
  EXPECT_EQ(plan.Skipped(), 6);
}

}  // namespace
