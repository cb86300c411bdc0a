#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli.h"

class Gradebook;

// The choices of the chart window, as options of the chart command.
struct ChartCommandOptions {
  std::string Data = "grades";      // grades, students, grade:N or student:N (number or name)
  std::optional<std::string> Type;  // 2d-bar, 3d-bar, line, area
  bool Horizontal = false;
  bool Histogram = false;
  bool SingleLetter = false;
  bool LetterStats = false;
  bool Initials = false;
  bool Values = false;  // print each plotted point after the statistics
  std::string Output;   // OUT.svg or OUT.png
  int Width = 800;
  int Height = 500;
};

// Takes `name` when it is an option of the chart command, reading its value
// through `value` when it has one. Returns nothing when `name` is not a chart
// option, else an empty text or what is wrong.
std::optional<std::string> ParseChartOption(
    const std::string& name, const std::function<std::optional<std::string>()>& value,
    ChartCommandOptions& options);

extern const char* const kChartCommandHelp;

// Charts the gradebook as the chart window would, writes the picture to the
// output file and the statistics line to `out`, then with Values each point
// plotted: its label as drawn, its value and the name or letter it stands
// for, tab-separated. Returns the exit status.
ExitStatus RunChartCommand(Gradebook& book, const ChartCommandOptions& options, std::ostream& out,
                           std::ostream& err);
