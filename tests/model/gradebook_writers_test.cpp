/*
 * Checks how the gradebook's writers place students, grades and entries: appending in either names
 * mode, taking a whole row or column off the end and putting it back, setting user orders on one
 * axis, and telling name cells from entry cells by position. Appended records keep only their
 * typed fields. Computed ones such as averages and class averages come back 0, and an entry for a
 * student that does not exist is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gradebook.h"

namespace {

// Students and grades appended in both names modes land after the last one,
// before the trailing blank row and column of Edit Names mode.
class AppendTest : public testing::TestWithParam<bool> {};

TEST_P(AppendTest, StudentsAndGradesComeAfterTheLastOne) {
  const bool editNames = GetParam();
  Gradebook book;
  // Edit Names mode keeps the book's starting place counts. Outside it both axes are set to 2 by
  // hand. Either way the checks below expect four places per axis after two appends, plus one more
  // in Edit Names mode.
  book.SetNamesMode(editNames);
  if (!editNames) {
    book.SetPlaceCount(Axis::Students, 2);
    book.SetPlaceCount(Axis::Grades, 2);
  }
  Grade quiz;
  quiz.Points = 20;
  quiz.Curve = true;
  quiz.ClassAverage = 55;  // computed: not taken
  // AppendGrade returns the stored grade, so Notes set on the result lands in the book. The
  // ClassAverage on the passed copy is not kept.
  book.AppendGrade("Quiz", quiz).Notes = "open book";
  book.AppendGrade("Test");
  Student ann;
  ann.ID = "A1";
  ann.Average = 90;  // computed: not taken
  book.AppendStudent("Ann", ann);
  book.AppendStudent("Bob").Notes = "late";
  book.SetEntry(0, 1, "85");
  book.SetEntry(1, 0, "B");
  book.SetEntry(2, 0, "ignored");  // no third student

  EXPECT_EQ(book.StudentCount(), 2);
  EXPECT_EQ(book.GradeCount(), 2);
  // The trailing blank row and column of Edit Names mode add one place to each axis.
  const int extra = editNames ? 1 : 0;
  EXPECT_EQ(book.PlaceCount(Axis::Students), 4 + extra);
  EXPECT_EQ(book.PlaceCount(Axis::Grades), 4 + extra);
  EXPECT_EQ(book.StudentName(0), "Ann");
  EXPECT_EQ(book.StudentName(1), "Bob");
  EXPECT_EQ(book.GradeName(0), "Quiz");
  EXPECT_EQ(book.GradeName(1), "Test");
  EXPECT_EQ(book.EntryText(0, 1), "85");
  EXPECT_EQ(book.EntryText(1, 0), "B");
  EXPECT_EQ(book.StudentAt(0)->ID, "A1");
  EXPECT_EQ(book.StudentAt(0)->Average, 0);
  EXPECT_EQ(book.StudentAt(1)->Notes, "late");
  EXPECT_EQ(book.GradeAt(0)->Points, 20);
  EXPECT_TRUE(book.GradeAt(0)->Curve);
  EXPECT_EQ(book.GradeAt(0)->ClassAverage, 0);
  EXPECT_EQ(book.GradeAt(0)->Notes, "open book");
  // A grade appended without a record takes its points from the book's DefaultPoints setting.
  EXPECT_EQ(book.GradeAt(1)->Points, book.Settings.DefaultPoints);
  EXPECT_EQ(book.AveragesHeading(), "Average");
  EXPECT_EQ(book.NamesHeading(), "Name");
}

// testing::Bool runs the suite twice, with the names mode off and then on.
INSTANTIATE_TEST_SUITE_P(BothNamesModes, AppendTest, testing::Bool());

// For each axis the first line is moved to the end, taken off, appended and moved back. The names,
// entries and records must then be as before.
TEST(Lines, TakenAndAppendedWholeOnEitherAxis) {
  for (const Axis axis : {Axis::Students, Axis::Grades}) {
    Gradebook book;
    book.AppendGrade("Quiz");
    book.AppendGrade("Test");
    book.AppendStudent("Ann");
    book.AppendStudent("Bob");
    book.SetEntry(0, 0, "1");
    book.SetEntry(0, 1, "2");
    book.SetEntry(1, 0, "3");
    book.SetEntry(1, 1, "4");
    // StudentRow and GradeColumn turn index 0 into a place on the table axis, the unit that
    // MoveLine, PlaceCount and NameAt work in.
    const int first = axis == Axis::Students ? Gradebook::StudentRow(0) : Gradebook::GradeColumn(0);
    const int count = book.PlaceCount(axis);

    // The first student or grade out to the end and taken away.
    book.MoveLine(axis, first, count - 1);
    // TakeLastLine removes the axis's last place and hands back its record and one text for each
    // place of the other axis.
    TableLine line = book.TakeLastLine(axis);
    EXPECT_EQ(book.PlaceCount(axis), count - 1);
    EXPECT_EQ(book.Count(axis), 1);
    EXPECT_EQ(axis == Axis::Students ? book.StudentName(0) : book.GradeName(0),
              axis == Axis::Students ? "Bob" : "Test");
    EXPECT_EQ(line.Texts.size(), static_cast<size_t>(book.PlaceCount(
                                     axis == Axis::Students ? Axis::Grades : Axis::Students)));
    EXPECT_EQ(axis == Axis::Students ? line.StudentRecord != nullptr : line.GradeRecord != nullptr,
              true);

    // Put back where it stood.
    const int place = book.AppendLine(axis, std::move(line));
    book.MoveLine(axis, place, first);
    EXPECT_EQ(book.StudentName(0), "Ann");
    EXPECT_EQ(book.GradeName(0), "Quiz");
    EXPECT_EQ(book.EntryText(0, 1), "2");
    EXPECT_EQ(book.EntryText(1, 0), "3");
    EXPECT_NE(book.StudentAt(0), nullptr);
    EXPECT_NE(book.GradeAt(0), nullptr);
    EXPECT_EQ(book.NameAt(axis, first), axis == Axis::Students ? "Ann" : "Quiz");
  }
}

// Turning user order off is expected to give the two students the orders 2 and 3. SetUserOrders
// writes 7 and 5 in student order, and RestoreInUserOrderFlag sets the flag back without
// renumbering them.
TEST(Lines, UserOrdersByAxis) {
  Gradebook book;
  book.AppendStudent("Ann");
  book.AppendStudent("Bob");
  book.StudentsInUserOrder = true;
  book.SetInUserOrder(Axis::Students, false);
  EXPECT_EQ(book.UserOrders(Axis::Students), (std::vector<int32_t>{2, 3}));
  book.SetUserOrders(Axis::Students, {7, 5});
  EXPECT_EQ(book.StudentAt(1)->UserOrder, 5);
  book.RestoreInUserOrderFlag(Axis::Students, true);
  EXPECT_TRUE(book.InUserOrder(Axis::Students));
  EXPECT_EQ(book.StudentAt(0)->UserOrder, 7);
}

// Places 0 and 1 on an axis hold no student or grade: (1,2) and (2,1) are name cells while (1,1)
// and (0,2) are not, and (2,2) is an entry cell.
TEST(Cells, NamesAndEntriesByPlace) {
  EXPECT_TRUE(Gradebook::IsNameCell(1, 2));
  EXPECT_TRUE(Gradebook::IsNameCell(2, 1));
  EXPECT_FALSE(Gradebook::IsNameCell(1, 1));
  EXPECT_FALSE(Gradebook::IsNameCell(0, 2));
  EXPECT_TRUE(Gradebook::IsEntryCell(2, 2));
  EXPECT_FALSE(Gradebook::IsEntryCell(1, 2));
}

}  // namespace
