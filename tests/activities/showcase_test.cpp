// The two activities that only show something: the follow-us page and the first-recharge gift.
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

// Adds nothing but the installed activities, so each test opens its own page.
struct ShowcaseTest : PageTest {
  ShowcaseTest() : PageTest(activities::install) {}
};

TEST_F(ShowcaseTest, FollowingOpensWeChatOrItsInstallation) {
  // Five characters at three to a line break after the third. The count is in characters, not
  // bytes, as each of these takes three bytes in UTF-8.
  setText("@ALongDescription", "一二三四五");
  setSetting("AttentionWXLineCount", "3");
  setSetting("WeChatAppId", "wx1");
  openActivity(133);
  EXPECT_EQ(text("mDescription"), "一二三\n四五");
  tap("onWeChat");
  set("wechat", 0);
  tap("onWeChat");
  // The app id is registered before each attempt; only then does the page open WeChat or, without
  // it, its installation.
  EXPECT_THAT(calls(), ElementsAre("WeChatInit wx1", "WeChatOpen", "WeChatInit wx1", "WeChatInstall"));
}

TEST_F(ShowcaseTest, TheHandWrittenPagesLogTheirCreationAndTheirLeaving) {
  for (const auto* page : {"AttentionWXPage", "ContinueCheckinLoginPage", "LevelUpRewardPage"}) {
    SCOPED_TRACE(page);
    // Drops earlier entries, so that the check sees this page's own.
    log();
    open(page);
    close(page);
    EXPECT_THAT(log(), testing::IsSupersetOf({fmt::format("OnCreat_{}", page), fmt::format("{}.onExit", page),
                                              fmt::format("{}.onUnLoad", page)}));
  }
}

TEST_F(ShowcaseTest, TheFirstRechargeGiftAdvertisesCatalogueItemsUnderItsOwnNames) {
  openActivity(132);
  auto shelf = row(1);
  EXPECT_EQ(shelf.text("mRewardName2"), "百万金币");
  EXPECT_EQ(shelf.image("mRewardIcon2"), "members/m2.png");
  EXPECT_EQ(shelf.text("mRewardCount2"), "");
  // Slots 0 and 5 do nothing; slot 4 makes the single call expected below.
  for (const auto* slot : {"onRewardQuality0", "onRewardQuality5", "onRewardQuality4"}) shelf.press(slot);
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61001 10004"));
  back();
  tap("onAdvExplain");
  EXPECT_TRUE(isOpen("RechargePage"));
  EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
}  // namespace qel
