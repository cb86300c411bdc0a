#pragma once

#include "byte_stream.h"

class Gradebook;

// Reads the rest of a version "1.0" file (everything after the password and
// version fields) and rebuilds `book` from it: description, flags, categories,
// both letter tables, the table, and a record for every grade and student.
// `book` should be a fresh gradebook (TryReadGradebook passes one and takes it
// over only on success); its Settings give the new records their defaults.
// Sets EditNamesMode without calling SetNamesMode. Throws FileReadError when
// the data ends early or declares a table it cannot hold.
void ImportVersion1(ByteReader& reader, Gradebook& book);
