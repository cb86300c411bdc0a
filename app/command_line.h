#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the program's command line asks for: a gradebook to open at start, or
// to print a text and exit (the help, the version, or what is wrong).
struct CommandLine {
  QString FileToOpen;             // empty: start with an untitled gradebook
  std::optional<int> ExitStatus;  // set: print Output and exit with it
  QString Output;                 // for standard output on 0, standard error otherwise
};

// The exit status of a command line that is not understood, as quillmark-cli's.
constexpr int kUsageExitStatus = 64;

// Reads the arguments (the program's name first): -h/--help, -v/--version and
// at most one FILE, made absolute. The toolkit's own options, such as
// -platform or -style, are passed over, so that the arguments can be read
// before the application (and its display) starts.
CommandLine ParseCommandLine(const QStringList& arguments);
