// Start-up, the host's callbacks, update handlers, module state and the global listeners.
#include <set>
#include <stdexcept>
#include <vector>

#include "qel/framework/page_registry.h"
#include "qel/framework/player/login.h"
#include "qel/protocol/UserRewards_pb.pb.h"
#include "tests/framework/open_page.h"

namespace qel {
namespace {

using Layer = OpenPageTest;

TEST_F(Layer, NoPageIsRegisteredTwice) {
  // A set drops duplicates, so a name listed twice would make it smaller than the list.
  EXPECT_EQ(std::set(IncScriptPage.begin(), IncScriptPage.end()).size(), IncScriptPage.size());
  EXPECT_THAT(IncScriptPage, Not(Contains("")));
}

TEST_F(Layer, StartsWithoutItsTable) {
  sample().removeTable("AnalyticsButtonConfig.txt");
  const FeatureLayer second(host());  // The driver drops the log of its own layer's start.
  EXPECT_THAT(log(), ElementsAre("The table AnalyticsButtonConfig.txt is missing", "main.qel excute"));
  // Each also accepts an empty list, so this only rules out complaints about something else.
  EXPECT_THAT(complaints(), testing::Each(HasSubstr("AnalyticsButtonConfig.txt")));
}

TEST_F(Layer, AGoneLayerHearsNothingMore) {
  int heard = 0;
  {
    // The Services objects below are temporaries, so the listeners belong to the layer and must go
    // with it at the end of this block.
    FeatureLayer gone(host());
    Services(gone).listen(Reply<OPUserRewardRet>{9002}, [&] { ++heard; });
    Services(gone).listen<MsgRechargeSuccess>([&](const MsgRechargeSuccess&) { ++heard; });
    Services(gone).listenToFailures([&](int) { ++heard; });
  }
  replyBytes(9002, "");
  fail(standin::Failure::Timeout, 9001);
  post(MsgRechargeSuccess{});
  // Nothing above listens for this message, but a layer does so itself for its analytics.
  post(MsgButtonPressed{"A", "onGo", 7});
  EXPECT_EQ(heard, 0);
}

TEST_F(Layer, EachEntryToTheMainMenuSendsOneNotice) {
  log();
  layer().GamePrecedure_preEnterMainMenu();
  layer().GamePrecedure_enterBackGround();
  layer().GamePrecedure_enterForeground();
  layer().send_version_check_package();
  // The first notice comes from entering the main menu, which calls send_version_check_package,
  // and the second from the direct call. Going to the background and back sends none, as the order
  // of the log below confirms.
  EXPECT_THAT(sent(), ElementsAre("3011 status: -1", "3011 status: -1"));
  // A negative int32 is sign-extended to ten bytes on the wire.
  const auto minusOne = testing::Field(&standin::Packet::bytes, "\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01");
  EXPECT_THAT(sentBytes(), ElementsAre(minusOne, minusOne));
  EXPECT_THAT(log(), ElementsAre("GamePrecedure_preEnterMainMenu", "send_version_check_package",
                                 "GamePrecedure_enterBackGround", "GamePrecedure_enterForeground",
                                 "send_version_check_package"));
}

// In the first tick the handler "first" removes itself and "victim" and adds "late", which has to
// wait for the next tick. "other" therefore runs three times in three ticks, "late" twice and
// "first" once. Registering a name again replaces its handler, and registering an empty function
// leaves nothing to run.
TEST_F(Layer, UpdateHandlersMayChangeTheRegistryDuringATick) {
  std::multiset<std::string> ran;  // Handlers run in no set order.
  layer().RegisterUpdateHandler("first", [&] { ran.insert("replaced"); });
  layer().RegisterUpdateHandler("first", [&] {
    // The handler goes on using its captures after this call, so the registry must keep a function
    // alive until it has returned, even when it is removed meanwhile.
    layer().RemoveUpdateHandler("first");
    layer().RemoveUpdateHandler("victim");
    layer().RemoveUpdateHandler("unknown");
    layer().RegisterUpdateHandler("late", [&] { ran.insert("late"); });
    ran.insert("first");
  });
  layer().RegisterUpdateHandler("victim", [&] { ran.insert("victim"); });
  layer().RegisterUpdateHandler("other", [&] { ran.insert("other"); });
  layer().RegisterUpdateHandler("emptied", [&] { ran.insert("emptied"); });
  layer().RegisterUpdateHandler("emptied", nullptr);
  log();
  frames();
  EXPECT_THAT(ran, testing::UnorderedElementsAre("first", "other"));
  frames(2);
  EXPECT_THAT(ran, testing::UnorderedElementsAre("first", "other", "other", "other", "late", "late"));
  // Removing an unknown name and replacing a handler are ordinary steps and leave no line in the
  // log.
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(Layer, AnExceptionStopsOnlyItsOwnHandler) {
  bool ran = false;
  layer().RegisterUpdateHandler("bad", [] { throw std::runtime_error("broken"); });
  layer().RegisterUpdateHandler("good", [&] { ran = true; });
  frames();
  EXPECT_TRUE(ran);
  // The complaint carries the name the handler was registered under, which is how a broken one is
  // found.
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("Exception in bad: broken")));
}

TEST_F(Layer, AFailureListenerHearsEachFailedRequestByItsOpcodeWhereverThePlayerIs) {
  std::vector<int> heard;
  // Registered ahead of the listener that records, so that one hears anything only if the
  // exception is caught for each listener by itself.
  Services(layer()).listenToFailures([](int) { throw std::runtime_error("broken"); });
  Services(layer()).listenToFailures([&](int opcode) { heard.push_back(opcode); });
  fail(standin::Failure::Timeout, 50103);
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("Exception in a failure listener: broken")));
  open("Open");
  // Drops whatever opening the page complained about, so the last check sees only the second
  // failure.
  complaints();
  fail(standin::Failure::SendFailed, 333);
  EXPECT_THAT(heard, ElementsAre(50103, 333));
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("Exception in a failure listener: broken")));
}

TEST_F(Layer, StateBelongsToOneLayerAndOneOwner) {
  // State is found by its type and an owner's name: A and B each get a Counter of their own, made
  // with its default value at first use.
  struct Counter {
    int value = 0;
  };
  layer().state<Counter>("A").value = 1;
  EXPECT_EQ(layer().state<Counter>("A").value, 1);
  EXPECT_EQ(layer().state<Counter>("B").value, 0);
  // A second driver on the same sample data has a layer of its own, so the 1 written above must
  // not appear there.
  standin::Driver other(sample(), {});
  EXPECT_EQ(other.layer().state<Counter>("A").value, 0);
}

TEST_F(Layer, TheLoginPasswordComesFromASetting) {
  setSetting("LoginPassword", "made-up");
  EXPECT_EQ(makeLoginRequest(host()).pwd(), "made-up");
  // The password goes into the request and must not turn up in the log.
  EXPECT_THAT(log(), Not(Contains(HasSubstr("made-up"))));
}

TEST_F(Layer, AChangeToAnActivitysPageLeadsToTheHub) {
  // Both activities lead to one layout, which has the hub's frame. The page's name decides the
  // type left on the board, 106 or 117, and the hub must be asked for exactly once each time.
  setTable("AdventureConfig.txt", "index\tadventureType\tptxi\n1\t106\tOpen\n2\t117\tOpen\n");
  setLayout("Open", "<HubFrame/>");
  for (const auto& [name, type] : {std::pair{"WishingTree", 106}, {"TurnTable", 117}}) {
    layer().definePage<OpenPage>(name);
    show(name);
    EXPECT_EQ(host().blackBoard.ToAdventruePageType, type);
    EXPECT_THAT(messages(), Contains("ChangePage AdventurePage").Times(1));
  }
}

TEST_F(Layer, TheContributionReachesTheLeagueIfItListens) {
  // Posted before anyone has set the hook: an empty std::function throws when called, so the layer
  // has to look first.
  post(MsgUpdateLeaguaContribution{1, 2});
  std::vector<int> heard;
  layer().hooks().UpdateLeaguaContribution = [&](int left, int total) { heard = {left, total}; };
  post(MsgUpdateLeaguaContribution{30, 400});
  EXPECT_THAT(heard, ElementsAre(30, 400));
}

TEST_F(Layer, AnalyticsCountsTheButtonsListedUpToTheFirstGap) {
  // Rows are taken by index from 1 upward, whatever their order in the table. Of two rows with
  // index 1 the first counts; the rows with x and 0 are never reached, and since there is no 3 the
  // search ends before 4.
  setTable("AnalyticsButtonConfig.txt",
           "index\tptx\tfunc\ttag\tdescription\n"
           "2\tA\tonGo\t1\ttagged\n1\tA\tonGo\t0\tplain\n1\tA\tonGo\t0\trepeated\n"
           "x\tA\tonGo\t0\tunnumbered\n0\tA\tonGo\t0\tzero\n4\tA\tonGo\t0\tbeyond\n");
  post(MsgButtonPressed{"A", "onGo", 7});
  post(MsgButtonPressed{"B", "onGo", 7});
  post(MsgButtonPressed{"A", "onStop", 7});
  // One press is counted for both matching rows. The row whose tag column is 1 adds the button's
  // tag, 7, to its description.
  EXPECT_THAT(calls(), ElementsAre("analyticsLogEvent plain", "analyticsLogEvent tagged_tag:7"));
}

}  // namespace
}  // namespace qel
