#include "category_file.h"

#include "gradebook.h"
#include "records_io.h"

std::string SaveCategoryFile(const CategoryList& categories) {
  ByteWriter writer;
  WriteToStream(writer, categories);
  return writer.TakeBytes();
}

void LoadCategoryFile(std::string_view data, CategoryList& categories) {
  ByteReader reader(data);
  CategoryList read;
  ReadFromStream(reader, read);
  categories.Clear();
  for (int i = 0; i < read.Count(); ++i) categories.Add(std::move(read.Item(i)));
}
