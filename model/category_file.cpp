/*
 * Saves a category list as file bytes through a ByteWriter in the chosen character set, and loads
 * one back through ReadDetecting.
 */
#include "category_file.h"

#include "gradebook.h"
#include "records_io.h"

std::string SaveCategoryFile(const CategoryList& categories, FileCharset charset) {
  ByteWriter writer(charset);
  WriteToStream(writer, categories);
  return writer.TakeBytes();
}

FileCharset LoadCategoryFile(std::string_view data, CategoryList& categories, FileCharset charset) {
  // Reading goes into a scratch list, so if ReadDetecting throws, `categories` is never cleared.
  CategoryList read;
  const FileCharset readIn =
      ReadDetecting(data, charset, [&](ByteReader& reader) { ReadFromStream(reader, read); });
  categories.Clear();
  for (int i = 0; i < read.Count(); ++i) categories.Add(std::move(read.Item(i)));
  return readIn;
}
