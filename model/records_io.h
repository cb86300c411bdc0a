#pragma once

#include "byte_stream.h"
#include "records.h"

class TCategoryList;
class TRealList;

// The records as the files hold them. Readers fill only the stored fields and
// throw TFileReadError when the data ends early.

// The fewest bytes each record can take, for checking counts read from a file.
inline constexpr size_t kMinStudentRecordSize = 1 + 1 + 4 + 4 + 12;
inline constexpr size_t kMinStudentWithAverageSize = kMinStudentRecordSize + 1 + 8;
inline constexpr size_t kMinGradeRecordSize = 8 + 8 + 4 + 1 + 1 + 8 + 4 + 4 + 1 + 12;
inline constexpr size_t kMinCategoryRecordSize = 1 + 8 + 1 + 12;

// Name, ID, Notes, UserOrder, trailer. The caller refreshes Name from the table.
void WriteStudent(TByteWriter& writer, const TStudent& student);
void ReadStudent(TByteReader& reader, TStudent& student);
// The clipboard's form: the record followed by AverageValid and Average.
void WriteStudentWithAverage(TByteWriter& writer, const TStudent& student);
void ReadStudentWithAverage(TByteReader& reader, TStudent& student);

// Weight, Points, Category, ExtraCredit, Curve, CurveAmount, UserOrder, Notes,
// Name, trailer. Date and OmitClassAverage are not stored.
void WriteGrade(TByteWriter& writer, const TGrade& grade);
void ReadGrade(TByteReader& reader, TGrade& grade);

void WriteCategory(TByteWriter& writer, const TCategory& category);
void ReadCategory(TByteReader& reader, TCategory& category);

// The category list block: unsigned int16 count, the records, a trailer.
// Reading empties the list first.
void WriteToStream(TByteWriter& writer, const TCategoryList& categories);
void ReadFromStream(TByteReader& reader, TCategoryList& categories);

// The letter-table block: unsigned int16 count, then per entry the letter and
// its number as text (3 significant digits). Reading empties the table first
// and keeps the file's order.
void WriteToStream(TByteWriter& writer, const TRealList& table);
void ReadFromStream(TByteReader& reader, TRealList& table);
