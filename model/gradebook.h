#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "letter_tables.h"
#include "records.h"
#include "table.h"

// The program settings the model reads. The settings store fills them.
struct TModelSettings {
  double DefaultPoints = 100;
  double DefaultWeight = 1;
  bool OmitZeros = true;
};

// The grade categories; owns its items. With no categories every grade falls
// into DefaultCategory (100 percent).
class TCategoryList {
 public:
  TCategoryList();

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  TCategory& Item(int i) { return *items_.at(i); }
  const TCategory& Item(int i) const { return *items_.at(i); }
  TCategory& Add(TCategory category);
  void Delete(int i);
  void Clear();

  // DefaultCategory when the list is empty; otherwise the item at `index`,
  // or item 0 when the index lies outside the list.
  TCategory& CategoryAt(int index);
  const TCategory& CategoryAt(int index) const;
  int CategorySlots() const;
  void FillNames(std::vector<std::string>& names) const;

  // Called by SetEditMode after every mode change.
  std::function<void()> OnModeChange;
  TCategory DefaultCategory;
  double TotalPercent = 0;      // working
  bool HasExtraCredit = false;  // computed

 private:
  std::vector<std::unique_ptr<TCategory>> items_;
};

// The one open gradebook: the table (students down, grades across; row 0 and
// column 0 averages, row 1 and column 1 names), its records, the categories,
// the letter tables and the document values.
class TGradebook {
 public:
  TGradebook();

  TTable Table;
  TCategoryList Categories;
  TRealList LetterToNumber;
  TRealList NumberToLetter;

  std::string Teacher;
  std::string ClassName;
  std::string ClassNumber;
  std::string Password;
  bool PointsAreWeights = false;
  bool ShowLetters = false;
  bool EditNamesMode = true;
  bool GradesInUserOrder = true;
  bool StudentsInUserOrder = false;

  TModelSettings Settings;

  int LastGradeColumn() const;
  int LastStudentRow() const;
  TGrade* GradeOf(int column) const { return Table.GradeAt(column); }
  TStudent* StudentOf(int row) const { return Table.StudentAt(row); }

  double EffectiveWeight(const TGrade& grade) const;
  void SetWeight(TGrade& grade, double weight) const;
  // A new record with the defaults of the settings and today's date.
  std::unique_ptr<TGrade> NewGrade() const;

  // Sets EditNamesMode and calls Categories.OnModeChange. Adding or removing
  // the blank row and column is the caller's job.
  void SetEditMode(bool edit);
  void SetGradesInUserOrder(bool flag);
  void SetStudentsInUserOrder(bool flag);
  void FreeRecords();
  void ClearTable();
  // The model side of New: empty 3 x 3 table in Edit Names mode.
  void NewGradebook();

  void AbbreviateStudents();
  void AbbreviateGrades();
};

void CopyGrade(TGrade& destination, const TGrade& source);
void CopyGradeSettings(TGrade& destination, const TGrade& source);
void CopyStudent(TStudent& destination, const TStudent& source);

std::string MakeAbbreviation(const std::string& name);
char AbbreviationChar(int i);
