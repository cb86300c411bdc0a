#pragma once

#include <string_view>

#include "byte_stream.h"
#include "records.h"

class CategoryList;
class LetterTable;

// The records as the files hold them. Readers fill only the stored fields and
// throw FileReadError when the data ends early.

// The fewest bytes each record can take, for checking counts read from a file.
inline constexpr size_t kMinStudentRecordSize = 1 + 1 + 4 + 4 + 12;
inline constexpr size_t kMinStudentWithAverageSize = kMinStudentRecordSize + 1 + 8;
inline constexpr size_t kMinGradeRecordSize = 8 + 8 + 4 + 1 + 1 + 8 + 4 + 4 + 1 + 12;
inline constexpr size_t kMinCategoryRecordSize = 1 + 8 + 1 + 12;

// Name, ID, Notes, UserOrder, trailer. The name is the record's own or, from
// the table, given apart.
void WriteStudent(ByteWriter& writer, const Student& student);
void WriteStudent(ByteWriter& writer, const Student& student, std::string_view name);
void ReadStudent(ByteReader& reader, Student& student);
// The clipboard's form: the record followed by AverageValid and Average.
void WriteStudentWithAverage(ByteWriter& writer, const Student& student);
void WriteStudentWithAverage(ByteWriter& writer, const Student& student, std::string_view name);
void ReadStudentWithAverage(ByteReader& reader, Student& student);

// Weight, Points, Category, ExtraCredit, Curve, CurveAmount, UserOrder, Notes,
// Name, trailer. Date and OmitClassAverage are not stored.
void WriteGrade(ByteWriter& writer, const Grade& grade);
void WriteGrade(ByteWriter& writer, const Grade& grade, std::string_view name);
void ReadGrade(ByteReader& reader, Grade& grade);

void WriteCategory(ByteWriter& writer, const Category& category);
void ReadCategory(ByteReader& reader, Category& category);

// The category list block: unsigned int16 count, the records, a trailer.
// Reading empties the list first.
void WriteToStream(ByteWriter& writer, const CategoryList& categories);
void ReadFromStream(ByteReader& reader, CategoryList& categories);

// The letter-table block: unsigned int16 count, then per entry the letter and
// its number as text (3 significant digits). Reading empties the table first
// and keeps the file's order.
void WriteToStream(ByteWriter& writer, const LetterTable& table);
void ReadFromStream(ByteReader& reader, LetterTable& table);
