#include "letter_table_file.h"

#include <utility>

#include "letter_table.h"
#include "records_io.h"

std::string SaveLetterTables(const LetterTable& letterToNumber, const LetterTable& numberToLetter) {
  ByteWriter writer;
  WriteToStream(writer, letterToNumber);
  WriteToStream(writer, numberToLetter);
  return writer.TakeBytes();
}

void LoadLetterTables(std::string_view data, LetterTable& letterToNumber,
                      LetterTable& numberToLetter) {
  ByteReader reader(data);
  LetterTable letters, thresholds;
  ReadFromStream(reader, letters);
  ReadFromStream(reader, thresholds);
  letterToNumber = std::move(letters);
  numberToLetter = std::move(thresholds);
}
