#pragma once

#include <iosfwd>

#include "cli.h"

class Gradebook;

extern const char* const kCheckCommandHelp;

// Prints the check's problems, one a line ("Error" or "Warning", a tab, the
// message), then its four counters. Success when there is no Error.
ExitStatus RunCheckCommand(const Gradebook& book, std::ostream& out);
