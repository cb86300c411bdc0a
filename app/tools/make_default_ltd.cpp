// Build step: writes the letter-table file "default.ltd" that ships beside
// the program. Usage: make_default_ltd OUTPUT
#include <cstdio>
#include <exception>

#include "default_letter_tables.h"
#include "file_io.h"
#include "letter_table.h"
#include "letter_table_file.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  LetterTable letterToNumber;
  LetterTable numberToLetter;
  FillShippedLetterTables(letterToNumber, numberToLetter);
  try {
    SaveFileAtomically(argv[1], SaveLetterTables(letterToNumber, numberToLetter));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
