// What an opener hands a page reaches the page made for its push, read when the page's rule says.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qel/framework/page/page.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr std::string_view kVariable = "HandedVariable";

/// The record that openers fill.
struct Handed {
  std::string text;
};

/// What each visit read as it entered, in order.
struct Seen {
  std::vector<std::string> entries;
};

/// Reads both as it enters, and deletes the variable as its rule says, when it unloads.
class HandedPage final : public Page {
 public:
  static HandOff handOff() { return HandOff::of<Handed>({kVariable}); }

  explicit HandedPage(const PageContext& context) : Page(context, "Open.ptxi") {}

 private:
  void onEnter() override {
    layer().state<Seen>().entries.push_back(handed<Handed>().text + "/" + handedVariable(kVariable).text);
  }
  void onUnload() override { deleteHanded({kVariable}); }
};

struct HandOffs : PageTest {
  HandOffs() : PageTest([](FeatureLayer& layer) { layer.definePage<HandedPage>("Handed"); }) {
    setLayout("Open", "<PageFrame/>");
  }

  void handOver(const std::string& it) {
    layer().state<Handed>().text = "record " + it;
    setBlackBoard(std::string(kVariable), "variable " + it);
  }
  std::vector<std::string> seen() { return std::exchange(layer().state<Seen>().entries, {}); }
  std::string board() { return host().blackBoard.getVarible(kVariable); }
  Services game() { return Services(layer()); }
};

// However the layer pushes, by call or by message, and whether the host stacks the second push or closes the first
// visit before it makes the second, each visit reads what was written for its own push; the first's exit deletes
// nothing of the second's, and the second's deletes its own.
TEST_F(HandOffs, EachOfTwoPushesInOneGoReadsItsOwn) {
  const std::function<void()> pushes[] = {[&] { game().pages().pushPage("Handed"); },
                                          [&] { game().mainFrame().pushPage("Handed"); }};
  for (const bool stacks : {false, true}) {
    setHarshness({.pushStacks = stacks});
    for (const auto& push : pushes) {
      handOver("1");
      push();
      handOver("2");
      push();
      frames();
      EXPECT_THAT(seen(), ElementsAre("record 1/variable 1", "record 2/variable 2")) << stacks;
      EXPECT_EQ(board(), "variable 2");
      close("Handed");
      EXPECT_EQ(board(), "");
      if (stacks) {
        frames();
        EXPECT_THAT(seen(), ElementsAre("record 1/variable 1"));
        close("Handed");
      }
      EXPECT_FALSE(isOpen("Handed"));
    }
  }
}

// With one visit, the variable is read from the board when the rule says, here at each entry; a page that the host
// opens itself reads what stands as it is made.
TEST_F(HandOffs, OneVisitReadsTheBoardEachTime) {
  handOver("1");
  open("Handed");
  setBlackBoard(std::string(kVariable), "variable 3");
  leaveAndReturn();
  EXPECT_THAT(seen(), ElementsAre("record 1/variable 1", "record 1/variable 3"));
  close("Handed");
  EXPECT_EQ(board(), "");
}

// A change to the page keeps its hand-off too.
TEST_F(HandOffs, AChangeIsKeptWithItsHandOffAsAPushIs) {
  setHarshness({.pushStacks = true});
  handOver("1");
  game().pages().showPage("Handed");
  handOver("2");
  game().pages().pushPage("Handed");
  frames();
  EXPECT_THAT(seen(), ElementsAre("record 1/variable 1", "record 2/variable 2"));
  close("Handed");
  frames();
  EXPECT_THAT(seen(), ElementsAre("record 1/variable 1"));
}

}  // namespace
}  // namespace qel
