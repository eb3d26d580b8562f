// A page open twice, pushed over itself: one visit is in sight at a time, so each reply acts once.
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "qel/framework/page/page.h"
#include "qel/protocol/UserRewards_pb.pb.h"
#include "qel/standin/driver/stand_in.h"
#include "qel/standin/scene/containers.h"
#include "qel/standin/scene/scene.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr Reply<OPUserRewardRet> kReward{9002};
constexpr std::string_view kFiveGold = "\x10\x05";

struct Tally {
  int gold = 0;
  int handled = 0;         ///< Frames of the update handler that the visit entered holds.
  int entries = 0;         ///< Of visits of "Tally".
  std::string_view fails;  ///< The step that throws: "onLoad" or "onExit".
  int asked = 0;           ///< Requests sent behind the blocker.
  bool onItsWay = false;   ///< A request is on its way: a visit that enters holds the blocker.
};

/// Adds up the gold of its replies in the state that its visits share, and shows it with what the visit has been
/// through: how often it entered and left, and how many frames it has had. While entered it holds an update handler of
/// its page's name.
class TallyPage final : public Page {
 public:
  explicit TallyPage(const PageContext& context) : Page(context, "Tally") {
    onReply(kReward, [this](const OPUserRewardRet& reward) {
      tally_.gold += reward.goldcoins();
      noticeText("Counted");
      draw();
    });
    onButton("onBlock", [this] { blockTouches(); });
    onButton("onUnblock", [this] { unblockTouches(); });
    onButton("onAsk", [this] {
      blockTouches();
      ++tally_.asked;
      tally_.onItsWay = true;
    });
  }

 private:
  void onLoad() override {
    Page::onLoad();
    failIf("onLoad");
  }
  void onEnter() override {
    ++entries_;
    if (name() == "Tally") ++tally_.entries;
    if (tally_.onItsWay) blockTouches();
    registerPacket();
    layer().RegisterUpdateHandler(name(), guarded([this] { ++tally_.handled; }));
    draw();
  }
  void onExecute() override {
    ++ticks_;
    draw();
  }
  void onExit() override {
    ++exits_;
    layer().RemoveUpdateHandler(name());
    draw();
    failIf("onExit");
  }
  void failIf(std::string_view step) const {
    if (tally_.fails == step) throw std::runtime_error("broken");
  }
  void draw() {
    view().setText("mGold", std::to_string(tally_.gold));
    view().setText("mVisit", fmt::format("{} {} {}", entries_, exits_, ticks_));
  }

  Tally& tally_ = layer().state<Tally>();
  int entries_ = 0;
  int exits_ = 0;
  int ticks_ = 0;
};

/// Embeds a "Tally" as it loads, as the Hell Trial embeds its screens.
class HolderPage final : public Page {
 public:
  explicit HolderPage(const PageContext& context) : Page(context, "Holder") {}

 private:
  void onLoad() override {
    Page::onLoad();
    embed<Page>("Tally", "mSlot");
  }
};

struct Visits : PageTest {
  Visits()
      : PageTest([](FeatureLayer& layer) {
          layer.definePage<TallyPage>("Tally");
          layer.definePage<TallyPage>("Other");
          layer.definePage<HolderPage>("Holder");
        }) {
    for (const auto* name : {"Tally", "Other"}) {
      setLayout(name, R"(<PageFrame><label var="mGold"/><label var="mVisit"/></PageFrame>)");
    }
    setLayout("Holder", R"(<PageFrame><node var="mSlot"/></PageFrame>)");
  }

  /// Entries, exits and frames of a visit.
  std::string visit(int nth) { return page("Tally", nth).text("mVisit"); }
  Tally& tally() { return layer().state<Tally>(); }

  /// A visit of "Tally" that the host makes and keeps itself, and gives these events.
  std::shared_ptr<standin::ScenePage> hostsVisit(std::initializer_list<const char*> events) {
    auto made = standIn().scene().make<standin::ScenePage>("Tally");
    layer().construct("qelCreat_Tally", *made);
    standIn().scene().root().addChild(made);
    for (const auto* event : events) made->send(event);
    standIn().settle();
    return made;
  }
};

// The same page shown and pushed over itself: the visit below leaves when the one on top enters, hears nothing and has
// no frames while covered. Uncovered, it is entered again, with its layout loaded anew, at its next event, before it
// draws: here its next frame.
TEST_F(Visits, OneVisitOfAPageIsEnteredAtATime) {
  show("Tally");
  open("Tally");
  frames(2);
  EXPECT_EQ(visit(0), "1 1 0");
  EXPECT_EQ(visit(1), "1 0 2");
  replyBytes(kReward.opcode, kFiveGold);
  EXPECT_THAT(notices(), ElementsAre("Counted"));
  EXPECT_EQ(page("Tally", 1).text("mGold"), "5");
  close("Tally");
  EXPECT_EQ(visit(0), "1 1 0");
  frames(1);
  EXPECT_EQ(page("Tally").text("mGold"), "5");
  EXPECT_EQ(visit(0), "2 1 1");
  replyBytes(kReward.opcode, kFiveGold);
  EXPECT_EQ(page("Tally").text("mGold"), "10");
  EXPECT_THAT(notices(), ElementsAre("Counted"));
}

// What arrives once the visit on top has gone, before the one below has had a frame, is not lost: the visit below
// stayed subscribed, wakes at it, and it acts once.
TEST_F(Visits, AReplyRightAfterTheTopHasGoneWakesTheVisitBelow) {
  show("Tally");
  open("Tally");
  close("Tally");
  replyBytes(kReward.opcode, kFiveGold);
  EXPECT_THAT(notices(), ElementsAre("Counted"));
  EXPECT_EQ(visit(0), "2 1 0");
  EXPECT_EQ(page("Tally").text("mGold"), "5");
}

// Both visits closed at once, as a change of the main page does, do what closing one does: the visit below is not
// entered again on its way out.
TEST_F(Visits, ClosingBothVisitsAtOnceEntersNeitherAgain) {
  show("Tally");
  open("Tally");
  show("Other");
  frames(1);
  EXPECT_EQ(tally().entries, 2);
  EXPECT_THAT(complaints(), IsEmpty());
}

// A covered visit that the host closes itself is not entered again, and one that the host enters again covers the one
// on top.
TEST_F(Visits, ACoveredVisitEntersAgainOnlyWhileItIsOpen) {
  show("Tally");
  open("Tally");
  page("Tally", 0).press("qelExit");
  close("Tally");
  EXPECT_EQ(visit(0), "1 1 0");
  frames(1);
  EXPECT_EQ(visit(0), "1 1 1");  // The host still gives it frames, as it may give a page that it has left.

  show("Tally");
  open("Tally");
  page("Tally", 0).press("qelEnter");  // The host enters the one below again: the one on top is covered.
  EXPECT_EQ(visit(1), "1 1 0");
  frames(1);
  EXPECT_EQ(visit(0), "2 1 1");
  EXPECT_EQ(visit(1), "1 1 0");
}

// The touch blocker stays up while any visit holds it, whichever leaves first; a visit that is covered lets go of it.
TEST_F(Visits, TheBlockerComesDownWhenNoVisitHoldsIt) {
  show("Tally");
  page("Tally").press("onBlock");
  open("Other");
  page("Other").press("onBlock");
  close("Other");
  EXPECT_TRUE(blocked());
  page("Tally").press("onUnblock");
  EXPECT_FALSE(blocked());

  page("Tally").press("onBlock");
  open("Tally");
  EXPECT_FALSE(blocked());
  page("Tally", 1).press("onBlock");
  close("Tally");
  EXPECT_FALSE(blocked());
}

// A visit that goes without leaving, as when the host destroys its container, hands over as leaving does: the visit
// covered last, the one in sight, enters again at the next event that reaches a visit, and the blocker comes down.
TEST_F(Visits, AVisitGoneWithoutLeavingHandsOverToTheOneCoveredLast) {
  show("Tally");
  open("Tally");
  auto top = hostsVisit({"qelInit", "qelLoad", "qelEnter", "onBlock"});
  top->removeFromParent();
  top.reset();
  standIn().settle();
  EXPECT_FALSE(blocked());
  frames(1);
  EXPECT_EQ(visit(0), "1 1 0");
  EXPECT_EQ(visit(1), "2 1 1");
}

// The host may exit a visit twice, or one that it has not entered: that exit leaves what the visit entered has set up.
TEST_F(Visits, AVisitThatIsNotEnteredLeavesTheOneEnteredAlone) {
  show("Tally");
  open("Tally");
  page("Tally", 1).press("qelExit");
  page("Tally", 1).press("qelExit");
  frames(2);  // The one below wakes at its first frame, and its update handler runs from the next.
  EXPECT_EQ(tally().handled, 1);
  const auto unentered = hostsVisit({"qelInit", "qelExit"});
  frames(1);
  EXPECT_EQ(tally().handled, 2);
  EXPECT_EQ(visit(0), "2 1 3");
}

// A fault in a visit's exit or load stops no hand-over: the visit covered still lets go of the blocker, and the one
// below still enters again.
TEST_F(Visits, AFaultInAnExitOrALoadStopsNoHandOver) {
  const auto faulted = [&] { return complaints() == Lines{"fault: Exception in Tally: broken"}; };
  show("Tally");
  page("Tally").press("onBlock");
  tally().fails = "onExit";
  open("Tally");
  EXPECT_TRUE(faulted());
  EXPECT_FALSE(blocked());
  close("Tally");
  EXPECT_TRUE(faulted());
  frames(1);
  EXPECT_EQ(visit(0), "2 1 1");
  tally().fails = "onLoad";
  open("Tally");
  EXPECT_TRUE(faulted());
  close("Tally");
  frames(1);
  EXPECT_TRUE(faulted());
  EXPECT_EQ(visit(0), "3 2 2");
}

// A button of a container that an uncovered visit embeds wakes that visit, whose load makes its embedded containers
// anew: the container that the load has dropped does nothing more, as the blocker that it would raise for its request
// would come down as it dies and let a second request through. The new one takes the next tap.
TEST_F(Visits, AButtonOfAnEmbeddedContainerThatItsVisitsWakeDropsDoesNothing) {
  show("Holder");
  open("Holder");
  close("Holder");
  page("Tally").press("onAsk");
  EXPECT_EQ(tally().asked, 0);
  EXPECT_FALSE(blocked());
  page("Tally").press("onAsk");
  EXPECT_EQ(tally().asked, 1);
  EXPECT_TRUE(blocked());
  EXPECT_THAT(complaints(), IsEmpty());
}

// Uncovered, a visit holds the blocker again only as it wakes: a tap that reaches it before then, as when the host
// gives it no frame, wakes it, and is then not taken when its entry has raised the blocker, as it would not have
// reached a visit awake.
TEST_F(Visits, ATapThatWakesAVisitWhoseEntryRaisesTheBlockerIsNotTaken) {
  show("Tally");
  page("Tally").press("onAsk");
  open("Tally");
  EXPECT_TRUE(blocked());
  close("Tally");
  page("Tally").press("onAsk");
  EXPECT_EQ(tally().asked, 1);
  EXPECT_TRUE(blocked());
  EXPECT_EQ(visit(0), "2 1 0");
}

}  // namespace
}  // namespace qel
