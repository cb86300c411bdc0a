#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cell_table.h"
#include "letter_table.h"
#include "records.h"

// The program settings the model reads. The settings store fills them.
struct ModelSettings {
  double DefaultPoints = 100;
  double DefaultWeight = 1;
  bool OmitZeros = true;
};

// The grade categories; owns its items. With no categories every grade falls
// into DefaultCategory (100 percent).
class CategoryList {
 public:
  CategoryList();

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  Category& Item(int i) { return *items_.at(i); }
  const Category& Item(int i) const { return *items_.at(i); }
  Category& Add(Category category);
  void Delete(int i);
  void Clear();

  // DefaultCategory when the list is empty; otherwise the item at `index`,
  // or item 0 when the index lies outside the list.
  Category& CategoryAt(int index);
  const Category& CategoryAt(int index) const;
  int CategorySlots() const;
  void FillNames(std::vector<std::string>& names) const;

  // Called by SetNamesMode after every mode change.
  std::function<void()> OnModeChange;
  Category DefaultCategory;
  double TotalPercent = 0;      // working
  bool HasExtraCredit = false;  // computed

 private:
  std::vector<std::unique_ptr<Category>> items_;
};

// The one open gradebook: the table (students down, grades across; row 0 and
// column 0 averages, row 1 and column 1 names), its records, the categories,
// the letter tables and the document values.
class Gradebook {
 public:
  Gradebook();

  CellTable Table;
  CategoryList Categories;
  LetterTable LetterToNumber;
  LetterTable NumberToLetter;

  std::string Teacher;
  std::string ClassName;
  std::string ClassNumber;
  std::string Password;
  bool PointsAreWeights = false;
  bool ShowLetters = false;
  bool EditNamesMode = true;
  bool GradesInUserOrder = true;
  bool StudentsInUserOrder = false;

  ModelSettings Settings;

  int LastGradeColumn() const;
  int LastStudentRow() const;
  Grade* GradeOf(int column) const { return Table.GradeAt(column); }
  Student* StudentOf(int row) const { return Table.StudentAt(row); }

  double EffectiveWeight(const Grade& grade) const;
  void SetWeight(Grade& grade, double weight) const;
  // A new record with the defaults of the settings and today's date.
  std::unique_ptr<Grade> NewGrade() const;

  // Sets EditNamesMode and calls Categories.OnModeChange. Adding or removing
  // the blank row and column is the caller's job.
  void SetNamesMode(bool edit);
  void SetGradesInUserOrder(bool flag);
  void SetStudentsInUserOrder(bool flag);
  void FreeRecords();
  void ClearTable();
  // The model side of New: empty 3 x 3 table in Edit Names mode.
  void NewGradebook();

  void AbbreviateStudents();
  void AbbreviateGrades();
};

void CopyGrade(Grade& destination, const Grade& source);
void CopyGradeSettings(Grade& destination, const Grade& source);
void CopyStudent(Student& destination, const Student& source);

std::string MakeAbbreviation(const std::string& name);
char AbbreviationChar(int i);
