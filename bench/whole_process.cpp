// The tool as a user starts it, timed from outside: each case runs
// quillmark-cli in a fresh process and reads what the kernel counted for it
// (wait4): processor time (user + system) and peak resident memory. Beside
// each case runs its floor, the same command line with
// QUILLMARK_CLI_STOP_AFTER_READING set, which opens the gradebook as the
// command does and exits: what is left is the command's own work.
//   whole_process [--cli PATH] [--runs N] [--filter TEXT]
//   whole_process --write-classes FOLDER
// PATH defaults to build/release/cli/quillmark-cli (QUILLMARK_CLI=PATH times
// another, such as the installed one); N runs a case (median, default 5),
// after one run that warms the caches; TEXT keeps the cases whose name
// contains it. The classes are written to a temporary folder first;
// --write-classes only writes them (as NAME.gbd) to FOLDER, for other tools.
// A new case is one more row of kCases.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "averages.h"
#include "bench_data.h"
#include "file_io.h"
#include "gradebook.h"
#include "gradebook_file.h"

namespace {

// The classes the cases read, students x grades.
struct ClassSize {
  const char* Name;
  int Students;
  int Grades;
};
const ClassSize kClasses[] = {
    {"100x40", 100, 40},
    {"1000x40", 1000, 40},
    {"2000x300", 2000, 300},
    {"10000x40", 10000, 40},
};

// One command line of the tool. In the arguments "{in}" stands for the
// class's file and "{out}" for a file in the temporary folder.
struct Case {
  const char* Name;
  const char* Class;
  std::vector<std::string> Arguments;
  int Status = 0;  // the exit status of a successful run
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = [] {
    std::vector<Case> made;
    for (const char* size : {"1000x40", "2000x300"}) {
      for (const char* kind : {"gradebook", "progress", "criteria"})
        made.push_back({"report", size, {"report", kind, "{in}", "-o", "{out}.pdf"}});
      made.push_back({"chart",
                      size,
                      {"chart", "--data", "students", "--initials", "{in}", "-o", "{out}.svg"}});
      // The classes hold invalid entries, which the check reports: status 1.
      made.push_back({"check", size, {"check", "{in}"}, 1});
      made.push_back({"convert", size, {"convert", "{in}", "{out}.gbd"}});
      made.push_back({"show", size, {"show", "{in}"}});
    }
    // Whether a report's peak memory grows with its pages: 100 students
    // against 10,000 (see the growth lines).
    for (const char* size : {"100x40", "10000x40"})
      for (const char* kind : {"gradebook", "progress"})
        made.push_back({"report", size, {"report", kind, "{in}", "-o", "{out}.pdf"}});
    return made;
  }();
  return cases;
}

// Peak memory of the large report against the small one, by command.
struct Growth {
  const char* Small;
  const char* Large;
};
const Growth kGrowth = {"100x40", "10000x40"};

struct Usage {
  double CpuMs = 0;
  double PeakMiB = 0;
};

std::string CaseName(const Case& c) {
  std::string name = c.Name;
  if (c.Arguments.size() > 1 && c.Arguments[0] == "report") name += " " + c.Arguments[1];
  return name + " " + c.Class;
}

// Runs the tool once with `arguments`; its standard output goes nowhere, its
// error output to `errors`. Nothing when it could not run or failed.
std::optional<Usage> RunOnce(const std::string& cli, const std::vector<std::string>& arguments,
                             int expected, bool floor, const std::string& errors) {
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    if (floor)
      ::setenv("QUILLMARK_CLI_STOP_AFTER_READING", "1", 1);
    else
      ::unsetenv("QUILLMARK_CLI_STOP_AFTER_READING");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(cli.c_str()));
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(cli.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return std::nullopt;
  // The floor stops before the command could fail.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != (floor ? 0 : expected)) return std::nullopt;
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return Usage{ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The median usage of `runs` runs after one that warms the caches.
std::optional<Usage> Measure(const std::string& cli, const std::vector<std::string>& arguments,
                             int expected, bool floor, int runs, const std::string& errors) {
  if (!RunOnce(cli, arguments, expected, floor, errors)) return std::nullopt;
  std::vector<double> cpu;
  std::vector<double> peak;
  for (int i = 0; i < runs; ++i) {
    const std::optional<Usage> usage = RunOnce(cli, arguments, expected, floor, errors);
    if (!usage) return std::nullopt;
    cpu.push_back(usage->CpuMs);
    peak.push_back(usage->PeakMiB);
  }
  return Usage{Median(cpu), Median(peak)};
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one;
  file >> one;
  return one;
}

void WriteClass(const ClassSize& size, const std::string& path) {
  Gradebook book;
  MakeBenchGradebook(book, size.Students, size.Grades);
  RefreshAverages(book);
  SaveFileAtomically(path, WriteGradebook(book));
}

}  // namespace

int main(int argc, char** argv) {
  const char* fromEnvironment = std::getenv("QUILLMARK_CLI");
  std::string cli = fromEnvironment ? fromEnvironment : "build/release/cli/quillmark-cli";
  int runs = 5;
  std::string filter;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 < argc && option == "--cli") {
      cli = argv[++i];
    } else if (i + 1 < argc && option == "--runs") {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (i + 1 < argc && option == "--filter") {
      filter = argv[++i];
    } else if (i + 1 < argc && option == "--write-classes") {
      const std::filesystem::path folder = argv[++i];
      std::filesystem::create_directories(folder);
      for (const ClassSize& size : kClasses)
        WriteClass(size, (folder / (std::string(size.Name) + ".gbd")).string());
      return 0;
    } else {
      std::fprintf(stderr,
                   "usage: whole_process [--cli PATH] [--runs N] [--filter TEXT] | --write-classes "
                   "FOLDER\n");
      return 64;
    }
  }
  if (::access(cli.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "whole_process: no program %s (build quillmark-cli first)\n", cli.c_str());
    return 1;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quillmark-whole-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::vector<const Case*> chosen;
  for (const Case& c : Cases())
    if (CaseName(c).find(filter) != std::string::npos) chosen.push_back(&c);
  std::map<std::string, std::string> classFiles;
  for (const ClassSize& size : kClasses)
    if (std::any_of(chosen.begin(), chosen.end(),
                    [&](const Case* c) { return std::strcmp(c->Class, size.Name) == 0; }))
      classFiles[size.Name] = (folder / (std::string(size.Name) + ".gbd")).string();
  // Written by a child process: a child's peak memory counts the memory of
  // the process it was forked from, which must stay small.
  const pid_t writer = ::fork();
  if (writer == 0) {
    for (const ClassSize& size : kClasses)
      if (classFiles.count(size.Name)) WriteClass(size, classFiles[size.Name]);
    ::_exit(0);
  }
  int written = -1;
  if (writer < 0 || ::waitpid(writer, &written, 0) != writer || written != 0) {
    std::fprintf(stderr, "whole_process: the classes could not be written\n");
    return 1;
  }

  std::printf("quillmark-cli %s, median of %d runs, load %s at the start\n", cli.c_str(), runs,
              LoadAverage().c_str());
  std::printf("%-28s %12s %12s %7s %12s %12s\n", "case", "cpu ms", "floor ms", "ratio", "peak MiB",
              "floor MiB");
  const std::string errors = (folder / "errors.txt").string();
  std::map<std::string, double> peaks;
  std::map<std::string, double> floors;
  int failures = 0;
  for (const Case* c : chosen) {
    std::vector<std::string> arguments;
    for (std::string argument : c->Arguments) {
      if (argument == "{in}") argument = classFiles[c->Class];
      if (const size_t at = argument.find("{out}"); at != std::string::npos)
        argument.replace(at, 5, (folder / "out").string());
      arguments.push_back(argument);
    }
    const std::string name = CaseName(*c);
    const std::optional<Usage> whole = Measure(cli, arguments, c->Status, false, runs, errors);
    const std::optional<Usage> floor =
        whole ? Measure(cli, arguments, c->Status, true, runs, errors) : std::nullopt;
    if (!whole || !floor) {
      std::ifstream text(errors);
      std::string first;
      std::getline(text, first);
      std::printf("%-28s failed: %s\n", name.c_str(), first.c_str());
      ++failures;
      continue;
    }
    peaks[name] = whole->PeakMiB;
    floors[name] = floor->PeakMiB;
    std::printf("%-28s %12.1f %12.1f %6.2fx %12.1f %12.1f\n", name.c_str(), whole->CpuMs,
                floor->CpuMs, whole->CpuMs / floor->CpuMs, whole->PeakMiB, floor->PeakMiB);
    std::fflush(stdout);
  }
  for (const Case* c : chosen) {
    if (std::strcmp(c->Class, kGrowth.Large) != 0) continue;
    const std::string large = CaseName(*c);
    std::string small = large;
    small.replace(small.rfind(kGrowth.Large), std::strlen(kGrowth.Large), kGrowth.Small);
    // Above the floor: what the command itself takes, without the class.
    if (peaks.count(large) && peaks.count(small))
      std::printf("peak growth %-40s %5.2fx (above the floor: %.1f MiB against %.1f MiB)\n",
                  (large + " / " + kGrowth.Small).c_str(), peaks[large] / peaks[small],
                  peaks[large] - floors[large], peaks[small] - floors[small]);
  }
  std::printf("load %s at the end\n", LoadAverage().c_str());
  std::filesystem::remove_all(folder);
  return failures == 0 ? 0 : 1;
}
