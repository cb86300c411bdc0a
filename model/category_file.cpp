#include "category_file.h"

#include "gradebook.h"
#include "records_io.h"

std::string SaveCategoryFile(const CategoryList& categories, FileCharset charset) {
  ByteWriter writer(charset);
  WriteToStream(writer, categories);
  return writer.TakeBytes();
}

void LoadCategoryFile(std::string_view data, CategoryList& categories, FileCharset charset) {
  ByteReader reader(data, charset);
  CategoryList read;
  ReadFromStream(reader, read);
  categories.Clear();
  for (int i = 0; i < read.Count(); ++i) categories.Add(std::move(read.Item(i)));
}
