#pragma once

#include <iosfwd>
#include <optional>
#include <string>

enum class ExitStatus : int;

extern const char* const kRecoverCommandHelp;

// `recover --list`: every recovery copy in the program's recovery folder, one
// a line: the copy's path, the time of its last change, whether its program
// still runs, and the gradebook it belongs to (or why it cannot be read).
ExitStatus ListRecoveryCopiesCommand(std::ostream& out, std::ostream& err);
// `recover COPY -o OUT.gbd`: writes the gradebook a copy holds, exactly as
// the program would have saved it (a protected gradebook stays protected).
// COPY is a path, or a copy's file name in the recovery folder.
ExitStatus WriteOutRecoveryCopy(const std::string& copy, const std::string& output,
                                std::ostream& err);
