// A fight that a rule of the server starts.
#include <gmock/gmock.h>

#include "qel/standin/driver/driver.h"
#include "qel/standin/server/server.h"
#include "tests/standin/sample_folder.h"

namespace qel::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sends a request whose rule starts a fight, and follows the pages and the black board until the
// player leaves it. The board is filled from the request: $id becomes "4".
TEST(RuleFight, CoversThePagesUntilThePlayerLeavesAndThenWritesItsResult) {
  auto sample = sampleOf({{"a/server/r.txtpb", R"(opcode { number: 7 type: "OPUserDiscipleInfo" }
                                                  rule { on: 7 fight { board { Floor: $id } endPage: "End" } })"},
                          {"a/tables/HostPages.txt", "page\nFightPage\nTower\nEnd"}});
  for (const auto* layout : {"HostMainPage", "HostPanel"}) sample.setLayout(layout, R"(<node absent="host*"/>)");
  Driver game(sample, {});
  game.serve();
  // Taking them here empties the list, so the check at the end sees only what the fight itself
  // causes.
  game.complaints();  // Of the start-up, which this small sample does not serve.
  game.host().scenes.addRebuildPages("Tower", RebuildMode::Base);
  game.host().packets.sendPakcet(7, game.standIn().server().encode(7, "id: 4").value(), true);
  game.frames(10);
  EXPECT_THAT(game.pages(), ElementsAre("MainPage", "FightPage"));
  // The result is not written while the fight is still on the screen.
  EXPECT_FALSE(game.host().blackBoard.hasVarible("Floor"));
  game.back();
  // The rebuilt Tower has taken the place of MainPage as the base, and the end page lies on top.
  EXPECT_THAT(game.pages(), ElementsAre("Tower", "End"));
  EXPECT_EQ(game.host().blackBoard.getVarible("Floor"), "4");
  EXPECT_THAT(game.complaints(), IsEmpty());
}

}  // namespace
}  // namespace qel::standin
