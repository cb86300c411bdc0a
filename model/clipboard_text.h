#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records.h"

class Gradebook;

// The plain-text form of a student list on the clipboard, for spreadsheets,
// mail and school systems: one line a student, fields separated by tabs.

// Every student in table order: name and ID, and with `withAverages` the
// average as the grid shows numbers (3 significant digits; empty where there
// is none). Tabs and line breaks inside a field become spaces. No heading
// line, so that the text pastes back as the same students.
std::string StudentsAsText(const Gradebook& book, bool withAverages);

// The students of a plain-text list: each line's first tab-separated field
// is a name and a second field the ID, both without leading and trailing
// blanks. Lines whose name is blank are skipped. "\r\n" and "\n" both end a
// line.
std::vector<Student> StudentsFromText(std::string_view text);
