#pragma once

class LetterTable;

// The letter tables that ship with the program as "default.ltd": the table the
// manual describes. Used by the build to write the shipped file and by the
// window when no default file can be found at all.
void FillShippedLetterTables(LetterTable& letterToNumber, LetterTable& numberToLetter);
