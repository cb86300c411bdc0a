#include "clipboard_students.h"

#include <cstdint>
#include <limits>

#include "byte_stream.h"
#include "gradebook.h"
#include "records_io.h"

std::string WriteStudentBlock(Gradebook& book) {
  const int last = book.LastStudentRow();
  if (last > std::numeric_limits<int16_t>::max())
    throw FileWriteError("At most 32766 students can be copied at once.");
  ByteWriter writer;
  writer.WriteInt16(static_cast<int16_t>(last));
  for (int row = 2; row <= last; ++row) {
    Student blank;
    Student* student = book.StudentOf(row);
    if (student == nullptr) student = &blank;
    student->Name = book.Table.Cell(1, row);
    WriteStudentWithAverage(writer, *student);
  }
  return writer.TakeBytes();
}

std::vector<Student> ReadStudentBlock(std::string_view data) {
  ByteReader reader(data);
  const int16_t count = reader.ReadInt16();
  std::vector<Student> students;
  if (count <= 1) return students;
  reader.RequireItems(static_cast<uint64_t>(count) - 1, kMinStudentWithAverageSize);
  students.resize(static_cast<size_t>(count) - 1);
  for (Student& student : students) ReadStudentWithAverage(reader, student);
  return students;
}
