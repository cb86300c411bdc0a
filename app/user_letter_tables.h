#pragma once

#include <QString>

#include "text_encoding.h"

class LetterTable;

// The user's default letter tables: read at start from the per-user data
// folder, else from the shipped data folder, else from the program's folder,
// else the tables built into the program; written at exit to the per-user
// data folder. Their texts are in `charset`, the file character set.
QString DefaultLetterTablesName();
QString UserDataFolder();
void ReadDefaultLetterTables(LetterTable& letterToNumber, LetterTable& numberToLetter,
                             FileCharset charset = {});
bool WriteDefaultLetterTables(const LetterTable& letterToNumber, const LetterTable& numberToLetter,
                              FileCharset charset = {}, QString* error = nullptr);
