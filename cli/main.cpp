#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "settings_store.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The same settings as the program: defaults for new grades, Omit Zeros.
  const TSettingsStore store;
  TCliEnvironment environment{std::cout, std::cerr, std::cin,
                              store.ReadModelSettings(TModelSettings{})};
  return RunQuillmarkCli(arguments, environment);
}
