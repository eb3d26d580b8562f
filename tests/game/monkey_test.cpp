#include "tests/fuzz/monkey.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "qel/framework/page/common_page.h"
#include "qel/game/game.h"
#include "tests/fuzz/host_setting.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

// The seeds take the tours in turn, so these start from each of them twice. They are played in parts, which ctest
// runs side by side: part p plays the seeds p, p + kParts and so on. Each keeps the pages that it reached in a file,
// and the last test takes them together.
constexpr int kParts = QEL_MONKEY_PARTS;

std::map<int, standin::PageNames>& reachedInThisRun() {
  static std::map<int, standin::PageNames> reached;
  return reached;
}

fs::path reachedFile(int part) { return fs::path(QEL_MONKEY_FOLDER) / ("reached-" + std::to_string(part) + ".txt"); }

struct MonkeyPart : testing::TestWithParam<int> {};

TEST_P(MonkeyPart, FindsNoFault) {
  const int part = GetParam();
  // A run under the harsh host leaves the kind parts' files alone: it is no part of their whole.
  const bool keeps = !fuzz::isHarsh();
  fs::create_directories(reachedFile(part).parent_path());
  if (keeps) fs::remove(reachedFile(part));
  standin::PageNames reached;
  // A fault ends its seed, not the part.
  for (std::uint64_t seed = part; seed < 2 * projectSample().tours().size(); seed += kParts) {
    try {
      reached.merge(fuzz::playMonkey(projectSample(), seed));
    } catch (const fuzz::MonkeyError& error) {
      ADD_FAILURE() << error.what();
    }
  }
  if (HasFailure() || !keeps) return;
  std::ofstream file(reachedFile(part));
  for (const auto& page : reached) file << page << '\n';
  reachedInThisRun()[part] = std::move(reached);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPart, testing::Range(0, kParts));

// Parameterised too, so that it comes after the parts when one program runs them all.
struct MonkeyParts : testing::TestWithParam<int> {};

TEST_P(MonkeyParts, TogetherReachEveryPage) {
  standin::PageNames reached;
  for (int part = 0; part < kParts; ++part) {
    if (const auto kept = reachedInThisRun().find(part); kept != reachedInThisRun().end()) {
      reached.insert(kept->second.begin(), kept->second.end());
      continue;
    }
    std::ifstream file(reachedFile(part));
    ASSERT_TRUE(file) << "The monkey's part " << part << " has not run";
    for (std::string page; std::getline(file, page);) reached.insert(page);
  }
  EXPECT_THAT(reached, testing::ElementsAreArray(standin::Driver(projectSample(), game::install).layer().pageNames()));
}

INSTANTIATE_TEST_SUITE_P(All, MonkeyParts, testing::Values(kParts));

// A draw is sent after the entry's failure. The entry's late answer answers the entry, not the draw, whose lost reply
// the host must still time out.
TEST(AwaitedReplies, AreAnsweredOnlyByTheirOwnRepliesAndFailures) {
  fuzz::AwaitedReplies awaited;
  awaited.sent(50115);
  awaited.failed(50115);
  awaited.sent(50103);
  awaited.arrived(50116);
  awaited.arrived(50102);
  EXPECT_TRUE(awaited.waitsFor(50103));
  awaited.sent(50103);
  awaited.arrived(50104);
  EXPECT_TRUE(awaited.waitsFor(50103)) << "One reply answers one request";
  awaited.arrived(50104);
  awaited.arrived(50104);
  EXPECT_FALSE(awaited.any()) << "A doubled reply answers nothing more";
  awaited.sent(50103);
  awaited.sent(331);
  awaited.failed(331);
  EXPECT_TRUE(awaited.waitsFor(50103)) << "A failure ends its own request alone";
  EXPECT_THAT(awaited.requests(), ElementsAre(50103)) << "What the host times out";
  awaited.failed(50103);
  EXPECT_FALSE(awaited.any());
}

/// A wheel that blocks the screen while it spins, whose end lowers the blocker only while the prize that every visit
/// shares is still held, and whose exit grants that prize: the shape of a page that a second visit can freeze.
struct HeldPrize {
  bool held = false;
};

class Wheel final : public CommonPage {
 public:
  explicit Wheel(const PageContext& context) : CommonPage(context, {.ptxiFile = "Wheel"}) {
    onButton("onSpin", [this] {
      prize_.held = true;
      blockTouches();
      view().runAnimation("Spin");
    });
  }

 private:
  void onAnimationDone(std::string_view) override {
    if (std::exchange(prize_.held, false)) unblockTouches();
  }
  void onExit() override { prize_.held = false; }

  HeldPrize& prize_ = layer().state<HeldPrize>();
};

struct FrozenScreen : PageTest {
  FrozenScreen() : PageTest([](FeatureLayer& layer) { layer.definePage<Wheel>("Wheel"); }) {
    setLayout("Wheel", R"(<node w="640" h="960"><button on="onSpin" w="100" h="40"/><timeline name="Spin" seconds="2"/>
                          </node>)");
  }
};

// What the monkey counts towards a frozen screen: not a spin under way, nor a request, but a blocker that nothing can
// lower any more, as when the timeline that would have lowered it was dropped. The same page pushed on top no longer
// takes the prize of the visit that it covers: that visit leaves, and its exit lets go of the blocker.
TEST_F(FrozenScreen, IsABlockerThatNothingUnderWayCanLower) {
  const struct {
    std::string_view how;
    std::function<void()> meanwhile;
    bool frozen;
  } cases[] = {
      {"the spin ends", [] {}, false},
      {"the layout is loaded again",
       [&] {
         press("qelLoad");
         press("qelEnter");
       },
       true},
      {"the same page is pushed on top and closed",
       [&] {
         open("Wheel");
         back();
       },
       false},
  };
  for (const auto& [how, meanwhile, frozen] : cases) {
    show("Wheel");
    tap("onSpin");
    fuzz::AwaitedReplies awaited;
    EXPECT_FALSE(fuzz::isStill(*this, awaited)) << how;
    meanwhile();
    awaited.sent(331);
    EXPECT_FALSE(fuzz::isStill(*this, awaited)) << how;
    awaited.failed(331);
    wait(3);
    EXPECT_EQ(fuzz::isStill(*this, awaited), frozen) << how;
    show("MainPage");
    EXPECT_FALSE(blocked()) << how;
  }
}

}  // namespace
}  // namespace qel
