#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "gradebook.h"

// Exit statuses of quillmark-cli.
enum TExitStatus {
  esSuccess = 0,
  esFileError = 1,  // a file that cannot be read or written
  esPassword = 2,   // a protected file without its password
  esUsage = 64,     // a command line the tool does not understand
};

// What a run of the tool reads besides its arguments.
struct TCliEnvironment {
  std::ostream& Out;
  std::ostream& Err;
  std::istream& In;         // --password-stdin reads its first line
  TModelSettings Settings;  // the program's settings, before options
};

// Runs the tool on its arguments (without the program name); returns the
// exit status.
int RunQuillmarkCli(const std::vector<std::string>& arguments, TCliEnvironment& environment);

// A cell as one field of a tab-separated line: tabs and line breaks become
// blanks.
std::string TabSafe(const std::string& text);
