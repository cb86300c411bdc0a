#pragma once

#include <iosfwd>

#include "cli.h"

class FileCharset;
class Gradebook;

extern const char* const kCheckCommandHelp;

// Prints the check's problems, one a line ("Error" or "Warning", a tab, the
// message), then its four counters. Success when there is no Error. The
// gradebook was read in `charset`, the set it will be written in.
ExitStatus RunCheckCommand(const Gradebook& book, const FileCharset& charset, std::ostream& out);
