/*
 * Opens and closes one page over and over on a single kept game, so that its heap, drawing or
 * replies can be checked from equal starts. The constructor plays a tour once and records, through
 * the connection's `onAnswer`, the packets that the page hears. Each `open()` then pushes the page
 * and hands it those same packets, and `close()` goes back to the main page and empties the
 * recordings.
 */
#include "tests/fuzz/page_visit.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <stdexcept>
#include <string>

#include "qel/game/game.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/program/setups.h"
#include "tests/fuzz/host_setting.h"

// Null without AddressSanitizer.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace qel::fuzz {
namespace {

using standin::Driver;

// The test comes first because the weak symbol is null without the sanitizer, and calling it would
// crash. The result is signed, as a later reading may be the smaller one.
std::ptrdiff_t liveHeap() {
  if (!measuresHeap()) throw std::logic_error("Only AddressSanitizer counts live bytes.");
  return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
}

}  // namespace

std::vector<std::string> tappable(standin::Driver& game, const std::string& page) {
  std::vector<std::string> selectors;
  const auto pages = game.standIn().stage().scene.pages();
  // Searched from the back: if the page is open twice, the later entry in the scene is the one
  // read.
  const auto found = std::ranges::find(pages | std::views::reverse, page, &standin::ScenePage::name);
  if (found == (pages | std::views::reverse).end()) return selectors;
  for (const auto& button : (*found)->buttons()) {
    const std::string& selector = button->selector();
    // Buttons can share a selector, and it is listed once, at its first button's place.
    if (selector.empty() || std::ranges::find(selectors, selector) != selectors.end()) continue;
    if (game.page(page).canTap(selector)) selectors.push_back(selector);
  }
  return selectors;
}

bool measuresHeap() { return __sanitizer_get_current_allocated_bytes != nullptr; }

std::map<std::string, const standin::SampleFile*> toursByPage(const standin::Sample& sample) {
  std::map<std::string, const standin::SampleFile*> tours;
  for (const auto& tour : sample.tours()) {
    // A new game for each tour, so that `pagesMade` names this tour's pages alone.
    Driver game(sample, game::install);
    standin::playTour(tour, game, standin::allSetups());
    // `try_emplace` leaves an earlier tour in place. The map keeps addresses of the sample's
    // tours, so the sample must outlive it.
    for (const auto& page : game.standIn().pagesMade()) tours.try_emplace(page, &tour);
  }
  return tours;
}

bool checksOnePage() {
  const char* only = std::getenv("QEL_PAGE");
  // An empty `QEL_PAGE` counts as unset.
  return only && *only;
}

std::map<std::string, const standin::SampleFile*> pagesToCheck(const standin::Sample& sample) {
  auto tours = toursByPage(sample);
  if (!checksOnePage()) return tours;
  const std::string only = std::getenv("QEL_PAGE");
  std::erase_if(tours, [&](const auto& entry) { return entry.first != only; });
  // Without this, a mistyped name would give an empty map, and a loop over it would pass having
  // checked nothing.
  if (tours.empty()) throw std::invalid_argument("No tour opens the page '" + only + "' that QEL_PAGE names");
  return tours;
}

PageVisit::PageVisit(const standin::Sample& sample, const standin::SampleFile& tour, std::string page)
    : game_(sample, game::install), page_(std::move(page)) {
  auto& stage = game_.standIn().stage();
  // Packets count only from answers that come while the page is in the scene. The hook refers to
  // locals of this constructor, so it must be gone before the end.
  stage.connection.onAnswer = [&](const standin::Answer& answer) {
    for (const auto& open : stage.scene.pages()) {
      if (open->name() != page_) continue;
      std::ranges::copy_if(answer.packets, std::back_inserter(replies_),
                           [&](const auto& packet) { return open->hearsPacket(packet.opcode); });
    }
  };
  standin::playTour(tour, game_, standin::allSetups(), {},
                    [this](int) { return game_.standIn().pagesMade().contains(page_); });
  stage.connection.onAnswer = {};
  game_.serve(false);
  // The tours meet the harsh host on their own. The checks give the page its replies themselves, each at the moment
  // that they choose.
  const standin::Harshness harsh = hostOfEnvironment();
  game_.setHarshness({.embeddedLifecycle = harsh.embeddedLifecycle, .pushStacks = harsh.pushStacks});
  // Every `open()`, the first included, thus starts with the page closed.
  close();
}

void PageVisit::open() {
  game_.open(page_);
  for (const auto& [opcode, bytes] : replies_) game_.replyBytes(opcode, bytes);
  game_.frames();
}

void PageVisit::close() {
  game_.show("MainPage");
  game_.standIn().frame(10);
  // Taken only to be dropped: kept recordings would grow with each visit and show up as heap
  // growth.
  for (const auto take :
       {&Driver::sent, &Driver::notices, &Driver::messages, &Driver::calls, &Driver::log, &Driver::complaints}) {
    (game_.*take)();
  }
  game_.sentBytes();
}

// Two readings, the first after the warm-up: with `visits` at 10, they come after 3 and after 13
// visits, and the result covers the last 10. It may be negative.
std::ptrdiff_t PageVisit::heapGrowth(int visits) {
  const auto heapAfter = [this](int count) {
    for (; count > 0; --count) {
      open();
      close();
    }
    return liveHeap();
  };
  constexpr int kWarmUp = 3;  // Layouts, tables and module state come to stay.
  const auto before = heapAfter(kWarmUp);
  return heapAfter(visits) - before;
}

}  // namespace qel::fuzz
