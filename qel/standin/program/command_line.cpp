// The options, apart from the rest because their parser is slow to compile.
#include "qel/standin/program/command_line.h"

#include <CLI/CLI.hpp>

namespace qel::standin {

CommandLine parseCommandLine(int argc, char** argv) {
  CommandLine command{.out = QEL_SOURCE_DIR "/build/tours", .sample = QEL_SOURCE_DIR "/sample"};
  std::vector<std::string> tours;

  CLI::App app("Plays the game's pages on a stand-in host.", "scripts/run");
  app.footer("In the window: click to tap, drag or wheel to scroll, Esc to go back. More in docs/tours.md.");
  auto* list = app.add_flag("--list", command.list, "Print every page and tour");
  auto* page = app.add_option("--page", command.page, "Start on this page; with no display, write its picture")
                   ->type_name("NAME")
                   ->excludes(list);
  auto* tour = app.add_option("--tour", tours, "Play these tours or folders of tours, or all, without a display");
  tour->type_name("NAME")->expected(0, -1)->excludes(list, page);
  app.add_option("--out", command.out, "Where the pictures go (build/tours)")->type_name("DIR");
  app.add_option("--sample", command.sample, "The sample data (sample)")->type_name("DIR");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    command.exitCode = app.exit(error);
  }
  std::erase(tours, "");
  if (*tour) command.tours = tours;
  return command;
}

}  // namespace qel::standin
