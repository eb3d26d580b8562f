// What must hold for every page of the game.
#include "qel/framework/page_registry.h"
#include "qel/game/game.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/program/start.h"
#include "tests/fuzz/page_visit.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct WholeGame : PageTest {
  WholeGame() : PageTest(game::install) {}
};

TEST_F(WholeGame, EveryRegisteredPageHasAConstructor) {
  const auto& registered = standIn().stage().stack.registered;
  EXPECT_THAT(registered, testing::IsSupersetOf(IncScriptPage));
  const auto constructed = layer().pageNames();
  for (const auto& name : registered) EXPECT_THAT(constructed, Contains(name));
}

TEST_F(WholeGame, EveryPageIsOpenedByATour) {
  const auto tours = fuzz::toursByPage(projectSample());
  for (const auto& name : layer().pageNames()) EXPECT_TRUE(tours.contains(name)) << "No tour opens " << name;
}

// By its set-up; inside another page, by a tour that names it; by a tour that does not.
TEST_F(WholeGame, TheProgramStartsOnAPageHoweverItIsReached) {
  for (const auto* name : {"AddCountPage", "MarketVipGiftPage", "LeagueKickPage"}) {
    const auto game = standin::startOn(projectSample(), name);
    EXPECT_TRUE(standin::isInFront(*game, name)) << name;
    EXPECT_THAT(game->complaints(), IsEmpty()) << name;
  }
}

// `scripts/fuzz heap` does the same with a thousand visits. In parts, which ctest runs side by side: part p takes the
// pages p, p + QEL_HEAP_PARTS and so on, in the order of their names.
struct HeapPart : WholeGame, testing::WithParamInterface<int> {};

TEST_P(HeapPart, VisitsLeaveTheHeapFlat) {
  if (!fuzz::measuresHeap()) GTEST_SKIP() << "Only AddressSanitizer counts the heap's live bytes.";
  int index = 0;
  for (const auto& [page, tour] : fuzz::pagesToCheck(projectSample())) {
    if (index++ % QEL_HEAP_PARTS != GetParam()) continue;
    EXPECT_LE(fuzz::PageVisit(projectSample(), *tour, page).heapGrowth(10), fuzz::kHeapSlack) << page;
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, HeapPart, testing::Range(0, QEL_HEAP_PARTS));

TEST_F(WholeGame, NoTwoFeaturesDefineOneNameOfTheSampleDifferently) {
  EXPECT_THAT(projectSample().conflicts(), IsEmpty());
}

}  // namespace
}  // namespace qel
