#pragma once

#include <string>
#include <string_view>

class CategoryList;

// The category file ("gca"): one category list block and nothing else.
std::string SaveCategoryFile(const CategoryList& categories);
// Replaces the categories only when the whole block was read; throws
// FileReadError, leaving `categories` as it was, otherwise.
void LoadCategoryFile(std::string_view data, CategoryList& categories);
