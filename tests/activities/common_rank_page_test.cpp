/*
 * Tests the shared ranking page through a small subclass that talks to no server. The fixture
 * fills the two state objects of the layer, the page draws its rank tab from one and its reward
 * tab from the other, and the tests read back texts, images and logged claims. The state has to be
 * in place before the page opens, because entering it draws at once.
 */
#include "qel/activities/ranks/common_rank_page.h"

#include "tests/support/page_test.h"

namespace qel {
namespace {

using activities::AdventureRankInfo;
using activities::AdventureRewardInfo;
using activities::CommonRankPage;

/// Shows whatever the test has put into the two tables.
class LuckRank final : public CommonRankPage {
 public:
  explicit LuckRank(const PageContext& context) : CommonRankPage(context, /*showLog=*/true) {}

 private:
  // The hooks where a page could ask for data just redraw, so a tab shows the current state as
  // soon as it is tapped.
  void onEnter() override { refreshContent(); }
  void getRankList() override { refreshContent(); }
  void getRewardList() override { refreshContent(); }
  void getRewardResult(int rowIndex) override { log("claim {}", rowIndex); }
};

struct CommonRankPageTest : PageTest {
  CommonRankPageTest() {
    // key + 1 skips the @, so "@Luck" reads "Luck" on the page.
    for (const auto* key : {"@Luck", "@Mine", "@Points"}) setText(key, key + 1);
    setText("@Best", "best #v1#");
    CommonRankPage::define<LuckRank>(layer(), "LuckRank", {"@Luck", "@Best", "@Mine", "@Points"});
    ranks() = {.myRankData = 70, .myRank = 4, .rankSize = 20, .rankList = {{3, "third", 90}, {4, "fourth", 70}}};
    const RewardRecord pill{61000, 10001, 2};
    // myRank is left out here, which the reward tab reports as having no rank. The last number of
    // a row, 0 or 2, separates the disabled claim button from the one that can be tapped.
    layer().state<AdventureRewardInfo>() = {
        .myRankData = 71,
        .rewardList = {{1, "first", {pill, pill, pill, pill, pill}, 0}, {2, "others", {{51000, 1100, 1}}, 2}}};
  }

  AdventureRankInfo& ranks() { return layer().state<AdventureRankInfo>(); }
};

TEST_F(CommonRankPageTest, TheRankTabShowsPlacesAsImagesOrTexts) {
  open("LuckRank");
  EXPECT_THAT(log(), testing::IsSupersetOf({"OnCreate__LuckRank", "LuckRank onInit called!"}));
  EXPECT_THAT((Lines{text("mLPRTitle1"), text("mLPRTex02"), text("mLPRankNum1"), text("mLPRankNum2")}),
              ElementsAre("Luck", "Mine", "4", "70"));
  // Place 3 has an image and hides the text; place 4 does the reverse.
  EXPECT_EQ(row(1).image("mLPRankNum1"), "mainScene/u_LuckyPrizeTexNum3.png");
  EXPECT_FALSE(row(1).visible("mLPRankNum2"));
  EXPECT_EQ(row(2).text("mLPRankNum2"), tr("@LPRankOrder", {"4"}));
  EXPECT_FALSE(row(2).visible("mLPRankNum1"));
  EXPECT_EQ(row(2).text("mPlayerName"), "fourth");

  ranks().rankList.clear();
  tap("onLPRank");
  EXPECT_EQ(text("mLPRankNum1"), tr("@NoRankList"));
  EXPECT_EQ(rowViews(), 0);
}

TEST_F(CommonRankPageTest, TheRewardTabClaimsAndIsStillChosenOnReopening) {
  open("LuckRank");
  tap("onLPReceiveReward");
  EXPECT_FALSE(canTap("onLPReceiveReward"));
  close("LuckRank");
  open("LuckRank");
  EXPECT_THAT((Lines{text("mLPRTitle2"), text("mLPRankNum1"), text("mLPRankNum2")}),
              ElementsAre("best 20", tr("@NoRankList"), "71"));
  EXPECT_EQ(row(1).image("mLPRankingNum1"), "mainScene/u_LuckyPrizeTexNum4.png");
  EXPECT_EQ(row(1).text("mItemName3"), "小还丹*2");
  EXPECT_FALSE(row(1).enabled("mLPRankButton1"));
  EXPECT_EQ(row(2).text("mLPRankingNum2"), "others");
  EXPECT_FALSE(row(2).visible("mLPRCNode2"));

  row(2).tap("onLPRankButton1");
  EXPECT_THAT(log(), Contains("claim 2"));
  // The second row has a single reward, so pressing its hidden second face must add nothing to the
  // calls.
  row(2).press("onFace2");
  row(2).tap("onFace1");
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("showEquipPage 1100")));
}

TEST_F(CommonRankPageTest, ARowWithoutItsPlaceIsLoggedAndLeftEmpty) {
  // The name exists in this layout but the place labels do not. The name staying empty shows that
  // filling the row stops at the missing label.
  setLayout("LuckyPrizeRankContent1", R"(<ListRow absent="mLPRankNum*"><ttf var="mPlayerName"/></ListRow>)");
  open("LuckRank");
  EXPECT_THAT(log(), Contains("cannot find mLPRankNum2(1)"));
  EXPECT_EQ(row(1).text("mPlayerName"), "");
}

}  // namespace
}  // namespace qel
