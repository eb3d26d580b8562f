// The options, apart from the rest because their parser is slow to compile.
#include "qel/standin/program/command_line.h"

#include <CLI/CLI.hpp>

namespace qel::standin {

// Declares the options with CLI11, parses the arguments once, and folds what was read into the
// command that the program runs on. Most options write straight into its fields. Three go through
// locals first, because their effect depends on the order in which they are applied after the
// parse. A parse that ends in help or an error still gives a command back, with its exit code set.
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
  bool harsh = false;
  std::optional<double> late;
  app.add_flag("--harsh", harsh,
               "As harsh a host as a real one may be: all of those below, answers 4.5 s late, one in 7 lost");
  app.add_option("--late", late, "The server's answers arrive this many seconds late")
      ->type_name("SECONDS")
      ->check(CLI::Range(0.0, 3600.0));
  app.add_flag("--embedded-lifecycle", command.harshness.embeddedLifecycle,
               "Embedded containers are loaded, entered, ticked, exited and unloaded with their page");
  app.add_flag("--push-stacks", command.harshness.pushStacks,
               "Pushing an open page stacks a new one over it rather than closing it first");
  app.add_flag("--time-out-away", command.harshness.timeOutAway,
               "Every other answer that comes due while its page is away is dropped, and its request fails later");
  app.add_option("--lose-one-in", command.harshness.loseOneIn,
                 "One answer in this many is lost, and its request fails later")
      ->type_name("COUNT")
      ->check(CLI::Range(0, 1000));
  app.add_flag("--entry-overtakes", command.harshness.entryOvertakes,
               "Every other answer to a page's entry comes before the answers on their way");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a call for help as a parse error too. Here `exit` prints the text and gives 0
    // for help, so the exit code is then present and zero.
    command.exitCode = app.exit(error);
  }
  // This replaces the whole harshness, whatever the single flags have set. The delay comes after
  // it, so `--harsh --late 2` keeps the harsh host but with answers 2 s late.
  if (harsh) command.harshness = Harshness::harsh();
  if (late) command.harshness.answerDelay = *late;
  std::erase(tours, "");
  // The option counts as given even without names: `--tour` alone makes a list that is present but
  // empty, and leaving it out makes none.
  if (*tour) command.tours = tours;
  return command;
}

}  // namespace qel::standin
