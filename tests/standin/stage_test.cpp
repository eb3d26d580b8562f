// The page stack, the connection, the hub and fights.
#include <tuple>
#include <utility>

#include "qel/protocol/AdventureInfo_pb.pb.h"
#include "qel/protocol/DisposeSysMsgInfo_pb.pb.h"
#include "qel/standin/scene/scene.h"
#include "tests/standin/probe.h"

namespace qel {
namespace {

using Stage = ProbeTest;
using testing::UnorderedElementsAre;

// The probe pages write down what happens to them, and events() hands over that list and empties
// it. React is called with each event as it happens, so a test can act from inside a page's
// handler.
TEST_F(Stage, NavigationWaitsForTheHandlerAndKeepsItsOrder) {
  open("A");
  react = [&](const std::string& event) {
    if (event != "A press") return;
    host().mainFrame.pushPage("B");
    host().mainFrame.popPage("A");
    host().mainFrame.popPage("C");
    // Still inside the handler: the three requests are queued and nothing has moved yet.
    EXPECT_THAT(events(), ElementsAre("A enter", "A press"));
  };
  tap("onPress");
  // The requests are carried out in the order made. C was not open, yet the page on top is told of
  // its closing all the same.
  EXPECT_THAT(events(), ElementsAre("B enter", "A exit", "A unload", "B closed A", "B closed C"));
  EXPECT_THAT(messages(), ElementsAre("PushPage B", "PopPage A", "PopPage C"));

  // Pushing a page that is already open takes the old one down before the new one enters.
  open("B");
  EXPECT_THAT(events(), ElementsAre("B exit", "B unload", "B enter"));
}

TEST_F(Stage, ChangingAndPoppingAllSpareWhatTheyShould) {
  open("A");
  post(MsgMainFrameCoverShow{"C"});
  // The base page is replaced, while the page pushed on it and the cover stay.
  post(MsgMainFrameChangePage{"B", false});
  EXPECT_THAT(pages(), ElementsAre("B", "A", "C"));
  frames();
  // One frame ticks each of the three open pages once.
  EXPECT_EQ(ticks, 3);
  // Popping everything spares the base and the cover.
  close("popAllPage");
  EXPECT_THAT(pages(), ElementsAre("B", "C"));
  // Two pages are open and back is pressed three times; the stack ends at MainPage and does not
  // run empty.
  back();
  back();
  back();
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
}

TEST_F(Stage, PagesThatPostForEverAreStopped) {
  react = [&](const std::string& event) {
    // B is not open, but popping it still reports it as closed, which pops it again, and so on.
    // Without a limit, the close below would not return.
    if (event == "A closed B") host().mainFrame.popPage("B");
  };
  open("A");
  close("B");
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("without end")));
}

// As for each reward of a reply that holds a hundred thousand.
TEST_F(Stage, ALongButEndingBurstOfMessagesIsCarriedOut) {
  int titles = 0;
  host().messages.regisiterMessageHandler(getTypeId(MsgTitleStatusChange{}), [&](const GameMessage&) { ++titles; });
  react = [&](const std::string& event) {
    if (event != "A enter") return;
    // The loop includes its upper bound, hence 100,001 messages. The limit on endless posting must
    // let a burst like this through.
    for (int row = 0; row <= 100'000; ++row) host().messages.sendMessageForScript(MsgTitleStatusChange{});
  };
  open("A");
  EXPECT_EQ(titles, 100'001);
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(Stage, AReplyComesOnALaterFrameToHandlersAndThenToEveryPage) {
  open("A");
  open("B");
  host().packets.registerPacketHandler(106, [&](std::string_view) {
    // The handler runs before any page has heard of the reply. Reading the events here also
    // empties the list.
    EXPECT_THAT(events(), ElementsAre("A enter", "B enter"));
    // B is popped before the pages are told, yet it still hears the reply, because the closing
    // waits its turn.
    host().mainFrame.popPage("B");
  });
  serve();
  // The bytes are field 1 with the value 1, which reads as "version: 1".
  host().packets.sendPakcet(105, "\x08\x01", true);
  EXPECT_THAT(sent(), ElementsAre("105 version: 1"));
  // Sending returns before the reply is dealt with, so the pop has not happened.
  EXPECT_TRUE(isOpen("B"));
  frames();
  EXPECT_THAT(events(), ElementsAre("A 106", "B 106", "B exit", "B unload", "A closed B"));
  fail(Failure::Timeout);
  EXPECT_THAT(events(), ElementsAre("A error"));
}

TEST_F(Stage, OnlyAnAwaitedReplyThatARunningServerLacksIsAComplaint) {
  // Sent before the server runs, so the lack of an answer is no complaint. The second request
  // awaits none, which leaves the third.
  host().packets.sendPakcet(1'000'001, "", true);
  serve();
  host().packets.sendPakcet(1'000'002, "", false);
  host().packets.sendPakcet(1'000'003, "", true);
  frames();
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("1000003")));
}

TEST_F(Stage, TheHostGrantsAMailsRewardWithoutAPopup) {
  OPDisposeSysMsgRet mail;
  mail.mutable_rewardinfo()->set_goldcoins(77);
  // Silver travels as text and gold as a number; the player holds both as numbers.
  mail.mutable_rewardinfo()->set_silvercoins("88");
  replyBytes(92, protocol::serialize(mail));
  // Bytes that cannot be decoded change nothing and open nothing.
  replyBytes(92, "\xff");
  EXPECT_EQ(player().goldcoins, 77);
  EXPECT_EQ(player().silvercoins, 88);
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
}

TEST_F(Stage, TheHostShowsALineUpAndCountsTheFragments) {
  reply(218, R"(playerName: "Foe" playerLevel: 12)");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "TeamBattleView"));
  EXPECT_EQ(text("hostArguments"), "Foe Lv12");
  // Both fragments are empty and therefore alike, but each is counted. The broken reply after them
  // leaves the count at 2.
  reply(30102, "fragmentItem {} fragmentItem {}");
  replyBytes(30102, "\xff");
  EXPECT_EQ(host().serverData.getFragmentBookInfoMapTotalNum(), 2);
}

TEST_F(Stage, TheHubSwitchesPushesAndRemovesActivities) {
  openActivity(12);
  EXPECT_EQ(container().getTag(), 2);
  tap("First");
  // The page in the hub hears of the change before it is taken down, and the new one enters last.
  EXPECT_THAT(events(), ElementsAre("B enter", "B hub change", "B exit", "B unload", "A enter"));
  frames();
  EXPECT_EQ(ticks, 1);
  // This activity opens as a page over the hub, so A stays in place beneath it.
  tap("Third");
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "A", "C"));
  EXPECT_EQ(container().getTag(), 3);
  back();
  // Removing the activity that is on show closes its page as well, and its button goes from the
  // strip, so the tap below finds nothing.
  post(MsgAdventureRemoveItem{1});
  EXPECT_THAT(pages(), ElementsAre("AdventurePage"));
  EXPECT_FALSE(host().serverData.hasAdventureId(1));
  EXPECT_THROW(tap("First"), DriverError);
}

TEST_F(Stage, TheHostTakesTheActivityListBeforeAnyoneHearsItAndShowsItsBadges) {
  openActivity(12);
  OPAdventureInfoRet list;
  // Each row is the entry's own id, its activity and its count of tips. Id and activity differ on
  // purpose, so that mixing them up would show.
  for (const auto& [tag, activity, tips] : {std::tuple{7, 1, 2}, {8, 2, 0}}) {
    auto& item = *list.add_adventureitem();
    item.set_id(tag);
    item.set_adventureid(activity);
    item.set_itemcount(tips);
  }
  const auto held = [&] { return host().serverData.getAdventureItemInfoMapTotalNum(); };
  // This handler and react below both look for entry 7, so they fail if the host stores the list
  // after passing the reply on.
  host().packets.registerPacketHandler(
      106, [&](std::string_view) { EXPECT_NE(host().serverData.getAdventureItemInfoByID(7), nullptr); });
  events();
  react = [&](const std::string& event) {
    EXPECT_EQ(host().serverData.getAdventureItemInfoByID(7)->tipCount, 2) << event;
  };
  replyBytes(106, protocol::serialize(list));
  EXPECT_THAT(events(), ElementsAre("B 106"));
  // The tips change further down, so the check must not run on later events.
  react = nullptr;
  frames();
  Target first = page("AdventurePage").rowAt(0, "hostStrip");
  EXPECT_TRUE(first.visible("hostBadge"));
  EXPECT_EQ(first.text("hostTips"), "2");
  EXPECT_FALSE(page("AdventurePage").rowAt(1, "hostStrip").visible("hostBadge"));

  // Three claims against two tips: the count stops at zero. The claim names the activity, 1, while
  // the entry is looked up by its id, 7.
  for (int claim = 0; claim < 3; ++claim) host().serverData.deductTipCountByAdventureID(1);
  frames();
  EXPECT_EQ(host().serverData.getAdventureItemInfoByID(7)->tipCount, 0);
  EXPECT_FALSE(page("AdventurePage").rowAt(0, "hostStrip").visible("hostBadge"));
  replyBytes(106, "\xff");
  // A list that cannot be decoded does not clear the one already held.
  EXPECT_EQ(held(), 2);
}

TEST_F(Stage, EachFailureReachesEveryOpenPageOnce) {
  openActivity(12);
  open("A");
  events();
  for (const Failure failure : {Failure::SendFailed, Failure::ConnectFailed, Failure::Timeout, Failure::PacketError}) {
    // B sits inside the hub and A lies on top, so a page reached both through the stack and
    // through its parent would hear the failure twice.
    fail(failure);
    EXPECT_THAT(events(), UnorderedElementsAre("B error", "A error"));
  }
}

// The layer hears each failure first, by the request that failed; then only the pages that are entered get its event.
TEST_F(Stage, AFailureReachesTheLayerByItsRequestAndThenTheEnteredPagesAlone) {
  open("A");
  events();
  // The failure handler and the pages write to the same list, so it shows which of them came
  // first.
  Lines heard;
  host().packets.registerFailureHandler([&](int opcode) { heard.push_back(fmt::format("failed {}", opcode)); });
  react = [&](const std::string& event) { heard.push_back(event); };
  host().packets.sendPakcet(105, "\x08\x01", true);
  host().packets.sendPakcet(71013, "", false);
  fail(Failure::Timeout);  // The newest request that awaits an answer.
  // Given an opcode, the failure is reported for that one, whether or not it was asked for.
  fail(Failure::SendFailed, 77);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed 105", "A error", "failed 77", "A error"));

  setHarshness({.answerDelay = 1});
  // With the delay set, the failure comes later, after the page has left. The handler still hears
  // it, but A gets no error event, nor is one made up for on its return.
  fail(Failure::Timeout, 105);
  leaveAndReturn(2);  // It fails while the page is away.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A exit", "failed 105", "A enter"));
}

TEST_F(Stage, TheSmallServicesKeepTheirWord) {
  setLayout("Probe", R"(<row><button var="mTab1"/><button var="mTab2"/><button var="mTab4"/></row>)");
  open("A");
  PtxContainer& a = container();
  // Tabs are numbered from 1. Number 3 is an empty slot, 0 and 6 lie outside the array, and each
  // of these leaves no tab selected.
  MenuItem* const tabs[] = {a.getVarMenuItem("mTab1"), a.getVarMenuItem("mTab2"), nullptr, a.getVarMenuItem("mTab4"),
                            nullptr};
  for (const int chosen : {2, 4, 3, 0, 6}) {
    host().resources.setTabLabelAdapte(tabs, chosen);
    for (const int tab : {1, 2, 4}) EXPECT_EQ(selected(fmt::format("mTab{}", tab)), tab == chosen) << chosen;
  }

  host().mainFrame.showNoTouch();
  // Shown twice and hidden once: the block is a switch and not a count.
  host().mainFrame.showNoTouch();
  EXPECT_TRUE(blocked());
  host().mainFrame.hideNoTouch();
  EXPECT_FALSE(blocked());

  UserDefault& stored = host().userDefault;
  EXPECT_EQ(stored.getString("AdventureHelp_3"), "");
  stored.setString("AdventureHelp_3", "one");
  stored.setString("AdventureHelp_3", "two");
  stored.flush();
  host().sound.playEffect("click.mp3");
  EXPECT_EQ(stored.getString("AdventureHelp_3"), "two");
  // Calls that reach out of the game are recorded; setting and reading a value are not.
  EXPECT_THAT(calls(), ElementsAre("flush", "playEffect click.mp3"));

  const RestrictedWord& words = host().wordFilter;
  EXPECT_TRUE(words.isStringOK("好名字"));
  EXPECT_FALSE(words.isStringOK("我是管理员"));
  EXPECT_TRUE(words.isSecretOK("abc123"));
  for (const auto* secret : {"ab c", "密码12", "ab_1"}) EXPECT_FALSE(words.isSecretOK(secret)) << secret;
}

TEST_F(Stage, AnEmbeddedPageHearsOnlyItsSubscriptionsAndItsParent) {
  open("A");
  const auto inner = host().engine.createPage("B");
  container().addChild(inner);
  events();
  // The frames tick A alone, which makes 3 and not 6, and the failure below also passes B by. A
  // packet that B subscribed to does reach it.
  frames(3);
  EXPECT_EQ(ticks, 3);
  fail(Failure::Timeout);
  EXPECT_THAT(events(), ElementsAre("A error"));
  replyBytes(106, "");
  EXPECT_THAT(events(), UnorderedElementsAre("A 106", "B 106"));
  // The stack does not know the inner page, so whoever embedded it must take it down.
  inner->Exit();
  inner->unload();
  EXPECT_THAT(events(), ElementsAre("B exit", "B unload"));
  EXPECT_THAT(pages(), ElementsAre("MainPage", "A"));
}

// A host that makes its containers itself, as docs/host.md's first day does.
TEST_F(Stage, APageThatTheHostOpensItselfIsTickedAndHearsFailuresWhileEntered) {
  open("A");
  events();
  const auto own = standIn().scene().makePage("B");
  standIn().scene().root().addChild(own);
  frames(2);
  EXPECT_EQ(std::exchange(ticks, 0), 2);  // Made but not entered.
  // From here on the page counts as entered: three frames tick both A and B, which makes 6.
  for (const auto* event : {"qelLoad", "qelEnter"}) own->send(event);
  frames(3);
  EXPECT_EQ(std::exchange(ticks, 0), 6);
  fail(Failure::Timeout);
  EXPECT_THAT(events(), ElementsAre("B enter", "A error", "B error"));
  // After its exit the page is still in the scene but gets neither ticks nor failures.
  own->send("qelExit");
  frames(2);
  fail(Failure::Timeout);
  EXPECT_EQ(ticks, 2);
  EXPECT_THAT(events(), ElementsAre("B exit", "A error"));
  own->removeFromParent();
}

// Kept in a list as they enter and exit: whatever their order of entry, they hear in the scene's, and only while in it.
TEST_F(Stage, ThePagesThatTheHostOpensItselfHearInTheScenesOrderWhileAttached) {
  open("A");
  auto& root = standIn().scene().root();
  const auto above = standIn().scene().makePage("C");
  const auto below = standIn().scene().makePage("B");
  // B is added and entered after C but lies lower, at 1 against 5, so it hears first.
  root.addChild(above, 5);
  root.addChild(below, 1);
  for (const auto& page : {above, below}) page->send("qelEnter");
  events();
  fail(Failure::Timeout);
  EXPECT_THAT(events(), ElementsAre("A error", "B error", "C error"));
  // Taken out without an exit: it still counts as entered, but gets nothing while it is out of the
  // scene.
  below->removeFromParent();
  frames();
  EXPECT_EQ(std::exchange(ticks, 0), 2);
  fail(Failure::Timeout);
  EXPECT_THAT(events(), ElementsAre("A error", "C error"));
  above->addChild(below);  // Entered still, now inside the other.
  fail(Failure::Timeout);
  EXPECT_THAT(events(), ElementsAre("A error", "C error", "B error"));
  above->removeFromParent();
}

TEST_F(Stage, AFightEndsOnTheOpenPagesAndRebuildsTheNamedOnes) {
  openActivity(12);
  host().scenes.addRebuildPages("C", RebuildMode::Pushed);  // Left by a fight that was refused.
  // Naming the base starts the list anew, so the leftover C is not rebuilt.
  host().scenes.addRebuildPages("AdventurePage", RebuildMode::Base);
  events();
  react = [&](const std::string& event) {
    // The fight's values are not there yet while the old pages hear of the end and are taken down;
    // they are set by the time the rebuilt page enters.
    EXPECT_EQ(host().blackBoard.hasVarible("Won"), event == "B enter") << event;
    if (event == "B enter") react = nullptr;
  };
  // Entering twice gives the enter, exit, enter in the middle. The end page is pushed after that,
  // on top of the rebuilt ones.
  fight({.board = {{"Won", "true"}}, .endPage = "A", .enterTwice = true});
  EXPECT_THAT(events(), ElementsAre("B fight end", "B exit", "B unload", "B enter", "B exit", "B enter", "A enter"));
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "B", "A"));
}

TEST_F(Stage, ADoubleEntryGetsTwoRoundsOfRepliesInOneFrame) {
  serve();
  react = [&](const std::string& event) {
    // Each entry sends a request and each reply sends the next, so two entries keep two chains
    // going.
    if (event == "B enter" || event == "B 106") host().packets.sendPakcet(105, "\x08\x01", true);
  };
  host().scenes.addRebuildPages("B", RebuildMode::Base);
  fight({.enterTwice = true});
  events();
  frames();
  // Both chains are answered twice within this frame, which makes 4; afterwards it is one reply
  // for each chain and frame.
  EXPECT_EQ(events(), Lines(4, "B 106"));
  frames();
  EXPECT_EQ(events(), Lines(2, "B 106"));
}

TEST_F(Stage, AReplayCoversThePagesAndLeavesThemOpen) {
  open("A");
  replyBytes(10024, "");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "A", "FightPage"));
  tap("onClose");
  // A was covered and not taken down, so it hears of the end without an exit or a second enter.
  EXPECT_THAT(events(), ElementsAre("A enter", "A fight end"));
  EXPECT_THAT(pages(), ElementsAre("MainPage", "A"));
}

TEST_F(Stage, AHostPageShowsWhatItWasGivenAndRunsItsButtons) {
  setTable("HostPages.txt",
           "page\ttitle\tshows\tbutton\tactions\n"
           "BuyPropsCountPage\tBuy\tPrice\tPay\tset Bought $1; value level 9; pop BuyPropsCountPage; push A\n");
  setBlackBoard("Price", "5");
  // The id is given before the page opens, and $1 in the button's actions stands for it.
  host().ptx.getBuyPropsCountPage()->setProductID(42);
  open("BuyPropsCountPage");
  EXPECT_EQ(text("hostArguments"), "42\nPrice = 5");
  // The actions run from left to right: the value is set, the level changed, this page closed and
  // A opened.
  tap("Pay");
  EXPECT_EQ(host().blackBoard.getVarible("Bought"), "42");
  EXPECT_EQ(player().level, 9);
  EXPECT_THAT(pages(), ElementsAre("MainPage", "A"));

  // Pushed again, the open page is made anew, and keeps what it was given last.
  open("BuyPropsCountPage");
  // Given to the page while it is open, the new id shows at once; the push after it builds the
  // page again without losing it.
  host().ptx.getBuyPropsCountPage()->setProductID(43);
  EXPECT_EQ(text("hostArguments"), "43\nPrice = 5");
  open("BuyPropsCountPage");
  EXPECT_EQ(text("hostArguments"), "43\nPrice = 5");
  tap("Pay");
  EXPECT_EQ(host().blackBoard.getVarible("Bought"), "43");

  open("Nowhere");
  EXPECT_THAT(complaints(), ElementsAre("unknown page Nowhere"));
}

TEST_F(Stage, AFrameInWhichNothingChangesAllocatesNothing) {
  // Showing a notice must allocate, which proves that the counter counts before zero is expected
  // of it.
  EXPECT_GT(allocationsDuring([&] { host().notices.Msg_Box("Hello"); }), 0);
  // Gives the notice time to go, so that its end does not fall into the measured frames.
  wait(3);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  openActivity(11);
  open("RechargePage");
  // The first frame after opening may still set things up and is left out of the count.
  frames();
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
}

}  // namespace
}  // namespace qel
