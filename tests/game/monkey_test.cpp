#include "tests/fuzz/monkey.h"

#include "game/game.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

// The seeds take the tours in turn, so these start from each of them twice.
TEST(Monkey, FindsNoFaultAndReachesEveryPage) {
  standin::PageNames reached;
  for (std::uint64_t seed = 0; seed < 2 * projectSample().tours().size(); ++seed) {
    reached.merge(fuzz::playMonkey(projectSample(), seed));
  }
  EXPECT_THAT(reached, testing::ElementsAreArray(standin::Driver(projectSample(), game::install).layer().pageNames()));
}

}  // namespace
}  // namespace qel
