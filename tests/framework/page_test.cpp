// The page classes: events, replies, subscriptions and lifetimes.
#include "qel/framework/page/common_page.h"
#include "qel/protocol/UserRewards_pb.pb.h"
#include "tests/framework/open_page.h"
#include "tests/support/allocations.h"

namespace qel {
namespace {

// Opens a page, wires handlers to it from outside, and sends it events, raw reply bytes and
// closings to see what arrives and what outlives what. Subscribing is a step of its own after the
// wiring, so the tests call `registerPacket` or `registerMessages` before they send anything that
// must be heard. Several tests keep the address of a reply to show when its storage is reused,
// which relies on that storage staying in place while the page exists. The last ones cover logging
// and the pages that the layer defines itself.
constexpr Reply<OPUserRewardRet> kReward{9002};
constexpr std::string_view kFiveGold = "\x10\x05";

using Pages = OpenPageTest;

TEST_F(Pages, ANumberedFamilyGetsItsNumberAndUnknownEventsAreIgnored) {
  std::vector<int> tabs;
  std::vector<int> slots;
  OpenPage& opened = openPage();
  opened.onButtons(
      "onTab", [&](int number) { tabs.push_back(number); }, Numbering::WholeNumber);
  opened.onButtons("onSlot", [&](int number) { slots.push_back(number); });
  log();
  // With whole numbers "onTab10" gives 10, and names without a number after the prefix are
  // ignored.
  for (const auto* event : {"onTab2", "onTab10", "onTab", "onTable", "onOther"}) press(event);
  // By default the last character is the number: "onSlot12" gives 2, and "row_onSlot_4" counts
  // although the name is not at its start. "onSlot1b" does not end in a digit and is dropped.
  for (const auto* event : {"onSlot3", "onSlot12", "row_onSlot_4", "onSlot", "onSlot1b"}) press(event);
  EXPECT_THAT(tabs, ElementsAre(2, 10));
  EXPECT_THAT(slots, ElementsAre(3, 2, 4));
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(Pages, AStandardEventReachesItsOwnHandlerWhateverIsWiredUnderItsName) {
  OpenPage& opened = openPage();
  int wired = 0;
  for (const auto* event : {"qelEnter", "qelExecute", "qelTimeout"}) opened.onButton(event, [&] { ++wired; });
  for (const auto* event : {"qelEnter", "qelExecute", "qelTimeout"}) press(event);
  EXPECT_EQ(wired, 0);
  // Of the three events only qelTimeout is a packet error, and it counts although a handler was
  // wired under its name.
  EXPECT_EQ(opened.packetErrors, 1);
}

TEST_F(Pages, UndecodableBytesAndFailuresArePacketErrors) {
  OpenPage& opened = openPage();
  std::vector<int> gold;
  opened.onReply(kReward, [&](const OPUserRewardRet& reward) { gold.push_back(reward.goldcoins()); });
  opened.registerPacket();
  // The byte announces goldCoins and no value follows, so decoding stops at byte 1 of 1.
  replyBytes(kReward.opcode, "\x10");
  EXPECT_THAT(log(),
              Contains("The reply 9002 does not decode as OPUserRewardRet: goldCoins is cut short, at byte 1 of 1"));
  for (const auto* event : {"qelSendPacketFailed", "qelConnectFailed", "qelTimeout", "qelPacketError"}) press(event);
  replyBytes(kReward.opcode, kFiveGold);
  // One for the bytes that did not decode and four for the events. The good reply after them still
  // arrives, so errors do not end the subscription.
  EXPECT_EQ(opened.packetErrors, 5);
  EXPECT_THAT(gold, ElementsAre(5));
}

TEST_F(Pages, AReplyIsKeptUntilTheNextOfItsOpcodeAndBytesThatDoNotDecodeLeaveItAsItWas) {
  OpenPage& opened = openPage();
  const OPUserRewardRet* kept = nullptr;
  std::vector<int> heard;
  opened.onReply(kReward, [&](const OPUserRewardRet& reward) {
    // Takes the address of the first reply only, so the checks below see what later replies do to
    // that storage.
    if (!kept) kept = &reward;
    heard.push_back(reward.goldcoins());
    // A reply of the same opcode that a handler lets in is decoded apart, and leaves this one alone.
    if (reward.goldcoins() == 5) replyBytes(kReward.opcode, "\x10\x06");
    heard.push_back(reward.goldcoins());
  });
  opened.registerPacket();
  replyBytes(kReward.opcode, kFiveGold);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->goldcoins(), 5);
  replyBytes(kReward.opcode, "\x10");
  EXPECT_EQ(kept->goldcoins(), 5);
  replyBytes(kReward.opcode, "\x10\x07");
  EXPECT_EQ(kept->goldcoins(), 7);  // In the same storage.
  // The first reply notes 5, the one let in from its handler notes 6 twice, then the outer handler
  // goes on and still reads 5. The undecodable bytes add nothing, and the last reply notes 7
  // twice.
  EXPECT_THAT(heard, ElementsAre(5, 6, 6, 5, 7, 7));
  EXPECT_EQ(opened.packetErrors, 1);
}

// A handler that keeps its rows swaps them out and leaves the old ones in the reply's storage, which the next reply
// reuses, long or short, while the page is open; as the page leaves, that spare set is let go.
TEST_F(Pages, WhatAHandlerThatKeepsAReplyLeavesIsReusedUntilThePageLeaves) {
  OpenPage& opened = openPage();
  google::protobuf::RepeatedPtrField<OPRewardInfoRet::RewardInfo> rows;
  const OPUserRewardRet* left = nullptr;
  opened.onReply(kReward, [&](OPUserRewardRet&& reward) {
    left = &reward;
    // Swapping exchanges the storage without copying rows, so what the handler held before now
    // lies in the reply.
    rows.Swap(reward.mutable_reward());
  });
  opened.registerPacket();
  const auto replyOf = [](int count) {
    OPUserRewardRet reward;
    for (int row = 1; row <= count; ++row) {
      auto& info = *reward.add_reward();
      info.set_itemid(row);
      info.set_itemtype(61000);
      info.set_count(row);
    }
    return protocol::serialize(reward);
  };
  // After the second reply the reply's storage holds the 3 old rows, after the third the 20000 of
  // the second. Only then is there a long spare set to reuse.
  for (const int count : {3, 20000, 20000}) {
    replyBytes(kReward.opcode, replyOf(count));
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(rows.size(), count);
    EXPECT_EQ(rows.Get(count - 1).count(), count);
  }
  EXPECT_EQ(left->reward_size(), 20000) << "the long rows that the last reply took the place of, for the next";
  // Serialized beforehand, so that the count below covers the reply alone.
  const auto bytes = replyOf(20000);
  // Far fewer allocations than rows, so the row objects themselves must have been reused.
  EXPECT_LT(allocationsDuring([&] { replyBytes(kReward.opcode, bytes); }), 100);
  replyBytes(kReward.opcode, replyOf(2));
  // A short reply does not shrink anything: the handler gets its 2 rows and gives up the 20000
  // that it held.
  EXPECT_EQ(left->reward_size(), 20000);
  EXPECT_EQ(rows.size(), 2);

  press("qelExit");
  // Merely clearing the message would keep the row objects allocated, so the size is compared with
  // that of a fresh one.
  EXPECT_EQ(left->SpaceUsedLong(), OPUserRewardRet().SpaceUsedLong()) << "nothing is kept once the page has left";
  EXPECT_EQ(rows.size(), 2);
}

// A refill of a short list is read into the rows that the handler gave up at the one before: the page holds its rows
// and one spare set, not two.
TEST_F(Pages, AHandlerThatKeepsAShortReplyHasItReadIntoTheRowsThatItGaveUpLast) {
  OpenPage& opened = openPage();
  google::protobuf::RepeatedPtrField<OPRewardInfoRet::RewardInfo> rows;
  std::vector<std::vector<const void*>> held;
  opened.onReply(kReward, [&](OPUserRewardRet&& reward) {
    // The first two refills are read into two different sets of rows. From then on the sets change
    // places: one is with the handler while the next refill is read into the other.
    rows.Swap(reward.mutable_reward());
    held.emplace_back();
    for (const auto& row : rows) held.back().push_back(&row);
  });
  opened.registerPacket();
  OPUserRewardRet reward;
  for (int row = 1; row <= 50; ++row) reward.add_reward()->set_itemid(row);
  for (int refill = 0; refill < 4; ++refill) replyBytes(kReward.opcode, protocol::serialize(reward));
  ASSERT_EQ(held.size(), 4U);
  EXPECT_TRUE(held[2] == held[0]) << "the third is read into the first one's rows";
  EXPECT_TRUE(held[3] == held[1]) << "the fourth into the second one's";
  // Without this the two checks above would also pass if all refills used the same rows.
  EXPECT_TRUE(held[1] != held[0]);
}

TEST_F(Pages, EveryHearerGetsEachReplyWholeAndNothingOfAnEarlierOneWhateverItsHandlerTookAway) {
  const auto shown = [](const OPUserRewardRet& reward) {
    // A dash stands for a field that the reply did not carry, which keeps it apart from one sent
    // as zero.
    return fmt::format("{}/{}", reward.has_goldcoins() ? std::to_string(reward.goldcoins()) : "-",
                       reward.has_silvercoins() ? reward.silvercoins() : "-");
  };
  OpenPage& opened = openPage();
  OPUserRewardRet taken;
  std::vector<std::string> page;
  std::vector<std::string> listener;
  opened.onReply(kReward, [&](OPUserRewardRet&& reward) {
    // Moving the reply out must cost neither the listener this reply nor the next one its clean
    // start.
    taken = std::move(reward);
    page.push_back(shown(taken));
  });
  opened.registerPacket();
  game().listen(kReward, [&](const OPUserRewardRet& reward) { listener.push_back(shown(reward)); });
  // The literals are split because a hex escape would take the digit after it as part of itself.
  // The third entry does not decode, so seven replies give six results. After "5/9" comes "6/-":
  // the silver of the first must not show through.
  for (const std::string_view bytes : {"\x10\x05\x1a\x01"
                                       "9",
                                       "\x10\x06", "\x10",
                                       "\x1a\x01"
                                       "8",
                                       "", "\x10\x07", ""}) {
    replyBytes(kReward.opcode, bytes);
  }
  const auto expected = ElementsAre("5/9", "6/-", "-/8", "-/-", "7/-", "-/-");
  EXPECT_THAT(page, expected);
  EXPECT_THAT(listener, expected);
  EXPECT_EQ(shown(taken), "-/-");
  EXPECT_EQ(opened.packetErrors, 1);
}

TEST_F(Pages, AListenerHearsRepliesWithoutAPageAndSkipsUndecodableOnes) {
  std::vector<int> gold;
  game().listen(kReward, [&](const OPUserRewardRet& reward) { gold.push_back(reward.goldcoins()); });
  replyBytes(kReward.opcode, "\x10");
  // The listener is still there after the reply that it had to skip.
  replyBytes(kReward.opcode, kFiveGold);
  EXPECT_THAT(gold, ElementsAre(5));
  EXPECT_THAT(log(),
              Contains("The reply 9002 does not decode as OPUserRewardRet: goldCoins is cut short, at byte 1 of 1"));
}

TEST_F(Pages, SubscriptionsEndOnExitUnlessKept) {
  OpenPage& opened = openPage();
  int heard = 0;
  opened.onReply(kReward, [&] { ++heard; });
  opened.onPageClosed("Other", [&] { ++heard; });
  const auto heardAfterExit = [&] {
    opened.registerPacket();
    opened.registerMessages();
    press("qelExit");
    replyBytes(kReward.opcode, "a handler without a message parses nothing");
    close("Other");
    close("Another");
    // Hands back the count and sets it to zero, so that the second run starts afresh.
    return std::exchange(heard, 0);
  };
  EXPECT_EQ(heardAfterExit(), 0);
  opened.keepSubscriptionsOnExit();
  // One for the reply and one for the closing of "Other". "Another" was not asked for and adds
  // nothing.
  EXPECT_EQ(heardAfterExit(), 2);
}

TEST_F(Pages, ASubPageStopsListeningWhenTheHubMovesOn) {
  OpenPage& opened = openPage();
  opened.container().setTag(3);
  int heard = 0;
  opened.onPageClosed("Other", [&] { ++heard; });
  opened.dropMessagesWhenHubMovesOn();
  opened.registerMessages();
  // A change to the page's own tag, 3, leaves it listening and counts one closing. The change to 4
  // ends that, so the count stays at 1.
  for (const int shown : {3, 4}) {
    post(MsgAdventurePageHasChange{shown});
    close("Other");
    EXPECT_EQ(heard, 1);
  }
}

TEST_F(Pages, AHandlerMayCloseItsPageAndALaterCallbackDoesNothing) {
  OpenPage& opened = openPage(R"(<label var="mNote"/>)");
  int called = 0;
  // The guard ties the callback to the page: it runs as long as the page exists and does nothing
  // afterwards.
  const auto callback = opened.guarded([&] { ++called; });
  opened.onButton("onClose", [&] {
    opened.close();
    // The page has been told to close but must live until its handler returns, so its view and the
    // guarded callback still work here.
    opened.view().setText("mNote", "still here");
    callback();
  });
  tap("onClose");
  EXPECT_FALSE(layer().findPage<OpenPage>("Open"));
  callback();
  EXPECT_EQ(called, 1);
}

TEST_F(Pages, LeavingLowersTheBlockerThatThePageStillHolds) {
  OpenPage& opened = openPage();
  opened.blockTouches();
  back();
  EXPECT_FALSE(blocked());

  OpenPage& again = openPage();
  again.blockTouches();
  // The page has now given back its own blocker, so leaving must not lower a second one.
  again.unblockTouches();
  host().mainFrame.showNoTouch();  // Another's, which this page must leave alone.
  back();
  EXPECT_TRUE(blocked());
}

TEST_F(Pages, AnExceptionInAHandlerLeavesThePageWorking) {
  OpenPage& opened = openPage();
  opened.onButton("onBad", [] { throw std::runtime_error("broken"); });
  opened.onButton("onClose", &OpenPage::close);
  press("onBad");
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("Exception in Open: broken")));
  // A tap after the exception shows that the page still takes events.
  tap("onClose");
  EXPECT_FALSE(isOpen("Open"));
}

class LoggingPage final : public CommonPage {
 public:
  LoggingPage(const PageContext& context, bool showLog) : CommonPage(context, {"Open", showLog}) {
    // Wired without a handler of its own, so the event counts as expected and goes to the page's
    // default.
    onButton("onClose");
  }
};

TEST_F(Pages, ThePageClassLogsUnexpectedEventsAndOnRequestItsDefaults) {
  setLayout("Open", "<PageFrame/>");
  // Both names share one class and one layout and differ only in the logging flag.
  layer().definePage<LoggingPage>("Quiet", false);
  layer().definePage<LoggingPage>("Loud", true);
  log();
  open("Quiet");
  tap("onClose");
  press("onHelp");
  EXPECT_THAT(log(), ElementsAre("OnCreate__Quiet", "error===>unExpected event Name : Quiet->onHelp"));
  press(std::string(5000, 'x'));
  // Only the event name goes through forLog; the prefix is put in front afterwards.
  EXPECT_THAT(log(), ElementsAre(forLog(std::string(5000, 'x')).insert(0, "error===>unExpected event Name : Quiet->")));
  open("Loud");
  tap("onClose");
  EXPECT_THAT(log(), ElementsAre("OnCreate__Loud", "Loud   onInit  called!", "Loud   onLoad  called!",
                                 "Loud   onEnter  called!", "Loud   onClose  called!"));
}

TEST_F(Pages, TheCommonPagesSurviveAnEmptyLayoutAndASecondEntry) {
  for (const auto* layoutName :
       {"PackPreivew", "DeepSeaTreasurePage", "RewardPopUp", "CommonHelpPopUp", "PopUpN", "RebateCouponPopUp",
        "SlotsExchange", "ConnectionFailedPopUp", "BattleLoadingAni", "AdventureListPage", "Open"}) {
    // The pattern leaves out the elements whose names begin with m, so the pages have to cope with
    // nodes that are not there.
    setLayout(layoutName, R"(<node w="640" h="960" absent="m*"/>)");
  }
  for (const std::string& name : layer().pageNames()) {
    open(name);
    frames(2);
    // Leaving and entering again without a new load must work as well as the first entry.
    press("qelExit");
    press("qelEnter");
    close(name);
    EXPECT_THAT(complaints(), IsEmpty()) << name;
  }
}

}  // namespace
}  // namespace qel
