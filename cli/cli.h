#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "gradebook.h"
#include "text_encoding.h"

// Exit statuses of quillmark-cli.
enum class ExitStatus : int {
  Success = 0,
  FileError = 1,       // a file that cannot be read or written
  ProblemsFound = 1,   // the check found an Error
  Password = 2,        // a protected file without its password
  NothingToPrint = 3,  // a report without pages; no file written
  Usage = 64,          // a command line the tool does not understand
};

// What a run of the tool reads besides its arguments.
struct CliEnvironment {
  std::ostream& Out;
  std::ostream& Err;
  std::istream& In;          // --password-stdin reads its first line
  ModelSettings Settings;    // the program's settings, before options
  FileCharset Charset = {};  // the program's file character set, before --charset
  // The export's headings the program keeps (its Export dialog's last),
  // before --id-heading and --average-heading; empty: "ID" and "Average".
  std::string IdHeading = {};
  std::string AverageHeading = {};
};

// Runs the tool on its arguments (without the program name); returns the
// exit status.
ExitStatus RunQuillmarkCli(const std::vector<std::string>& arguments, CliEnvironment& environment);
