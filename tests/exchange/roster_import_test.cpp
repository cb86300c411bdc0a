#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_builder.h"
#include "csv_file.h"
#include "paste_students.h"
#include "roster_import.h"

namespace {

std::vector<std::string> Names(const Gradebook& book) {
  std::vector<std::string> names;
  for (int student = 0; student < book.StudentCount(); ++student)
    names.push_back(book.StudentName(student));
  return names;
}

// Ann (ID 1001) and Bob (no ID) are in the class already.
void MakeClass(Gradebook& book) {
  NewBook(book, true);
  AddStudent(book, "Ann", "1001");
  AddStudent(book, "Bob");
}

TEST(RosterImportTest, KnownIdsAndNamesAddNoOneTwice) {
  Gradebook book;
  MakeClass(book);
  RosterChoice choice;
  choice.NameColumn = 1;
  choice.IdColumn = 0;
  const CsvFile file = ReadCsv("ID,Student\n1001,Ann Lee\n, bob \n1002,Cy\n,\n1003,Bob\n");
  const RosterPlan plan = PlanRosterImport(book, file, choice);
  EXPECT_EQ(plan.KnownLines, (std::vector<int>{2}));
  EXPECT_EQ(plan.Lines, (std::vector<int>{3, 4, 6}));
  PasteStudents(book, plan.Records, nullptr);
  // bob without an ID is Bob; Bob with an ID gives Bob, who had none, his ID.
  EXPECT_EQ(Names(book), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
  EXPECT_EQ(book.StudentAt(1)->ID, "1003");
  EXPECT_EQ(book.StudentAt(2)->ID, "1002");
  // The same list again adds no one.
  const RosterPlan again = PlanRosterImport(book, file, choice);
  PasteStudents(book, again.Records, nullptr);
  EXPECT_EQ(book.StudentCount(), 3);
}

TEST(RosterImportTest, TheSameIdOrNameTwiceFailsTheFile) {
  Gradebook book;
  MakeClass(book);
  RosterChoice choice;
  choice.IdColumn = 1;
  for (const std::string csv : {"Name,ID\nCy,7\nDee,7\n", "Name,ID\nCy,\nCY ,\n"}) {
    try {
      PlanRosterImport(book, ReadCsv(csv), choice);
      FAIL() << csv;
    } catch (const CsvError& error) {
      EXPECT_EQ(error.Problem(), CsvProblem::DuplicateKey);
      EXPECT_EQ(error.Line(), 3);
    }
  }
}

}  // namespace
