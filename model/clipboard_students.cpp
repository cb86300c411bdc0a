/*
 * Writes a gradebook's students as one binary clipboard block and reads such a block back, record
 * by record, through WriteStudentWithAverage and ReadStudentWithAverage.
 */
#include "clipboard_students.h"

#include <cstdint>

#include "averages.h"
#include "byte_stream.h"
#include "gradebook.h"
#include "records_io.h"

std::string WriteStudentBlock(const Gradebook& book, bool computeAverages,
                              const FileCharset& charset) {
  const int count = book.StudentCount();
  if (count > kMaxClipboardStudents)
    throw FileWriteError("At most 32766 students can be copied at once.");
  ByteWriter writer(charset);
  // The count is stored one higher: 2 students write 3, and the reader's loop from 1 to count - 1
  // reads 2. With 32766 students it writes 32767, the int16 maximum.
  writer.WriteInt16(static_cast<int16_t>(count + 1));
  for (int i = 0; i < count; ++i) {
    const Student* held = book.StudentAt(i);
    // The record is copied, so a computed average goes into the block without changing the book; a
    // row with no record writes a default one.
    Student student = held ? *held : Student();
    if (computeAverages) {
      const StudentAverageResult average = ComputeStudentAverage(book, i);
      student.Average = average.Value;
      student.AverageValid = average.Valid;
    }
    WriteStudentWithAverage(writer, student, book.StudentName(i));
  }
  return writer.TakeBytes();
}

StudentBlock ReadStudentBlock(std::string_view data, const FileCharset& charset) {
  StudentBlock block;
  ReadDetecting(data, charset, [&](ByteReader& reader) {
    block = StudentBlock();
    try {
      // A count of 1 or less reads no records.
      const int16_t count = reader.ReadInt16();
      // At most 32766 records, each read before the next is made: a block
      // that claims more than it holds ends at its last whole record.
      for (int i = 1; i < count; ++i) {
        Student student;
        ReadStudentWithAverage(reader, student);
        block.Students.push_back(std::move(student));
      }
    } catch (const FileReadError&) {
      block.CutShort = true;
    }
  });
  return block;
}
