// The category and letter-table files that ship with the program, as the
// build wrote them: each loads, and each holds what a teacher would expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "category_file.h"
#include "file_io.h"
#include "gradebook.h"
#include "letter_table.h"
#include "letter_table_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = QM_SHIPPED_DATA;

std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Every letter counts as a number that earns that same letter back, so a
// student with only "B" entries averages a B; the thresholds are largest
// first and the lowest earns a letter for any average from 0.
void ExpectConsistentTables(const fs::path& path) {
  SCOPED_TRACE(path.string());
  LetterTable letterToNumber;
  LetterTable numberToLetter;
  LoadLetterTables(ReadFileBytes(path.string()), letterToNumber, numberToLetter);
  ASSERT_GT(letterToNumber.Count(), 0);
  EXPECT_EQ(letterToNumber.Count(), numberToLetter.Count());
  for (int i = 0; i < letterToNumber.Count(); ++i) {
    const std::string& letter = letterToNumber.Text(i);
    EXPECT_EQ(numberToLetter.LetterFor(letterToNumber.ValueAt(i)), letter);
  }
  for (int i = 1; i < numberToLetter.Count(); ++i)
    EXPECT_GT(numberToLetter.ValueAt(i - 1), numberToLetter.ValueAt(i));
  EXPECT_EQ(numberToLetter.ValueAt(numberToLetter.Count() - 1), 0);
}

TEST(ShippedLetterTables, EveryFileIsConsistent) {
  const std::vector<fs::path> files = FilesIn(kShipped / "Letters", ".gln");
  ASSERT_EQ(files.size(), 2u);
  for (const fs::path& file : files) ExpectConsistentTables(file);
  ExpectConsistentTables(kShipped / "default.ltd");
}

TEST(ShippedLetterTables, PlainAndPlusMinusTables) {
  LetterTable letterToNumber;
  LetterTable numberToLetter;
  LoadLetterTables(ReadFileBytes((kShipped / "Letters/a_to_f.gln").string()), letterToNumber,
                   numberToLetter);
  EXPECT_EQ(letterToNumber.NumberForLetter("b"), 85);
  EXPECT_EQ(numberToLetter.LetterFor(79.9), "C");
  EXPECT_EQ(letterToNumber.NumberForLetter("B+"), -1);

  LoadLetterTables(ReadFileBytes((kShipped / "Letters/plus_minus.gln").string()), letterToNumber,
                   numberToLetter);
  EXPECT_EQ(letterToNumber.NumberForLetter("B+"), 88);
  EXPECT_EQ(numberToLetter.LetterFor(90), "A-");
  EXPECT_EQ(numberToLetter.LetterFor(59.9), "F");
  // Kept sorted by letter, as the options dialog keeps the table.
  EXPECT_EQ(letterToNumber.Text(0), "A");
  EXPECT_EQ(letterToNumber.Text(1), "A+");
}

TEST(ShippedCategories, EveryFileAddsUpToAHundredPercent) {
  const std::vector<fs::path> files = FilesIn(kShipped / "Categories", ".gca");
  ASSERT_EQ(files.size(), 3u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    CategoryList categories;
    LoadCategoryFile(ReadFileBytes(file.string()), categories);
    ASSERT_GE(categories.Count(), 2);
    double total = 0;
    for (int i = 0; i < categories.Count(); ++i) {
      EXPECT_FALSE(categories.Item(i).Name.empty());
      total += categories.Item(i).Percent;
    }
    EXPECT_EQ(total, 100);
  }
}

TEST(ShippedCategories, HomeworkDropsTheLowest) {
  CategoryList categories;
  LoadCategoryFile(ReadFileBytes((kShipped / "Categories/tests_and_homework.gca").string()),
                   categories);
  ASSERT_EQ(categories.Count(), 2);
  EXPECT_EQ(categories.Item(0).Name, "Tests");
  EXPECT_FALSE(categories.Item(0).DropLowest);
  EXPECT_EQ(categories.Item(1).Name, "Homework");
  EXPECT_EQ(categories.Item(1).Percent, 40);
  EXPECT_TRUE(categories.Item(1).DropLowest);
}

}  // namespace
