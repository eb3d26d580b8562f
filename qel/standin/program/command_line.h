// What the program is asked to do.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "qel/standin/pages/harshness.h"

namespace qel::standin {

struct CommandLine {
  std::optional<int> exitCode;  ///< Set when the help or an error has been printed, and nothing is left to do.
  bool list = false;
  std::optional<std::string> page;
  std::optional<std::vector<std::string>> tours;  ///< With no names, all of them.
  std::filesystem::path out;
  std::filesystem::path sample;
  Harshness harshness;  ///< For the window, the page and the tours alike.
};

CommandLine parseCommandLine(int argc, char** argv);

}  // namespace qel::standin
