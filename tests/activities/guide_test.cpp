// The examples of docs/testing.md, as they are written there.
#include "qel/activities/install.h"
#include "qel/protocol/AccumulationLogin_pb.pb.h"
#include "qel/protocol/MonthlyCardOld_pb.pb.h"
#include "qel/protocol/codec.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct Ladder : PageTest {  // As docs/testing.md opens.
  Ladder() : PageTest(activities::install) {}
};

/// The calls that the examples name, on the sample as it stands.
struct Guide : Ladder {};

TEST_F(Ladder, AClaimAsksTheServer) {
  open("AccumulationLogin");
  EXPECT_THAT(sent(), ElementsAre("247 version: 1"));
  reply(248, R"(loginStatus: '{"c":2}')");
  EXPECT_EQ(row(6).text("mRewardBtnName"), tr("@GetReward"));  // Day 2: the rows count from the bottom.
  row(6).tap("onRewardBtn");
  // sent() hands over what has gathered since its last call, so the opening 247 does not appear
  // again here.
  EXPECT_THAT(sent(), ElementsAre("249 version: 1 id: 2"));
}

TEST_F(Guide, TheBytesSentAreThoseOfTheMessage) {
  open("AccumulationLogin");
  EXPECT_EQ(layout(), "AccumulateLoginPage");
  EXPECT_EQ(listStart(), -1);
  reply(248, R"(loginStatus: '{"c":2}')");
  EXPECT_GE(listStart(), 0);
  // Both records are emptied first, or the opening request would stand before the claim in the
  // checks below.
  sent();
  sentBytes();
  row(6).tap("onRewardBtn");
  // Only the id is set, yet the line printed for these same bytes also has version: 1, so the
  // message brings that value by itself.
  OPAccumulationLoginGetReward claim;
  claim.set_id(2);
  EXPECT_THAT(sentBytes(), ElementsAre(standin::Packet{249, protocol::serialize(claim)}));
  // The lines and the bytes are taken apart.
  EXPECT_THAT(sent(), ElementsAre("249 version: 1 id: 2"));
  EXPECT_THAT(sentBytes(), IsEmpty());
}

TEST_F(Guide, OneRowChangesAndOneIsAddedWithoutRestatingTheTable) {
  setRows("AccumulationLoginConfig.txt", "index\tdays\n2\t4\n8\t40\n");
  open("AccumulationLogin");
  reply(248, R"(loginStatus: '{"c":1}')");
  std::vector<std::string> days;
  for (const int key : rowKeys()) days.push_back(row(key).text("mDaysNum"));
  std::vector<std::string> expected;
  // The list goes by days, not by index: the row of index 2 now says 4 and stands third, after 3.
  for (const auto* day : {"1", "3", "4", "5", "7", "15", "30", "40"}) {
    expected.push_back(tr("@AccumulateLoginDayItem", {day}));
  }
  EXPECT_EQ(days, expected);
}

TEST_F(Guide, StillFramesDeliverRepliesButMoveNoCountDown) {
  open("OnlineRewardPage");
  reply(30302, "OnlineRewardId: 2 remainTime: 30");
  stillFrames(120);
  EXPECT_EQ(text("mTimer"), "00:00:30");
  // Sixty moving frames make one second: the 120 still ones left the count at 30, and these take
  // it to 29.
  frames(60);
  EXPECT_EQ(text("mTimer"), "00:00:29");
}

TEST_F(Guide, TheOlderMonthCardIsServedAsItsOwnMessages) {
  setServerState("monthCard", "old");
  serve();
  open("MonthCard");
  frames();
  const auto requests = sentBytes();
  // The ASSERT ends the test on a wrong count, so requests[0] is not read from an empty list.
  ASSERT_EQ(requests.size(), 1);
  oldcard::OPMonthlyCardInfo info;
  ASSERT_TRUE(protocol::parse(requests[0].bytes, info));
  EXPECT_EQ(info.adventureid(), 24);
}

}  // namespace
}  // namespace qel
