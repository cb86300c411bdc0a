#include "clipboard_students.h"

#include <cstdint>
#include <limits>

#include "byte_stream.h"
#include "gradebook.h"
#include "records_io.h"

std::string WriteStudentBlock(const Gradebook& book) {
  const int count = book.StudentCount();
  if (count + 1 > std::numeric_limits<int16_t>::max())
    throw FileWriteError("At most 32766 students can be copied at once.");
  ByteWriter writer;
  writer.WriteInt16(static_cast<int16_t>(count + 1));
  const Student blank;
  for (int i = 0; i < count; ++i) {
    const Student* student = book.StudentAt(i);
    WriteStudentWithAverage(writer, student ? *student : blank, book.StudentName(i));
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
