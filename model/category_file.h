#pragma once

#include <string>
#include <string_view>

#include "text_encoding.h"

class CategoryList;

// The category file ("gca"): one category list block and nothing else; its
// texts in `charset`.
std::string SaveCategoryFile(const CategoryList& categories, FileCharset charset = {});
// Replaces the categories only when the whole block was read; throws
// FileReadError, leaving `categories` as it was, otherwise. Texts that are
// all UTF-8 are read so, any others in `charset`; returns the set read in.
FileCharset LoadCategoryFile(std::string_view data, CategoryList& categories,
                             FileCharset charset = {});
