#pragma once

#include <string>
#include <string_view>

class TCategoryList;

// The category file ("gca"): one category list block and nothing else.
std::string SaveCategoryFile(const TCategoryList& categories);
// Replaces the categories only when the whole block was read; throws
// TFileReadError, leaving `categories` as it was, otherwise.
void LoadCategoryFile(std::string_view data, TCategoryList& categories);
