#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "settings_store.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The same settings as the program: defaults for new grades, Omit Zeros,
  // the file character set, the export's headings.
  const SettingsStore store;
  const QString charsetName = store.ReadString(SettingKeys::FileCharacterSet, QString());
  CliEnvironment environment{
      std::cout,
      std::cerr,
      std::cin,
      store.ReadModelSettings(ModelSettings{}),
      FileCharset::FromName(charsetName.toStdString()).value_or(FileCharset()),
      store.ReadString(SettingKeys::ExportIdHeading, QString()).toStdString(),
      store.ReadString(SettingKeys::ExportAverageHeading, QString()).toStdString()};
  return static_cast<int>(RunQuillmarkCli(arguments, environment));
}
