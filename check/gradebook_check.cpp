/*
 * Checks a gradebook and lists what is wrong or doubtful, each problem with the place where it is
 * mended. CheckGradebook runs one Checker whose Run calls the checks in a fixed order, all
 * appending to a single CheckReport. CheckEntries must come before CheckAverages, which reads the
 * per-student flags it leaves. A problem keeps its English format and raw arguments, but its place
 * text is built at once from translated words; translations and grade and student phrases are
 * cached in mutable members. FormatProblem and FillTexts share one placeholder filler.
 */
#include "gradebook_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "averages.h"
#include "entries.h"
#include "grade_entries.h"
#include "gradebook.h"
#include "typed_values.h"

namespace {

// Why the averages cannot use an entry that reads as a number or a letter,
// or nullptr when they can. The averages read an entry as a percentage of
// its grade's points, curve included: a number cannot be scaled under a
// grade of 0 points, and a percentage too large for a double cannot be
// averaged. Either way the average beside it shows "*".
const char* WhyNotAveraged(const Grade& grade, EntryKind kind, double value) {
  // Only a grade with nonzero points can turn a number into a percentage or spread a curve over
  // it.
  const bool scalable = grade.Points != 0;
  double percent = value;
  if (kind == EntryKind::Number) {
    if (!scalable) return "Entry of \"%s\" for %s & %s is a number, but the grade has 0 points";
    // For example 8 under a grade of 10 points is 80 percent; a letter or percentage keeps its
    // value.
    percent = value * 100 / grade.Points;
  }
  // A curve of 2 under 10 points adds 20, so 8 reads as 100; without points the curve is left out.
  if (grade.Curve && scalable) percent += grade.CurveAmount * 100 / grade.Points;
  // isfinite catches both infinity and NaN: an entry of 1e308 becomes 1e310 once multiplied by
  // 100, which overflows to infinity.
  if (!std::isfinite(percent)) return "Entry of \"%s\" for %s & %s is too large to be averaged";
  return nullptr;
}

// A bound of a range in full ("1000", where FormatNumber gives "1E3").
std::string RangeText(double bound) {
  char text[32];
  // %g keeps six significant digits: 1000 prints as "1000", 0.5 as "0.5".
  std::snprintf(text, sizeof text, "%g", bound);
  return text;
}

// `format` with its "%s" and "%d" filled in order by `append(text, k)`, which
// adds argument k of `count`; `room` is about what the arguments take. A
// placeholder without an argument stays as it is.
template <typename Append>
std::string FillPlaceholders(std::string_view format, size_t count, size_t room, Append&& append) {
  std::string text;
  text.reserve(format.size() + room);
  size_t copied = 0;  // the format is copied up to here
  // next counts the arguments used; the loop stops once all count are used, and any later
  // placeholders are copied as text.
  size_t next = 0;
  for (size_t i = format.find('%'); i != std::string_view::npos && next < count;
       i = format.find('%', i + 1)) {
    // A '%' at the end, or before any other letter, is not a placeholder and stays in the copied
    // text, as in "100%".
    if (i + 1 >= format.size() || (format[i + 1] != 's' && format[i + 1] != 'd')) continue;
    text.append(format.substr(copied, i - copied));
    append(text, next++);
    // Skips both characters of the placeholder: in "a %s b" with the '%' at 2, copying resumes at
    // 4, and the next search starts after the 's'.
    copied = ++i + 1;
  }
  // The tail after the last filled placeholder, unfilled placeholders included.
  text.append(format.substr(copied));
  return text;
}

// `format` with its placeholders filled by `texts`, as FormatProblem fills
// them, without building its list of arguments: every problem has a place.
std::string FillTexts(std::string_view format, std::initializer_list<std::string_view> texts) {
  size_t room = 0;
  for (const std::string_view text : texts) room += text.size();
  return FillPlaceholders(format, texts.size(), room,
                          [&](std::string& text, size_t k) { text.append(texts.begin()[k]); });
}

class Checker {
 public:
  Checker(const Gradebook& book, const FileCharset& charset, const TranslateFn& translate)
      : book_(book), charset_(charset), translate_(translate) {}

  // Entries are read only when there are both grades and students; otherwise entryError_ stays
  // empty and CheckAverages blames no entry. Categories are checked only when there are some.
  CheckReport Run() {
    CheckGrades();
    CheckStudents();
    if (book_.GradeCount() > 0 && book_.StudentCount() > 0) CheckEntries();
    CheckAverages();
    if (!book_.Categories.Empty()) CheckCategories();
    CheckLetterTables();
    CheckTexts();
    // The report is moved out, so one Checker yields one report.
    return std::move(report_);
  }

 private:
  // Every problem counts once, as an error or as a warning.
  void Add(Severity level, ProblemLocation location, const char* format,
           std::vector<ProblemArgument> arguments = {}) {
    (level == Severity::Error ? report_.ErrorCount : report_.WarningCount) += 1;
    // Format stays English for the window to translate, but the place text is built now with
    // translated words.
    report_.Problems.push_back(
        {level, location, format, std::move(arguments), DescribePlace(location)});
  }

  // The words of `english` translated, asked for once a text: a large class
  // may hold thousands of problems in the same words.
  const std::string& Tr(const char* english) const {
    // Keyed by the text's address, so the same literal passed again finds its translation; equal
    // texts at different addresses are looked up separately.
    const auto [at, fresh] = translated_.try_emplace(english);
    if (fresh) at->second = translate_ ? translate_(english) : std::string(english);
    return at->second;
  }

  // The nearest name before grade or student `index` that is not blank, or
  // nullptr: what places one without a name for the teacher.
  const std::string* NameBefore(Axis axis, int index) const {
    // Walks backwards from the one before index, so index 0 never has a name before it.
    for (int i = index - 1; i >= 0; --i) {
      const std::string& name = axis == Axis::Grades ? book_.GradeName(i) : book_.StudentName(i);
      if (!IsBlank(name)) return &name;
    }
    return nullptr;
  }

  // 'grade "Quiz 3"', or for a grade without a name where it stands: its
  // column of the grid and the grade before it with a name. Made once a
  // grade (and a student): every problem of its entries names it twice.
  const std::string& GradePhrase(int grade) const {
    return Phrase(gradePhrases_, grade, &Checker::MakeGradePhrase);
  }

  const std::string& StudentPhrase(int student) const {
    return Phrase(studentPhrases_, student, &Checker::MakeStudentPhrase);
  }

  using PhraseMaker = std::string (Checker::*)(int) const;
  const std::string& Phrase(std::vector<std::optional<std::string>>& made, int index,
                            PhraseMaker make) const {
    // A negative index is made afresh into unkept_ each time, so the reference holds only until
    // the next such call.
    if (index < 0) {  // no grade or student: not kept
      unkept_ = (this->*make)(index);
      return unkept_;
    }
    // The cache grows on demand to index + 1, and entries not asked for stay empty. A reference
    // returned earlier from the same vector does not survive this growth.
    if (index >= static_cast<int>(made.size())) made.resize(static_cast<size_t>(index) + 1);
    std::optional<std::string>& phrase = made[static_cast<size_t>(index)];
    if (!phrase) phrase = (this->*make)(index);
    return *phrase;
  }

  std::string MakeGradePhrase(int grade) const {
    const std::string& name = book_.GradeName(grade);
    if (!IsBlank(name)) return FormatProblem(Tr("grade \"%s\""), {name});
    // Without a name the grade is placed by its grid column, and also by the nearest named grade
    // before it when there is one.
    const int column = Gradebook::GradeColumn(grade);
    if (const std::string* before = NameBefore(Axis::Grades, grade))
      return FormatProblem(Tr("the grade in column %d after \"%s\""), {column, *before});
    return FormatProblem(Tr("the grade in column %d"), {column});
  }

  std::string MakeStudentPhrase(int student) const {
    const std::string& name = book_.StudentName(student);
    if (!IsBlank(name)) return FormatProblem(Tr("student \"%s\""), {name});
    // Students follow the same rule as grades, placed by their grid row.
    const int row = Gradebook::StudentRow(student);
    if (const std::string* before = NameBefore(Axis::Students, student))
      return FormatProblem(Tr("the student in row %d after \"%s\""), {row, *before});
    return FormatProblem(Tr("the student in row %d"), {row});
  }

  // Where Find goes for a problem at `at`, as the main window goes there.
  std::string DescribePlace(const ProblemLocation& at) const {
    switch (at.Kind) {
      case ProblemKind::EntryCell:
        return FillTexts(Tr("the entry of %s for %s"),
                         {StudentPhrase(at.SubTarget), GradePhrase(at.Target)});
      case ProblemKind::Grade:
        return FillTexts(Tr("Grade Properties of %s"), {GradePhrase(at.Target)});
      case ProblemKind::Student:
        return FillTexts(
            Tr(at.SubTarget == kStudentNameField ? "Student Properties of %s, at the name"
                                                 : "Student Properties of %s"),
            {StudentPhrase(at.Target)});
      case ProblemKind::CategoryCell: {
        static const char* const kColumns[] = {"the name", "the percentage",
                                               "the drop-the-lowest setting"};
        // Clamping keeps the lookup inside the three columns: kCategoryDropColumn, 2, reads "the
        // drop-the-lowest setting", and any larger value reads the same.
        const int column = std::clamp(at.SubTarget, 0, 2);
        // Rows are shown counted from 1, so Target 0 reads as row 1.
        return FormatProblem(Tr("the Categories page, %s of row %d"),
                             {Tr(kColumns[column]), at.Target + 1});
      }
      case ProblemKind::Category:
        // A problem of a whole category has no place to go.
        return Tr("nowhere");
      case ProblemKind::Description: {
        static const char* const kFields[] = {"the teacher", "the class name", "the class number"};
        // Target picks the teacher, class name or class number, clamped in the same way.
        return FormatProblem(Tr("the Description page, %s"),
                             {Tr(kFields[std::clamp(at.Target, 0, 2)])});
      }
      case ProblemKind::Letters:
        // SubTarget 0 is the Letters to Numbers table; any other value means Numbers to Letters.
        return FormatProblem(
            Tr(at.SubTarget == 0 ? "the Letters page, row %d of Letters to Numbers"
                                 : "the Letters page, row %d of Numbers to Letters"),
            {at.Target + 1});
      case ProblemKind::Password:
        return Tr("the Password dialog");
    }
    // Reached only for a kind outside the enum; the place is then empty.
    return {};
  }

  void CheckGrades() {
    for (int grade = 0; grade < book_.GradeCount(); ++grade) {
      const std::string& name = book_.GradeName(grade);
      const ProblemLocation location{ProblemKind::Grade, grade, 0};
      if (IsBlank(name)) {
        const int column = Gradebook::GradeColumn(grade);
        // The warning names the nearest named grade before the blank one when there is one.
        if (const std::string* before = NameBefore(Axis::Grades, grade))
          Add(Severity::Warning, location, "The grade in column %d after \"%s\" has no name",
              {column, *before});
        else
          Add(Severity::Warning, location, "The grade in column %d has no name", {column});
      }
      const Grade* g = book_.GradeAt(grade);
      // Extra credit grades may weigh nothing, and a grade that GradeAt does not give is skipped.
      // The words depend on whether points serve as weights.
      if (g && !g->ExtraCredit && book_.EffectiveWeight(*g) == 0)
        Add(Severity::Warning, location,
            book_.PointsAreWeights ? "Points for %s is zero or blank"
                                   : "Weight for %s is zero or blank",
            {GradePhrase(grade)});
    }
  }

  void CheckStudents() {
    for (int student = 0; student < book_.StudentCount(); ++student) {
      // Only blank names are reported; the location puts the cursor on the name field.
      if (!IsBlank(book_.StudentName(student))) continue;
      const ProblemLocation location{ProblemKind::Student, student, kStudentNameField};
      const int row = Gradebook::StudentRow(student);
      if (const std::string* before = NameBefore(Axis::Students, student))
        Add(Severity::Warning, location, "The student in row %d after \"%s\" has no name",
            {row, *before});
      else
        Add(Severity::Warning, location, "The student in row %d has no name", {row});
    }
  }

  void CheckEntries() {
    const int students = book_.StudentCount();
    const int grades = book_.GradeCount();
    // One flag per student, cleared at each run and set when one of that student's entries is
    // reported.
    entryError_.assign(static_cast<size_t>(students), false);
    std::vector<EntryReading> readings;
    for (int grade = 0; grade < grades; ++grade) {
      const Grade* g = book_.GradeAt(grade);
      // readings is filled for this grade and indexed by student, so it must hold one reading for
      // each.
      ReadGradeEntries(book_, grade, readings);
      // Every cell counts, blank or not: 3 grades by 20 students give 60.
      report_.EntryCount += students;
      int blanks = 0;
      for (int student = 0; student < students; ++student) {
        const EntryReading& reading = readings[static_cast<size_t>(student)];
        if (reading.Kind == EntryKind::Blank) {
          ++blanks;
          continue;
        }
        // An invalid entry is always an error. A number or letter is an error only when the grade
        // exists and WhyNotAveraged gives a reason.
        const char* why = reading.Kind == EntryKind::Invalid
                              ? "Entry of \"%s\" for %s & %s is invalid"
                              : (g ? WhyNotAveraged(*g, reading.Kind, reading.Value) : nullptr);
        if (!why) continue;
        // Marks the student so that CheckAverages does not report the same "*" again.
        entryError_[static_cast<size_t>(student)] = true;
        // Made in place: a list in braces would copy each text twice.
        std::vector<ProblemArgument> arguments;
        arguments.reserve(3);
        // The three texts in the order of the messages' placeholders: the entry, then the grade,
        // then the student.
        for (const std::string* text :
             {&book_.EntryText(student, grade), &GradePhrase(grade), &StudentPhrase(student)})
          arguments.emplace_back(*text);
        Add(Severity::Error, {ProblemKind::EntryCell, grade, student}, why, std::move(arguments));
      }
      report_.BlankCount += blanks;
    }
  }

  // An average marked "*" with no entry to blame: valid entries whose
  // weighted sums leave the range of a double.
  void CheckAverages() {
    for (int student = 0; student < book_.StudentCount(); ++student) {
      // The size check covers the case where CheckEntries did not run and the flags are empty.
      const bool blamed = static_cast<size_t>(student) < entryError_.size() &&
                          entryError_[static_cast<size_t>(student)];
      const std::string& average = book_.StudentAverageText(student);
      // An average text starting with '*' is one that could not be computed.
      if (!blamed && !average.empty() && average.front() == '*')
        Add(Severity::Error, {ProblemKind::Student, student, 0},
            "The average of %s is too large to be computed", {StudentPhrase(student)});
    }
  }

  void CheckCategories() {
    const ShareResult shares = ComputeShares(book_);
    const CategoryList& categories = book_.Categories;
    // The total is reported once, at the percentage cell of the first row.
    if (shares.TotalPercent != 100)
      Add(Severity::Warning, {ProblemKind::CategoryCell, 0, kCategoryPercentColumn},
          "Percent of grade entries do not total 100");
    for (int i = 0; i < categories.Count(); ++i) {
      const Category& category = categories.Item(i);
      // at throws std::out_of_range if the shares list is shorter than the categories.
      const CategoryShare& share = shares.Categories.at(static_cast<size_t>(i));
      // A blank name is not compared for duplicates. A duplicate is reported at the later row and
      // names the first earlier one: with rows 2, 5 and 7 alike, rows 5 and 7 both cite row 2.
      if (IsBlank(category.Name))
        Add(Severity::Warning, {ProblemKind::CategoryCell, i, kCategoryNameColumn},
            "Category in row %d is blank", {i + 1});
      else if (const int earlier = EarlierCategoryOfName(i); earlier >= 0)
        Add(Severity::Warning, {ProblemKind::CategoryCell, i, kCategoryNameColumn},
            "Categories in rows %d and %d are both named \"%s\"",
            {earlier + 1, i + 1, category.Name});
      if (category.Percent == 0)
        Add(Severity::Warning, {ProblemKind::CategoryCell, i, kCategoryPercentColumn},
            "Percent of grade for category \"%s\" is zero", {category.Name});
      if (share.Count == 0)
        Add(Severity::Warning, {ProblemKind::Category, i, 0},
            "Category \"%s\" has no grades assigned", {category.Name});
      // Dropping the lowest needs two grades; with two or more, unequal weights get their own
      // warning below.
      if (category.DropLowest && share.Count < 2)
        Add(Severity::Warning, {ProblemKind::CategoryCell, i, kCategoryDropColumn},
            "Category \"%s\" needs at least two grades assigned to drop the lowest",
            {category.Name});
      if (category.DropLowest && share.Count >= 2 && share.UnequalWeights)
        Add(Severity::Warning, {ProblemKind::Category, i, 0},
            "Weights are not equal dropping this lowest in category \"%s\"", {category.Name});
    }
  }

  // The category before `index` whose name reads the same, or -1.
  int EarlierCategoryOfName(int index) const {
    const CategoryList& categories = book_.Categories;
    // Names are compared after NormalizeKey, not as typed; each row is compared with every row
    // before it.
    const std::string key = NormalizeKey(categories.Item(index).Name);
    for (int i = 0; i < index; ++i)
      if (NormalizeKey(categories.Item(i).Name) == key) return i;
    return -1;
  }

  // What the letters page refuses, where a file or a category file brought
  // it in: numbers no average can be, and entries only one of which counts.
  void CheckLetterTables() {
    const std::string lowest = RangeText(kPercentRange.Lowest);
    const std::string highest = RangeText(kPercentRange.Highest);
    // The first pass is Letters to Numbers with SubTarget 0, the second Numbers to Letters with 1,
    // matching the Letters location.
    for (const bool numbersFirst : {false, true}) {
      const LetterTable& table = numbersFirst ? book_.NumberToLetter : book_.LetterToNumber;
      const int subTarget = numbersFirst ? 1 : 0;
      for (int i = 0; i < table.Count(); ++i) {
        const double value = table.ValueAt(i);
        // The range is inclusive at both ends.
        if (value >= kPercentRange.Lowest && value <= kPercentRange.Highest) continue;
        // Each message takes its texts in its own order: Numbers to Letters names the value before
        // the letter.
        Add(Severity::Warning, {ProblemKind::Letters, i, subTarget},
            numbersFirst ? "The number %s of letter \"%s\" in Numbers to Letters is outside "
                           "the range %s to %s"
                         : "Letter \"%s\" in Letters to Numbers stands for %s, outside the range "
                           "%s to %s",
            numbersFirst
                ? std::vector<ProblemArgument>{table.ValueText(i), table.Text(i), lowest, highest}
                : std::vector<ProblemArgument>{table.Text(i), table.ValueText(i), lowest, highest});
      }
      // Each pair names an earlier and a later entry; the warning is placed at the later one.
      for (const auto& [earlier, later] : EntriesReadingTheSame(table, numbersFirst)) {
        if (numbersFirst)
          Add(Severity::Warning, {ProblemKind::Letters, later, subTarget},
              "Letters \"%s\" and \"%s\" in Numbers to Letters start at the same number %s; "
              "only one of them is given",
              {table.Text(earlier), table.Text(later), table.ValueText(later)});
        else
          Add(Severity::Warning, {ProblemKind::Letters, later, subTarget},
              "Letters \"%s\" and \"%s\" in Letters to Numbers read as the same letter; only "
              "one of them counts",
              {table.Text(earlier), table.Text(later)});
      }
    }
  }

  // Every text that would read differently once saved, where it is mended.
  void CheckTexts() {
    // Each text loss found for this character set becomes one warning.
    for (const TextLoss& loss : FindTextLosses(book_, charset_)) {
      const ProblemLocation location = TextLocation(loss);
      if (loss.Field == TextField::Password) {
        // The password's text is not put into the message.
        Add(Severity::Warning, location,
            "The password cannot be kept in the file's character set and will change");
      } else if (loss.Cut) {
        // A text too long for its field is reported as cut, not as changed characters.
        Add(Severity::Warning, location,
            "The file keeps only 255 characters of %s: \"%s\" will be cut",
            {DescribeTextPlace(book_, loss, translate_), loss.Text});
      } else {
        Add(Severity::Warning, location,
            "The file's character set cannot keep %s: \"%s\" will read \"%s\"",
            {DescribeTextPlace(book_, loss, translate_), loss.Text, loss.Saved});
      }
    }
  }

  // Maps each text field to where it is mended; student ID and notes both open the student's
  // properties with the cursor at field 0.
  static ProblemLocation TextLocation(const TextLoss& loss) {
    switch (loss.Field) {
      case TextField::Password:
        return {ProblemKind::Password, 0, 0};
      case TextField::Teacher:
        return {ProblemKind::Description, 0, 0};
      case TextField::ClassName:
        return {ProblemKind::Description, 1, 0};
      case TextField::ClassNumber:
        return {ProblemKind::Description, 2, 0};
      case TextField::CategoryName:
        return {ProblemKind::CategoryCell, loss.Item, kCategoryNameColumn};
      case TextField::LetterToNumber:
        return {ProblemKind::Letters, loss.Item, 0};
      case TextField::NumberToLetter:
        return {ProblemKind::Letters, loss.Item, 1};
      case TextField::StudentName:
        return {ProblemKind::Student, loss.Student, kStudentNameField};
      case TextField::StudentId:
      case TextField::StudentNotes:
        return {ProblemKind::Student, loss.Student, 0};
      case TextField::GradeName:
      case TextField::GradeNotes:
        return {ProblemKind::Grade, loss.Grade, 0};
      case TextField::Entry:
        return {ProblemKind::EntryCell, loss.Grade, loss.Student};
    }
    // Outside the enum the location is the default one: the whole category 0.
    return {};
  }

  const Gradebook& book_;
  const FileCharset& charset_;
  const TranslateFn& translate_;
  CheckReport report_;
  std::vector<bool> entryError_;  // per student: an entry already explains its "*"
  // Translations, keyed by the English text's address.
  mutable std::unordered_map<const char*, std::string> translated_;
  // Phrases already made, indexed by grade and by student and filled only as asked for.
  mutable std::vector<std::optional<std::string>> gradePhrases_;
  mutable std::vector<std::optional<std::string>> studentPhrases_;
  // The phrase for a negative index, remade each time it is asked for.
  mutable std::string unkept_;
};

}  // namespace

// Grades are reached through their grid column. Each index below 0, or at or past the category
// slots, is set to 0: with 4 slots, both 7 and -1 become 0.
int RepairCategoryIndices(Gradebook& book) {
  const int slots = book.Categories.CategorySlots();
  int moved = 0;
  for (int grade = 0; grade < book.GradeCount(); ++grade) {
    Grade* g = book.GradeOf(Gradebook::GradeColumn(grade));
    if (g && (g->CategoryIndex < 0 || g->CategoryIndex >= slots)) {
      g->CategoryIndex = 0;
      ++moved;
    }
  }
  return moved;
}

CheckReport CheckGradebook(const Gradebook& book, const FileCharset& charset,
                           const TranslateFn& translate) {
  return Checker(book, charset, translate).Run();
}

std::string FormatProblem(const std::string& format,
                          const std::vector<ProblemArgument>& arguments) {
  size_t room = 0;
  // Room for each argument: a text's length, or 11 characters for a number, the length of
  // "-2147483648".
  for (const ProblemArgument& argument : arguments)
    room +=
        std::holds_alternative<std::string>(argument) ? std::get<std::string>(argument).size() : 11;
  return FillPlaceholders(format, arguments.size(), room, [&](std::string& text, size_t k) {
    const ProblemArgument& argument = arguments[k];
    // Texts go in as they are; numbers are written in decimal.
    if (const auto* s = std::get_if<std::string>(&argument))
      text += *s;
    else
      text += std::to_string(std::get<int>(argument));
  });
}
