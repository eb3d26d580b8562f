// The ways to a page: its set-up, a tour, or a plain push.
#include "qel/standin/program/start.h"

#include <algorithm>

#include <fmt/core.h>

#include "qel/framework/feature_layer.h"
#include "qel/game/game.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/program/setups.h"

namespace qel::standin {
namespace {

/// Null when the tour does not lead to the page.
std::unique_ptr<Driver> newGame(const Sample& sample, const Harshness& harshness) {
  auto driver = std::make_unique<Driver>(sample, game::install);
  driver->setHarshness(harshness);
  return driver;
}

// Plays the tour on a new game, so an attempt that misses the page is thrown away whole and leaves
// nothing behind for the next one. A `TourError` passes through to the caller.
std::unique_ptr<Driver> playAsFarAs(const Sample& sample, const SampleFile& tour, const std::string& page,
                                    const Harshness& harshness) {
  auto driver = newGame(sample, harshness);
  playTour(tour, *driver, allSetups(), {}, [&](int) { return isInFront(*driver, page); });
  // Asked once more, since the tour may also have run to its end without showing the page.
  return isInFront(*driver, page) ? std::move(driver) : nullptr;
}

std::unique_ptr<Driver> followATour(const Sample& sample, const std::string& page, const Harshness& harshness) {
  // This is a plain text search, so `Shop` is also found in a tour that mentions only `ShopPage`.
  const auto namesPage = [&](const SampleFile& tour) { return tour.text.find(page) != std::string::npos; };
  // Tours that name the page go first, and an error in one of them is let through. The second pass
  // tries the others, which may pass through the page without naming it.
  for (const auto& tour : sample.tours()) {
    if (auto driver = namesPage(tour) ? playAsFarAs(sample, tour, page, harshness) : nullptr) return driver;
  }
  for (const auto& tour : sample.tours()) {
    try {
      if (auto driver = namesPage(tour) ? nullptr : playAsFarAs(sample, tour, page, harshness)) return driver;
    } catch (const TourError&) {
      continue;  // Most likely another page's tour, which need not keep this one from starting.
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Driver> startOn(const Sample& sample, const std::string& page, const Harshness& harshness) {
  auto driver = newGame(sample, harshness);
  // The binary search needs the page names in sorted order.
  if (!std::ranges::binary_search(driver->layer().pageNames(), page)) {
    throw std::runtime_error(fmt::format("There is no page '{}'; --list shows them all.", page));
  }
  driver->serve();
  // A set-up wins over tours. When there is none and no tour leads to the page either, the game
  // made above is used for a plain opening.
  if (const auto setups = allSetups(); setups.contains(page)) {
    setups.at(page)(*driver);
  } else if (auto toured = followATour(sample, page, harshness.keepingAnswers())) {
    return toured;
  }
  // A set-up may have opened the page already, and then it must not be opened twice.
  if (!driver->isOpen(page)) {
    const auto type = driver->standIn().stage().hub.typeOf(page);
    // A page that the hub knows as an activity is opened by its type, any other by its name.
    type ? driver->openActivity(*type) : driver->open(page);
  }
  driver->wait(kPauseSeconds);
  return driver;
}

bool isInFront(Driver& driver, const std::string& page) {
  StandIn& standIn = driver.standIn();
  standIn.settle();
  return std::ranges::any_of(standIn.scene().pages(), [&](const auto& each) {
    return each->name() == page && each->isShown() && each->isWithin(*standIn.stage().stack.front());
  });
}

}  // namespace qel::standin
