/*
 * Gives the binary layouts of student, grade and category records and of the category list and
 * letter table. Each Read mirrors its Write field for field and in the same order. Most records
 * end with a reserved block. The overloads taking `name` write that text instead of the record's
 * own Name field.
 */
#include "records_io.h"

#include <cstdint>
#include <limits>

#include "entries.h"
#include "gradebook.h"
#include "letter_table.h"
#include "stream_blocks.h"

void WriteStudent(ByteWriter& writer, const Student& student) {
  WriteStudent(writer, student, student.Name);
}

// The order is name, ID, notes, UserOrder, then the reserved block. The average and abbreviation
// are not written.
void WriteStudent(ByteWriter& writer, const Student& student, std::string_view name) {
  WriteShortString(writer, name);
  WriteShortString(writer, student.ID);
  WriteLongString(writer, student.Notes);
  writer.WriteInt32(student.UserOrder);
  WriteReserved(writer);
}

void ReadStudent(ByteReader& reader, Student& student) {
  student.Name = ReadShortString(reader);
  student.ID = ReadShortString(reader);
  student.Notes = ReadLongString(reader);
  student.UserOrder = reader.ReadInt32();
  ReadReserved(reader);
}

void WriteStudentWithAverage(ByteWriter& writer, const Student& student) {
  WriteStudentWithAverage(writer, student, student.Name);
}

// The flag and real follow the plain student record, so a reader must know which of the two forms
// it is reading.
void WriteStudentWithAverage(ByteWriter& writer, const Student& student, std::string_view name) {
  WriteStudent(writer, student, name);
  writer.WriteFlag(student.AverageValid);
  writer.WriteReal(student.Average);
}

void ReadStudentWithAverage(ByteReader& reader, Student& student) {
  ReadStudent(reader, student);
  student.AverageValid = reader.ReadFlag();
  student.Average = reader.ReadReal();
}

void WriteGrade(ByteWriter& writer, const Grade& grade) {
  WriteGrade(writer, grade, grade.Name);
}

// OmitClassAverage and Date are not part of this record. ReadGrade therefore leaves them as they
// were in the Grade it fills.
void WriteGrade(ByteWriter& writer, const Grade& grade, std::string_view name) {
  writer.WriteReal(grade.Weight);
  writer.WriteReal(grade.Points);
  writer.WriteInt32(grade.CategoryIndex);
  writer.WriteFlag(grade.ExtraCredit);
  writer.WriteFlag(grade.Curve);
  writer.WriteReal(grade.CurveAmount);
  writer.WriteInt32(grade.UserOrder);
  WriteLongString(writer, grade.Notes);
  WriteShortString(writer, name);
  WriteReserved(writer);
}

void ReadGrade(ByteReader& reader, Grade& grade) {
  grade.Weight = reader.ReadReal();
  grade.Points = reader.ReadReal();
  grade.CategoryIndex = reader.ReadInt32();
  grade.ExtraCredit = reader.ReadFlag();
  grade.Curve = reader.ReadFlag();
  grade.CurveAmount = reader.ReadReal();
  grade.UserOrder = reader.ReadInt32();
  grade.Notes = ReadLongString(reader);
  grade.Name = ReadShortString(reader);
  ReadReserved(reader);
}

void WriteCategory(ByteWriter& writer, const Category& category) {
  WriteShortString(writer, category.Name);
  writer.WriteReal(category.Percent);
  writer.WriteFlag(category.DropLowest);
  WriteReserved(writer);
}

void ReadCategory(ByteReader& reader, Category& category) {
  category.Name = ReadShortString(reader);
  category.Percent = reader.ReadReal();
  category.DropLowest = reader.ReadFlag();
  ReadReserved(reader);
}

void WriteToStream(ByteWriter& writer, const CategoryList& categories) {
  // The check comes before any byte is written, so an oversized list writes nothing.
  if (categories.Count() > std::numeric_limits<uint16_t>::max())
    throw FileWriteError("A file holds at most 65535 categories.");
  writer.WriteUInt16(static_cast<uint16_t>(categories.Count()));
  for (int i = 0; i < categories.Count(); ++i) WriteCategory(writer, categories.Item(i));
  WriteReserved(writer);
}

void ReadFromStream(ByteReader& reader, CategoryList& categories) {
  // On a throw part way, the list keeps the categories read so far.
  categories.Clear();
  const uint16_t count = reader.ReadUInt16();
  // Checks that the bytes left can hold `count` records before any is read, so a corrupt count
  // fails at once.
  reader.RequireItems(count, kMinCategoryRecordSize);
  for (int i = 0; i < count; ++i) {
    Category category;
    ReadCategory(reader, category);
    categories.Add(std::move(category));
  }
  ReadReserved(reader);
}

void WriteToStream(ByteWriter& writer, const LetterTable& table) {
  if (table.Count() > std::numeric_limits<uint16_t>::max())
    throw FileWriteError("A letter table holds at most 65535 entries.");
  writer.WriteUInt16(static_cast<uint16_t>(table.Count()));
  // The number is written as text through ValueText, so an entry without a number is stored as 0.
  // No reserved block follows the letter table, unlike the category list.
  for (int i = 0; i < table.Count(); ++i) {
    WriteShortString(writer, table.Text(i));
    WriteShortString(writer, table.ValueText(i));
  }
}

void ReadFromStream(ByteReader& reader, LetterTable& table) {
  table.Clear();
  const uint16_t count = reader.ReadUInt16();
  // Each entry is two short strings of at least one length byte each, hence the 2.
  reader.RequireItems(count, 2);
  for (int i = 0; i < count; ++i) {
    std::string letter = ReadShortString(reader);
    // Every entry read comes back through ParseNumberOrZero, so each one has a number.
    const double value = ParseNumberOrZero(ReadShortString(reader));
    table.Add(std::move(letter), value);
  }
}
