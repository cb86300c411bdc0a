#pragma once

#include <QString>

class LetterTable;

// The user's default letter tables: read at start from the per-user data
// folder, else from the shipped data folder, else from the program's folder,
// else the tables built into the program; written at exit to the per-user
// data folder.
QString DefaultLetterTablesName();
QString UserDataFolder();
void ReadDefaultLetterTables(LetterTable& letterToNumber, LetterTable& numberToLetter);
bool WriteDefaultLetterTables(const LetterTable& letterToNumber, const LetterTable& numberToLetter,
                              QString* error = nullptr);
