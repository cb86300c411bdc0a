#pragma once

#include <string>
#include <string_view>

// A text from a file as one field of a line the tool prints, to a terminal or
// a pipe alike: tabs and line breaks become blanks, so the line keeps its
// fields; every other control character is shown as its code ("\x1b" for
// ESC, "\x00" for NUL, "\u009b" for the C1 controls), so a file cannot move
// the cursor, rub out, hide a line or change the terminal's settings.
std::string PrintableField(std::string_view text);
// The same, appended to `out` (a line built field by field).
void AppendPrintableField(std::string& out, std::string_view text);

// Each line of `text` made printable, the line breaks kept.
std::string PrintableLines(std::string_view text);
