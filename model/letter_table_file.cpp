/*
 * Stores the two letter tables one after the other with WriteToStream and reads them back in the
 * same order with ReadFromStream, with the reading run through ReadDetecting.
 */
#include "letter_table_file.h"

#include <utility>

#include "letter_table.h"
#include "records_io.h"

std::string SaveLetterTables(const LetterTable& letterToNumber, const LetterTable& numberToLetter,
                             FileCharset charset) {
  ByteWriter writer(charset);
  WriteToStream(writer, letterToNumber);
  WriteToStream(writer, numberToLetter);
  return writer.TakeBytes();
}

FileCharset LoadLetterTables(std::string_view data, LetterTable& letterToNumber,
                             LetterTable& numberToLetter, FileCharset charset) {
  // The reads go into locals and are moved in only after ReadDetecting returns, so an exception
  // thrown part way leaves both targets as they were.
  LetterTable letters, thresholds;
  const FileCharset readIn = ReadDetecting(data, charset, [&](ByteReader& reader) {
    ReadFromStream(reader, letters);
    ReadFromStream(reader, thresholds);
  });
  letterToNumber = std::move(letters);
  numberToLetter = std::move(thresholds);
  return readIn;
}
