#pragma once

#include <cstdint>
#include <string>

// The records attached to the table: one Student per student row, one Grade
// per grade column, and the categories. Fields are stored (in the file),
// computed (refreshed by the averages) or working (left by the last
// computation for its caller to read).

struct Grade;

struct Student {
  std::string Notes;
  std::string Name;  // cell (1, row) is the authority; refreshed before use
  std::string ID;
  int32_t UserOrder = 0;
  double Average = 0;  // computed, percent
  bool AverageValid = false;
  bool HasEntry = false;  // working (class average)
  double Value = 0;       // working (class average), percent
  bool InvalidEntry = false;
  std::string Abbreviation;
  bool AbbreviationUnique = false;
};

struct Grade {
  double Weight = 1;
  double Points = 100;
  int32_t CategoryIndex = 0;
  std::string Notes;
  bool ExtraCredit = false;
  bool OmitClassAverage = false;
  bool Curve = false;
  double CurveAmount = 0;
  std::string Name;  // cell (column, 1) is the authority
  double Date = 0;   // whole days since 1970-01-01 (local calendar)
  int32_t UserOrder = 0;
  double ClassAverage = 0;  // computed, percent
  bool HasEntry = false;    // working (student average)
  double Value = 0;         // working (student average), percent
  bool ClassAverageValid = false;
  bool InvalidEntry = false;
  double Share = 0;  // computed, fraction of 1
  std::string Abbreviation;
  bool AbbreviationUnique = false;
};

struct Category {
  std::string Name;
  double Percent = 0;
  bool DropLowest = false;
  double WeightSum = 0;     // working
  double WeightedSum = 0;   // working
  int32_t Count = 0;        // working
  Grade* Lowest = nullptr;  // working
  bool UnequalWeights = false;
};

// Today's date as whole days since 1970-01-01 in the local calendar.
double TodayAsDays();
