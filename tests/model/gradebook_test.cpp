#include "gradebook.h"

#include <gtest/gtest.h>

namespace {

TEST(NewGradebook, IsAnEmptyTableInEditNamesMode) {
  TGradebook book;
  book.Teacher = "Ms Field";
  book.Password = "secret";
  book.Categories.Add(TCategory{"Tests", 100, false});
  book.Table.SetColCount(6);
  book.Table.SetRowCount(7);
  book.Table.SetGrade(2, book.NewGrade());
  book.Table.SetCell(3, 3, "85");
  int modeChanges = 0;
  book.Categories.OnModeChange = [&] { ++modeChanges; };
  book.EditNamesMode = false;

  book.NewGradebook();
  EXPECT_EQ(book.Table.ColCount(), 3);
  EXPECT_EQ(book.Table.RowCount(), 3);
  EXPECT_EQ(book.LastGradeColumn(), 1);
  EXPECT_EQ(book.LastStudentRow(), 1);
  EXPECT_EQ(book.Table.Cell(0, 0), "Average");
  EXPECT_EQ(book.Table.Cell(1, 1), "Name");
  EXPECT_EQ(book.Table.Cell(2, 2), "");
  EXPECT_EQ(book.GradeOf(2), nullptr);
  EXPECT_TRUE(book.EditNamesMode);
  EXPECT_EQ(modeChanges, 1);
  EXPECT_TRUE(book.Categories.Empty());
  EXPECT_EQ(book.Password, "");
  EXPECT_EQ(book.Teacher, "Ms Field");  // kept
}

TEST(CategoryList, EmptyListGivesTheDefaultCategory) {
  TCategoryList list;
  EXPECT_EQ(list.CategorySlots(), 1);
  EXPECT_EQ(&list.CategoryAt(5), &list.DefaultCategory);
  EXPECT_EQ(list.CategoryAt(5).Percent, 100);
  EXPECT_EQ(list.CategoryAt(5).Name, "");
  EXPECT_FALSE(list.CategoryAt(5).DropLowest);
}

}  // namespace
