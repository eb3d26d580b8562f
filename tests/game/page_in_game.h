// What the checks of every page share: the page in a game that has played its tour up to it, and the fixture.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qel/game/game.h"
#include "qel/standin/scene/containers.h"
#include "tests/fuzz/page_visit.h"
#include "tests/support/page_test.h"

namespace qel {

/// A check that takes every page that a tour opens, in parts that ctest runs side by side: part p takes the pages p,
/// p + the number of parts and so on, in the order of their names.
struct EveryPage : PageTest, testing::WithParamInterface<int> {
  EveryPage() : PageTest(game::install) {}
};

/// The page in a game of its own that has played the page's tour until it made the page.
class PageInGame {
 public:
  PageInGame(const standin::Sample& sample, const standin::SampleFile& tour, std::string page)
      : visit_(sample, tour, page), page_(std::move(page)) {}

  standin::Driver& game() { return visit_.game(); }
  /// The replies that filled the page in its tour.
  const std::vector<standin::Packet>& itsReplies() const { return visit_.replies(); }

  /// Without letting time pass.
  void deliver(const standin::Packet& reply) {
    game().replyBytes(reply.opcode, reply.bytes);
    game().stillFrames();
  }

 protected:
  fuzz::PageVisit visit_;
  std::string page_;
};

/// The replies of the page's tour and of the sample's rules that the page hears, each once, those of the tour first.
inline std::vector<standin::Packet> heardReplies(const standin::ScenePage& page,
                                                 const std::vector<standin::Packet>& itsReplies,
                                                 const std::vector<standin::Packet>& scripted) {
  std::vector<standin::Packet> heard;
  std::set<std::pair<int, std::string>> seen;
  for (const auto* replies : {&itsReplies, &scripted}) {
    for (const standin::Packet& reply : *replies) {
      if (page.hearsPacket(reply.opcode) && seen.emplace(reply.opcode, reply.bytes).second) heard.push_back(reply);
    }
  }
  return heard;
}

}  // namespace qel
