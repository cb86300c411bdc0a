#include "letter_table_file.h"

#include <utility>

#include "letter_tables.h"
#include "records_io.h"

std::string SaveLetterTables(const TRealList& letterToNumber, const TRealList& numberToLetter) {
  TByteWriter writer;
  WriteToStream(writer, letterToNumber);
  WriteToStream(writer, numberToLetter);
  return writer.TakeBytes();
}

void LoadLetterTables(std::string_view data, TRealList& letterToNumber, TRealList& numberToLetter) {
  TByteReader reader(data);
  TRealList letters, thresholds;
  ReadFromStream(reader, letters);
  ReadFromStream(reader, thresholds);
  letterToNumber = std::move(letters);
  numberToLetter = std::move(thresholds);
}
