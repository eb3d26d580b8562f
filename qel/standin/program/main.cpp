// The stand-in as a program: its window, its tours and the list of both.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "qel/game/game.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/program/command_line.h"
#include "qel/standin/program/gallery.h"
#include "qel/standin/program/setups.h"
#include "qel/standin/program/start.h"
#include "qel/standin/window/window.h"

namespace qel::standin {
namespace {

using Tours = std::vector<const SampleFile*>;

// A name fits the tour's own name or whole folders at the start of its path. For `shop/gems/buy`,
// the names `buy`, `shop`, `shop/` and `shop/gems` fit; `sho` does not, because both sides are
// compared with a slash at the end.
bool answersTo(const SampleFile& tour, const std::string& name) {
  return name == tour.name || (nameOf(tour) + '/').starts_with(name.ends_with('/') ? name : name + '/');
}

/// All of them when there are no names.
Tours findTours(const Sample& sample, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    // Every name is checked before the list is made, so one wrong name stops the run before a tour
    // is played.
    if (std::ranges::none_of(sample.tours(), [&](const auto& tour) { return answersTo(tour, name); })) {
      throw std::runtime_error(fmt::format("There is no tour '{}'; --list shows them all.", name));
    }
  }
  Tours tours;
  for (const auto& tour : sample.tours()) {
    if (names.empty() || std::ranges::any_of(names, [&](const auto& name) { return answersTo(tour, name); })) {
      // The list points into the sample, which must outlive it. As the loop goes over tours and
      // not names, a tour that fits two names is listed once.
      tours.push_back(&tour);
    }
  }
  // Sorting by path keeps the tours of a folder together, which the gallery's headings rely on.
  std::ranges::sort(tours, {}, [](const auto* tour) { return nameOf(*tour); });
  return tours;
}

/// False when the tour fails.
bool play(const Sample& sample, const SampleFile& tour, Gallery& gallery, const Harshness& harshness) {
  // Each tour gets a driver of its own, so it does not start from where the one before left its
  // game.
  Driver driver(sample, game::install);
  driver.setHarshness(harshness.keepingAnswers());
  const auto takePicture = [&](std::string_view caption) {
    const auto pages = driver.pages();
    return gallery.add(driver.standIn().scene(), pages.empty() ? "Nothing" : pages.back(), caption);
  };
  std::string error;
  gallery.begin(tour);
  try {
    playTour(tour, driver, allSetups(), takePicture);
  } catch (const TourError& failure) {
    error = failure.what();
    fmt::print(stderr, "{}\n", error);
    // Taken before `end`, so the state at the failure is on the contact sheet as well. Other
    // exceptions than `TourError` are not caught here and end the whole run.
    takePicture("failed");
  }
  gallery.end(error);
  return error.empty();
}

int playTours(const Sample& sample, const Tours& tours, const std::filesystem::path& out, const Harshness& harshness) {
  Gallery gallery(out);
  int played = 0;
  int failed = 0;
  for (const auto* tour : tours) {
    fmt::print("[{}/{}] {}\n", ++played, tours.size(), nameOf(*tour));
    failed += !play(sample, *tour, gallery, harshness);
  }
  // The index is written while the arguments are worked out, after the last tour. If that throws,
  // this line is not printed.
  fmt::print("{} played, {} failed. The pictures: {}\n", played, failed, gallery.writeIndex().string());
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int list(const Sample& sample) {
  // A driver is made just to ask for its pages; the temporary lives until the whole print is done.
  fmt::print("Pages:\n  {}\nTours:\n", fmt::join(Driver(sample, game::install).layer().pageNames(), "\n  "));
  for (const auto* tour : findTours(sample, {})) fmt::print("  {}\n", nameOf(*tour));
  return EXIT_SUCCESS;
}

/// False when there were any.
bool printComplaints(Driver& driver) {
  const auto complaints = driver.complaints();
  for (const auto& complaint : complaints) fmt::print(stderr, "complaint: {}\n", complaint);
  return complaints.empty();
}

/// Names only: a body may hold a password.
void printTraffic(StandIn& standIn) {
  const auto printer = [&standIn](std::string_view arrow) {
    return [&standIn, arrow](int opcode) { fmt::print("{} {} {}\n", arrow, opcode, standIn.server().nameOf(opcode)); };
  };
  standIn.stage().connection.onRequest = printer("->");
  standIn.stage().connection.onReply = printer("<-");
}

int run(const CommandLine& command) {
  const Sample sample(command.sample);
  if (command.list) return list(sample);
  if (command.tours) return playTours(sample, findTours(sample, *command.tours), command.out, command.harshness);

  auto driver = command.page ? startOn(sample, *command.page, command.harshness)
                             : std::make_unique<Driver>(sample, game::install);
  // A driver that reached its page by a tour was played with `keepingAnswers()`, and one made just
  // above has had no harshness set. Both get the full one here.
  driver->setHarshness(command.harshness);
  driver->serve();
  printTraffic(driver->standIn());
  // Without a window the run goes on below, to a picture of the page or to all the tours.
  if (const auto window = Window::open(*driver)) {
    while (window->frame()) printComplaints(*driver);
    return EXIT_SUCCESS;
  }
  if (command.page) {
    const auto file = command.out / (*command.page + ".png");
    savePng(Camera().shoot(driver->standIn().scene()), file);
    fmt::print("There is no display, so here is a picture of the page: {}\n", file.string());
    // With no display, a complaint makes the exit code a failure, so a script can notice it. In
    // the window complaints are only printed.
    return printComplaints(*driver) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  fmt::print("There is no display, so the tours are played instead.\n");
  return playTours(sample, findTours(sample, {}), command.out, command.harshness);
}

}  // namespace
}  // namespace qel::standin

int main(int argc, char** argv) {
  // With line buffering each line appears as it ends, even into a pipe, and so keeps its place
  // among the errors on stderr.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    const auto command = qel::standin::parseCommandLine(argc, argv);
    // The test is whether a code is present, not its value: the 0 after printing help ends the
    // program too.
    return command.exitCode ? *command.exitCode : qel::standin::run(command);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
