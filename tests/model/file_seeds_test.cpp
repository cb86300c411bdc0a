// The fuzz targets start from files that this writer makes. The committed
// seeds double as a check that the format has not changed by accident: each
// must still be what the writer makes, and must still load. Set
// QM_WRITE_FUZZ_SEEDS=1 to write them afresh after an intended change.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "averages.h"
#include "category_file.h"
#include "clipboard_students.h"
#include "file_fixtures.h"
#include "file_io.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "letter_table_file.h"

namespace {

// The fixture folder, tests/data.
const std::string kSeeds = QM_TEST_DATA "/";

// One committed seed. make gives the bytes the writer produces now, and load must accept those
// bytes.
struct Seed {
  std::string path;  // below tests/data
  std::function<std::string()> make;
  std::function<void(const std::string&)> load;  // throws when it cannot
};

// Averages are refreshed before writing, so the seed comes from a book whose averages are current.
std::string RichGradebook(bool editNames) {
  Gradebook book;
  fixtures::MakeRichGradebook(book, editNames);
  RefreshAverages(book);
  return WriteGradebook(book);
}

// The callback accepts any password, so the passworded version 1 seed loads too. A false result
// becomes an exception to fit Seed::load.
void LoadBook(const std::string& data) {
  Gradebook book;
  if (!TryReadGradebook(book, data, [](const std::string&) { return true; }))
    throw std::runtime_error("not loaded");
}

// The category and letter seeds count as loaded when their loaders return without throwing.
std::vector<Seed> Seeds() {
  const auto categories = [](const std::string& data) {
    CategoryList list;
    LoadCategoryFile(data, list);
  };
  const auto letters = [](const std::string& data) {
    LetterTable a, b;
    LoadLetterTables(data, a, b);
  };
  return {
      {"gradebook/empty.gbd",
       [] {
         Gradebook book;
         return WriteGradebook(book);
       },
       LoadBook},
      {"gradebook/rich_edit_names.gbd", [] { return RichGradebook(true); }, LoadBook},
      {"gradebook/rich_move_names.gbd", [] { return RichGradebook(false); }, LoadBook},
      {"gradebook/version1_move_names.gbd", [] { return fixtures::Version1File{}.Bytes(); },
       LoadBook},
      {"gradebook/version1_edit_names.gbd",
       [] {
         // A version 1 file in Edit Names mode with a password, a letter entry, and a blank last
         // column and row.
         fixtures::Version1File file;
         file.Password = "old";
         file.NamesFixed = false;
         file.ColCount = 5;
         file.Rows = {{"", "Name", "Test 1", "Quiz 1", ""},
                      {"82", "Ann", "45", "A", ""},
                      {"", "", "", "", ""}};
         return file.Bytes();
       },
       LoadBook},
      {"category_file/two.gca",
       [] {
         // The category, letter-table and clipboard seeds all come from the same rich fixture
         // book.
         Gradebook book;
         fixtures::MakeRichGradebook(book, true);
         return SaveCategoryFile(book.Categories);
       },
       categories},
      {"letter_table_file/default.ltd",
       [] {
         Gradebook book;
         fixtures::MakeRichGradebook(book, true);
         return SaveLetterTables(book.LetterToNumber, book.NumberToLetter);
       },
       letters},
      {"clipboard_students/three.bin",
       [] {
         Gradebook book;
         fixtures::MakeRichGradebook(book, true);
         RefreshAverages(book);
         return WriteStudentBlock(book);
       },
       [](const std::string& data) {
         // A student block that is cut short counts as a load failure.
         if (ReadStudentBlock(data).CutShort) throw FileReadError();
       }},
  };
}

// Any value of QM_WRITE_FUZZ_SEEDS, even "0", makes the test rewrite each seed before comparing
// it. The comparison then passes by construction and only the load check still tests anything.
TEST(FuzzSeeds, AreWhatTheWriterMakesAndLoad) {
  const bool write = std::getenv("QM_WRITE_FUZZ_SEEDS") != nullptr;
  for (const Seed& seed : Seeds()) {
    const std::string path = kSeeds + seed.path;
    const std::string made = seed.make();
    if (write) SaveFileAtomically(path, made);
    std::string committed;
    // ASSERT ends the whole test at the first unreadable seed, so the seeds after it go unchecked.
    ASSERT_NO_THROW(committed = ReadFileBytes(path)) << seed.path;
    EXPECT_EQ(committed, made) << seed.path << " no longer matches the writer";
    EXPECT_NO_THROW(seed.load(committed)) << seed.path;
  }
}

}  // namespace
