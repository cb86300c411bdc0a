#include "gradebook_file.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "encrypted_file.h"
#include "gradebook.h"
#include "gradebook_table.h"
#include "import_version1.h"
#include "records_io.h"
#include "stream_blocks.h"

namespace {

constexpr std::string_view kVersion2 = "2.0";
constexpr std::string_view kVersion1 = "1.0";

std::string Complement(std::string_view bytes) {
  std::string result(bytes);
  for (char& c : result) c = static_cast<char>(255 - static_cast<unsigned char>(c));
  return result;
}

void WriteRowRecord(ByteWriter& writer, const CellTable& table, int row) {
  writer.WriteInt16(static_cast<int16_t>(table.ColCount()));
  for (int col = 0; col < table.ColCount(); ++col) WriteShortString(writer, table.Cell(col, row));
}

// Reads a row record into `row`: cells from column 0 on, strings beyond the
// table's width ignored, cells beyond the record left empty.
void ReadRowRecord(ByteReader& reader, CellTable& table, int row) {
  const int count = ReadStringListCount(reader);
  for (int col = 0; col < count; ++col) {
    if (col < table.ColCount())
      table.SetCell(col, row, ReadShortString(reader));
    else
      ReadShortBytes(reader);
  }
}

void ReadVersion2(ByteReader& reader, Gradebook& book) {
  ReadFromStream(reader, book.Categories);
  ReadFromStream(reader, book.LetterToNumber);
  ReadFromStream(reader, book.NumberToLetter);

  const int32_t gradeColumn = reader.ReadInt32();
  const int32_t studentRow = reader.ReadInt32();
  const bool editNames = reader.ReadFlag();
  if (gradeColumn < 1 || studentRow < 1 || gradeColumn > kMaxGradeColumn)
    throw FileReadError(ReadFailure::NotAGradebook);
  // Before allocating the table: the records and the row records (each at
  // least its count and one length byte per cell) must fit in what is left.
  const uint64_t students = static_cast<uint64_t>(studentRow) - 1;
  const uint64_t grades = static_cast<uint64_t>(gradeColumn) - 1;
  const uint64_t rowRecordSize = 2 + static_cast<uint64_t>(gradeColumn) + 1;
  const uint64_t leastSize = students * kMinStudentRecordSize + grades * kMinGradeRecordSize +
                             static_cast<uint64_t>(studentRow) * rowRecordSize;
  reader.RequireItems(leastSize, 1);

  const int extra = editNames ? 2 : 1;
  TableOf(book) = CellTable(gradeColumn + extra, studentRow + extra);
  book.EditNamesMode = editNames;
  CellTable& table = TableOf(book);

  for (int row = 2; row <= studentRow; ++row) {
    auto student = std::make_unique<Student>();
    ReadStudent(reader, *student);
    table.SetCell(1, row, student->Name);
    table.SetStudent(row, std::move(student));
  }
  const bool haveCategories = !book.Categories.Empty();
  for (int col = 2; col <= gradeColumn; ++col) {
    std::unique_ptr<Grade> grade = book.NewGrade();
    ReadGrade(reader, *grade);
    if (haveCategories &&
        (grade->CategoryIndex < 0 || grade->CategoryIndex >= book.Categories.Count()))
      grade->CategoryIndex = 0;
    table.SetCell(col, 1, grade->Name);
    table.SetGrade(col, std::move(grade));
  }
  for (int row = 1; row <= studentRow; ++row) ReadRowRecord(reader, table, row);
  table.SetCell(0, 0, "Average");

  book.Teacher = ReadShortString(reader);
  book.ClassName = ReadShortString(reader);
  book.ClassNumber = ReadShortString(reader);
  // Older writers may stop here: the flags they lack keep their values.
  if (reader.AtEnd()) return;
  reader.Skip(1);
  bool* const flags[] = {&book.PointsAreWeights, &book.ShowLetters, &book.GradesInUserOrder,
                         &book.StudentsInUserOrder};
  for (bool* flag : flags) {
    if (reader.AtEnd()) return;
    *flag = reader.ReadFlag();
  }
}

// Moves everything read into `fresh` over to `book`, which keeps its own
// identity, its settings and its mode-change notification.
void TakeOver(Gradebook& book, Gradebook& fresh) {
  TableOf(book) = std::move(TableOf(fresh));
  book.Categories.Clear();
  for (int i = 0; i < fresh.Categories.Count(); ++i)
    book.Categories.Add(std::move(fresh.Categories.Item(i)));
  book.LetterToNumber = std::move(fresh.LetterToNumber);
  book.NumberToLetter = std::move(fresh.NumberToLetter);
  book.Teacher = std::move(fresh.Teacher);
  book.ClassName = std::move(fresh.ClassName);
  book.ClassNumber = std::move(fresh.ClassNumber);
  book.Password = std::move(fresh.Password);
  book.Protection = fresh.Protection;
  book.PointsAreWeights = fresh.PointsAreWeights;
  book.ShowLetters = fresh.ShowLetters;
  book.GradesInUserOrder = fresh.GradesInUserOrder;
  book.StudentsInUserOrder = fresh.StudentsInUserOrder;
  book.SetNamesMode(fresh.EditNamesMode);
}

}  // namespace

std::string EncodePassword(std::string_view password, FileCharset charset) {
  return Complement(charset.Encode(password, kShortStringLimit));
}

std::string DecodePassword(std::string_view storedField, FileCharset charset) {
  return charset.Decode(Complement(storedField));
}

void WriteGradebook(const Gradebook& book, ByteWriter& writer) {
  const int gradeColumn = book.LastGradeColumn();
  const int studentRow = book.LastStudentRow();
  const CellTable& table = TableOf(book);
  if (gradeColumn > kMaxGradeColumn || table.ColCount() > 32767)
    throw FileWriteError(
        "This gradebook has too many grades to be saved: a gradebook file holds at most " +
        std::to_string(kMaxGradeColumn - 1) + " grades.");

  // The reader decodes the password as a text of the file.
  const std::string password = writer.Charset().Encode(book.Password, kShortStringLimit);
  writer.NoteText(password);
  WriteShortBytes(writer, Complement(password));
  WriteShortString(writer, kVersion2);
  WriteToStream(writer, book.Categories);
  WriteToStream(writer, book.LetterToNumber);
  WriteToStream(writer, book.NumberToLetter);
  writer.WriteInt32(gradeColumn);
  writer.WriteInt32(studentRow);
  writer.WriteFlag(book.EditNamesMode);

  const Student blankStudent;
  for (int i = 0; i < book.StudentCount(); ++i) {
    const Student* student = book.StudentAt(i);
    WriteStudent(writer, student ? *student : blankStudent, book.StudentName(i));
  }
  const Grade blankGrade;
  for (int j = 0; j < book.GradeCount(); ++j) {
    const Grade* grade = book.GradeAt(j);
    WriteGrade(writer, grade ? *grade : blankGrade, book.GradeName(j));
  }
  for (int row = 1; row <= studentRow; ++row) WriteRowRecord(writer, table, row);

  WriteShortString(writer, book.Teacher);
  WriteShortString(writer, book.ClassName);
  WriteShortString(writer, book.ClassNumber);
  writer.WriteByte(0);
  writer.WriteFlag(book.PointsAreWeights);
  writer.WriteFlag(book.ShowLetters);
  writer.WriteFlag(book.GradesInUserOrder);
  writer.WriteFlag(book.StudentsInUserOrder);
}

std::string WriteGradebook(const Gradebook& book, FileCharset charset) {
  ByteWriter writer(charset);
  WriteGradebook(book, writer);
  return writer.TakeBytes();
}

namespace {

// The password step on the stored field, decoded by the reader (whose set
// may still be undecided).
bool CheckPassword(Gradebook& book, std::string_view storedField, const PasswordPrompt& prompt,
                   ByteReader& reader) {
  if (storedField.empty()) {
    book.Password.clear();
    return true;
  }
  const std::string expected = reader.DecodeText(Complement(storedField));
  // Compare with the password as the file keeps it, so a password that the
  // file had to cut or change still opens the file it was saved with.
  if (expected != reader.Decoder().ReadIn().SavedForm(book.Password, kShortStringLimit)) {
    if (!prompt || !prompt(expected)) return false;
    book.Password = expected;
  }
  book.Protection = PasswordKind::Complemented;
  return true;
}

LoadResult ReadInto(Gradebook& fresh, ByteReader& reader, const PasswordPrompt& prompt) {
  const std::string_view storedPassword = ReadShortBytes(reader);
  const std::string_view version = ReadShortBytes(reader);
  if (!CheckPassword(fresh, storedPassword, prompt, reader)) return LoadResult::PasswordRefused;
  if (version == kVersion2) {
    ReadVersion2(reader, fresh);
  } else if (version == kVersion1) {
    fresh.GradesInUserOrder = true;
    fresh.StudentsInUserOrder = true;
    ImportVersion1(reader, fresh);
  } else {
    return LoadResult::UnknownVersion;
  }
  return LoadResult::Loaded;
}

// A fresh gradebook to read into: what a file may leave unset comes from `book`.
void PrepareFresh(Gradebook& fresh, const Gradebook& book) {
  fresh.Settings = book.Settings;
  fresh.Password = book.Password;
  fresh.PointsAreWeights = book.PointsAreWeights;
  fresh.ShowLetters = book.ShowLetters;
  fresh.GradesInUserOrder = book.GradesInUserOrder;
  fresh.StudentsInUserOrder = book.StudentsInUserOrder;
}

// A version 2.0 or 1.0 file into `fresh` (prepared from `book`), read in the
// set its texts show (`readIn`); its password asked for by `prompt`.
LoadResult ReadPlainFile(std::unique_ptr<Gradebook>& fresh, const Gradebook& book,
                         std::string_view data, const PasswordPrompt& prompt,
                         const FileCharset& charset, FileCharset& readIn) {
  // A second reading (the file was not UTF-8 after all) asks no password
  // the user has given already.
  bool given = false;
  const PasswordPrompt askOnce = [&](const std::string& expected) {
    given = given || (prompt && prompt(expected));
    return given;
  };
  LoadResult result = LoadResult::Loaded;
  readIn = ReadDetecting(data, charset, [&](ByteReader& reader) {
    fresh = std::make_unique<Gradebook>();
    PrepareFresh(*fresh, book);
    result = ReadInto(*fresh, reader, askOnce);
  });
  return result;
}

// An encrypted file into `fresh` (prepared from `book`): the password of the
// open gradebook is tried first, as the older files open without asking for
// it; then `ask`.
LoadResult ReadEncryptedFile(std::unique_ptr<Gradebook>& fresh, const Gradebook& book,
                             std::string_view data, const EncryptedPasswordPrompt& ask,
                             const FileCharset& charset, FileCharset& readIn) {
  const std::optional<EncryptedHeader> header = ReadEncryptedHeader(data);
  if (!header) return LoadResult::UnknownVersion;
  std::string plain;
  std::string password;
  struct Wipe {
    std::string& Plain;
    ~Wipe() { WipeSecret(Plain); }
  } wipe{plain};
  const PasswordTry opens = [&](const std::string& typed) {
    std::optional<std::string> opened = DecryptGradebookBytes(data, *header, typed);
    if (!opened) return false;
    plain = std::move(*opened);
    password = typed;
    return true;
  };
  const bool unlocked = (!book.Password.empty() && opens(book.Password)) || (ask && ask(opens));
  if (!unlocked) return LoadResult::PasswordRefused;
  // The sealed file keeps its password inside too; the one that opened it rules.
  const PasswordPrompt accept = [](const std::string&) { return true; };
  const LoadResult result = ReadPlainFile(fresh, book, plain, accept, charset, readIn);
  if (fresh) {
    fresh->Password = std::move(password);
    fresh->Protection = PasswordKind::Encrypted;
  }
  WipeSecret(password);
  return result;
}

}  // namespace

bool CheckFilePassword(Gradebook& book, std::string_view storedField, const PasswordPrompt& prompt,
                       FileCharset charset) {
  ByteReader reader({}, charset);
  return CheckPassword(book, storedField, prompt, reader);
}

LoadResult ReadGradebook(Gradebook& book, std::string_view data, const PasswordPrompt& prompt,
                         FileCharset charset, FileCharset* readIn,
                         const EncryptedPasswordPrompt& askEncrypted) {
  std::unique_ptr<Gradebook> fresh;
  FileCharset used = charset;
  const LoadResult result = IsEncryptedFile(data)
                                ? ReadEncryptedFile(fresh, book, data, askEncrypted, charset, used)
                                : ReadPlainFile(fresh, book, data, prompt, charset, used);
  if (result != LoadResult::Loaded) return result;
  TakeOver(book, *fresh);
  if (readIn) *readIn = used;
  return LoadResult::Loaded;
}

std::string GradebookFileBytes(const Gradebook& book, FileCharset charset,
                               KeyDerivation derivation) {
  std::string plain = WriteGradebook(book, charset);
  if (book.Password.empty() || book.Protection == PasswordKind::Complemented) return plain;
  std::string file = EncryptGradebookBytes(plain, book.Password, derivation);
  WipeSecret(plain);
  return file;
}

bool TryReadGradebook(Gradebook& book, std::string_view data, const PasswordPrompt& prompt,
                      FileCharset charset, const EncryptedPasswordPrompt& askEncrypted) {
  return ReadGradebook(book, data, prompt, charset, nullptr, askEncrypted) == LoadResult::Loaded;
}
