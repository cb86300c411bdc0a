#include "text_losses.h"

#include <map>
#include <string_view>

#include "entries.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "gradebook_table.h"
#include "stream_blocks.h"

namespace {

constexpr size_t kNoLimit = std::string::npos;

size_t CharacterCount(std::string_view utf8) {
  size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Calls `visit(field, text, limit, student, grade, item)` for every text a
// save writes, in file order (the password first, then categories, letters,
// students, grades, entries row by row, the description).
template <typename Visit>
void ForEachSavedText(const Gradebook& book, Visit&& visit) {
  const size_t limit = kShortStringLimit;
  visit(TextField::Password, book.Password, limit, -1, -1, -1);
  for (int i = 0; i < book.Categories.Count(); ++i)
    visit(TextField::CategoryName, book.Categories.Item(i).Name, limit, -1, -1, i);
  for (int i = 0; i < book.LetterToNumber.Count(); ++i)
    visit(TextField::LetterToNumber, book.LetterToNumber.Text(i), limit, -1, -1, i);
  for (int i = 0; i < book.NumberToLetter.Count(); ++i)
    visit(TextField::NumberToLetter, book.NumberToLetter.Text(i), limit, -1, -1, i);
  for (int s = 0; s < book.StudentCount(); ++s) {
    visit(TextField::StudentName, book.StudentName(s), limit, s, -1, -1);
    if (const Student* student = book.StudentAt(s)) {
      visit(TextField::StudentId, student->ID, limit, s, -1, -1);
      visit(TextField::StudentNotes, student->Notes, kNoLimit, s, -1, -1);
    }
  }
  for (int g = 0; g < book.GradeCount(); ++g) {
    visit(TextField::GradeName, book.GradeName(g), limit, -1, g, -1);
    if (const Grade* grade = book.GradeAt(g))
      visit(TextField::GradeNotes, grade->Notes, kNoLimit, -1, g, -1);
  }
  // The entries straight from the table: a large class has hundreds of
  // thousands, and most readers of the losses walk them all.
  const CellTable& table = TableOf(book);
  const int students = book.StudentCount();
  const int grades = book.GradeCount();
  for (int s = 0; s < students; ++s) {
    const int row = Gradebook::StudentRow(s);
    for (int g = 0; g < grades; ++g)
      visit(TextField::Entry, table.Cell(Gradebook::GradeColumn(g), row), limit, s, g, -1);
  }
  visit(TextField::Teacher, book.Teacher, limit, -1, -1, -1);
  visit(TextField::ClassName, book.ClassName, limit, -1, -1, -1);
  visit(TextField::ClassNumber, book.ClassNumber, limit, -1, -1, -1);
}

// A text that saving might change: beyond ASCII or longer than its field.
struct SavedText {
  TextField Field;
  const std::string* Text;
  size_t Limit;
  int Student;
  int Grade;
  int Item;
};

// True when the file of `book` in the single-byte `charset` would be read
// back as UTF-8: the one ambiguity of the reader's detection, when every
// text beyond ASCII happens to be valid UTF-8 in that set. The texts listed
// (`doubtful`, which holds every text beyond ASCII) decide it unless they
// all may read so; then the file's every text does.
bool ReadBackAsUtf8(const Gradebook& book, const FileCharset& charset,
                    const std::vector<SavedText>& doubtful) {
  if (charset.IsUtf8()) return false;
  ByteWriter listed(charset);
  for (const SavedText& text : doubtful)
    if (!IsAscii(*text.Text)) listed.NoteText(charset.Encode(*text.Text, text.Limit));
  if (!listed.ReadsBackAsUtf8()) return false;
  ByteWriter file(charset);
  try {
    WriteGradebook(book, file);
  } catch (const FileWriteError&) {
    return false;  // such a gradebook is refused whole
  }
  return file.ReadsBackAsUtf8();
}

// `pattern` with "%1", "%2", "%3" replaced by the arguments, in one pass so
// that an argument holding "%2" stays as it is.
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string result;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t n = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : 99;
    if (pattern[i] == '%' && n < arguments.size()) {
      result += arguments[n];
      ++i;
    } else {
      result += pattern[i];
    }
  }
  return result;
}

// A text as a message line shows it: on one line, and long ones cut after
// 60 characters with an ellipsis.
std::string Shown(const std::string& text) {
  constexpr size_t kShownCharacters = 60;
  std::string result;
  size_t characters = 0;
  for (const char c : text) {
    const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (starts && ++characters > kShownCharacters) return result + "\u2026";
    result += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
  }
  return result;
}

}  // namespace

std::vector<TextLoss> FindTextLosses(const Gradebook& book, const FileCharset& charset) {
  // ASCII within the limit is saved as it stands: most texts end here, in
  // the one walk over every text.
  std::vector<SavedText> doubtful;
  ForEachSavedText(book, [&](TextField field, const std::string& text, size_t limit, int student,
                             int grade, int item) {
    if (text.size() > limit || !IsAscii(text))
      doubtful.push_back({field, &text, limit, student, grade, item});
  });
  std::vector<TextLoss> losses;
  const bool readAsUtf8 = ReadBackAsUtf8(book, charset, doubtful);
  for (const SavedText& doubt : doubtful) {
    const std::string& text = *doubt.Text;
    const std::string bytes = charset.Encode(text, doubt.Limit);
    std::string saved = readAsUtf8 ? bytes : charset.Decode(bytes);
    if (saved == text) continue;
    const bool cut = doubt.Limit != kNoLimit && charset.Encode(text).size() > doubt.Limit;
    const size_t kept = cut ? CharacterCount(saved) : 0;
    losses.push_back(
        {doubt.Field, doubt.Student, doubt.Grade, doubt.Item, text, std::move(saved), cut, kept});
  }
  return losses;
}

std::optional<LetterClash> FindLetterClash(const Gradebook& book, const FileCharset& charset) {
  const LetterTable& letters = book.LetterToNumber;
  // Each letter as it would read after saving, to the first entry reading so.
  std::map<std::string, int> savedKeys;
  for (int i = 0; i < letters.Count(); ++i) {
    const std::string& text = letters.Text(i);
    const std::string savedText = charset.SavedForm(text, kShortStringLimit);
    const auto [at, added] = savedKeys.emplace(NormalizeKey(savedText), i);
    if (added) continue;
    const std::string& other = letters.Text(at->second);
    if (NormalizeKey(other) != NormalizeKey(text))
      return LetterClash{at->second, i, other, text, savedText};
  }
  return std::nullopt;
}

std::string DescribeTextPlace(const Gradebook& book, const TextLoss& loss,
                              const TranslateFn& translate) {
  const auto tr = [&](const char* english) {
    return translate ? translate(english) : std::string(english);
  };
  const auto number = [](int index) { return std::to_string(index + 1); };
  const auto studentName = [&] {
    const std::string& name = loss.Student >= 0 && loss.Student < book.StudentCount()
                                  ? book.StudentName(loss.Student)
                                  : "";
    return name.empty() ? Fill(tr("student %1"), {number(loss.Student)}) : name;
  };
  const auto gradeName = [&] {
    const std::string& name =
        loss.Grade >= 0 && loss.Grade < book.GradeCount() ? book.GradeName(loss.Grade) : "";
    return name.empty() ? Fill(tr("grade %1"), {number(loss.Grade)}) : name;
  };
  switch (loss.Field) {
    case TextField::Password:
      return tr("the password");
    case TextField::Teacher:
      return tr("the teacher");
    case TextField::ClassName:
      return tr("the class name");
    case TextField::ClassNumber:
      return tr("the class number");
    case TextField::CategoryName:
      return Fill(tr("the name of category %1"), {number(loss.Item)});
    case TextField::LetterToNumber:
      return Fill(tr("letter %1 of the letters-to-numbers table"), {number(loss.Item)});
    case TextField::NumberToLetter:
      return Fill(tr("letter %1 of the numbers-to-letters table"), {number(loss.Item)});
    case TextField::StudentName:
      return Fill(tr("the name of student %1"), {number(loss.Student)});
    case TextField::StudentId:
      return Fill(tr("the ID of %1"), {studentName()});
    case TextField::StudentNotes:
      return Fill(tr("the notes of %1"), {studentName()});
    case TextField::GradeName:
      return Fill(tr("the name of grade %1"), {number(loss.Grade)});
    case TextField::GradeNotes:
      return Fill(tr("the notes of %1"), {gradeName()});
    case TextField::Entry:
      return Fill(tr("the entry of %1 for %2"), {studentName(), gradeName()});
  }
  return {};
}

std::string DescribeTextLosses(const Gradebook& book, const std::vector<TextLoss>& losses,
                               size_t limit, const TranslateFn& translate) {
  const auto tr = [&](const char* english) {
    return translate ? translate(english) : std::string(english);
  };
  std::string result;
  for (size_t i = 0; i < losses.size() && i < limit; ++i) {
    const TextLoss& loss = losses[i];
    std::string line;
    if (loss.Field == TextField::Password)
      line = tr("%1 cannot be kept as typed and will change");
    else if (loss.Cut && loss.KeptCharacters == kShortStringLimit)
      line = tr("%1: \u201c%2\u201d will be cut to 255 characters");
    else if (loss.Cut)
      line =
          tr("%1: \u201c%2\u201d will be cut to %4 characters (a file keeps 255 bytes of "
             "it, and UTF-8 takes two to four bytes for a character beyond ASCII)");
    else
      line = tr("%1: \u201c%2\u201d will read \u201c%3\u201d");
    result += Fill(line, {DescribeTextPlace(book, loss, translate), Shown(loss.Text),
                          Shown(loss.Saved), std::to_string(loss.KeptCharacters)}) +
              "\n";
  }
  if (losses.size() > limit)
    result += Fill(tr("and %1 more\n"), {std::to_string(losses.size() - limit)});
  return result;
}

namespace {

// A text of a category or letter-table file, as a file of `charset` keeps it.
void CheckDataFileText(std::vector<TextLoss>& losses, const FileCharset& charset, TextField field,
                       const std::string& text, int item) {
  if (text.empty()) return;
  std::string saved = charset.SavedForm(text, kShortStringLimit);
  if (saved == text) return;
  const bool cut = charset.Encode(text).size() > kShortStringLimit;
  const size_t kept = cut ? CharacterCount(saved) : 0;
  losses.push_back({field, -1, -1, item, text, std::move(saved), cut, kept});
}

}  // namespace

std::vector<TextLoss> FindCategoryLosses(const CategoryList& categories,
                                         const FileCharset& charset) {
  std::vector<TextLoss> losses;
  for (int i = 0; i < categories.Count(); ++i)
    CheckDataFileText(losses, charset, TextField::CategoryName, categories.Item(i).Name, i);
  return losses;
}

std::vector<TextLoss> FindLetterTableLosses(const LetterTable& letterToNumber,
                                            const LetterTable& numberToLetter,
                                            const FileCharset& charset) {
  std::vector<TextLoss> losses;
  for (int i = 0; i < letterToNumber.Count(); ++i)
    CheckDataFileText(losses, charset, TextField::LetterToNumber, letterToNumber.Text(i), i);
  for (int i = 0; i < numberToLetter.Count(); ++i)
    CheckDataFileText(losses, charset, TextField::NumberToLetter, numberToLetter.Text(i), i);
  return losses;
}
