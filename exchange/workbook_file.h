#pragma once

#include <string>

#include "grade_export.h"

// The table as a spreadsheet workbook (.xlsx, through libxlsxwriter): one
// sheet named `sheetName`; numbers stored as numbers and every other text as
// text (never read as a formula); the first `headerRows` rows in bold and
// frozen with the names column. Returns the file's bytes, so that the caller
// saves them as it saves everything (whole or not at all). Throws
// FileWriteError when the library fails.
std::string WriteWorkbook(const ExportTable& table, int headerRows, const std::string& sheetName);
