// The set-ups: parameters for the common popups.
#include "qel/standin/program/setups.h"

#include "qel/framework/page/services.h"
#include "qel/framework/popups/goods_single.h"
#include "qel/framework/popups/message_box.h"

namespace qel::standin {

// Gives a map from page names to functions that supply what the popup would get from the game.
// Some fill the page's state and leave the opening to whoever runs them, as `startOn` does for a
// page that is still closed; others go through the game's own popup helpers.
Setups allSetups() {
  Setups setups;
  setups["GoodsShowListPage"] = [](Driver& driver) { RewardManagerLogic(driver.layer()).showGiftPackage(10104); };
  setups["GoodsShowSinglePage"] = [](Driver& driver) {
    driver.layer().state<GoodsShowSingleInfo>() = {.mType = 51000, .mItemId = 1100, .mCount = 12};
  };
  setups["RewardViewPage"] = [](Driver& driver) {
    // Each pair is a tier's label and its rewards, parted by commas. The tiers run from ranks 11
    // to 50 up to first place.
    CommonPopups(driver.layer())
        .showRewardTiers({{"第11-50名", "11001_1002_20000"},
                          {"第4-10名", "11001_1001_200,61000_10002_3"},
                          {"第2-3名", "51000_1101_1,11001_1001_500,61000_10002_5"},
                          {"第1名", "31000_101_1,51000_1100_1,81000_301_1,11001_1001_1000"}});
  };
  setups["CommonHelpPage"] = [](Driver& driver) {
    CommonPopups(driver.layer())
        .goHelpPage(
            "规则_一、每天登录即可领取一份奖励。#"
            "奖励_二、活动结束后，尚未领取的奖励会通过邮件发放，请留意邮箱；邮件保留七天，过期不再补发。#"
            "三、次数每天零点重置。");
  };
  setups["CommonPopupPageConfirmAndClose"] = [](Driver& driver) {
    CommonPopups(driver.layer()).confirm("重置后将回到第一层，已获得的属性加成也会清空。确定要重置吗？");
  };
  setups["MessageBoxPopupPage"] = [](Driver& driver) {
    driver.layer().state<MessageBoxPopupPage>() = {.mPopMsg = "有新的弟子可以上阵。", .mGoToPage = "TeamPage"};
  };
  setups["SimpleMessagePage"] = [](Driver& driver) {
    CommonPopups(driver.layer()).ShowSimpleMessagePage("@BUYNotEnoughRMB");
  };
  setups["AddCountPage"] = [](Driver& driver) {
    const qel::Services game(driver.layer());
    // The callback keeps its own copy of the services, as it may be called after this set-up has
    // returned.
    const auto report = [game](int count) { game.noticeText(numbered("小还丹x", count)); };
    // The number and the message must agree: the text tells the player that at most 25 can be
    // exchanged.
    game.popups().PopupAddCountPage(25, report, "兑换小还丹", "最多可兑换25个", 1);
  };
  setups["CommonLoadingPage"] = [](Driver& driver) { driver.setBlackBoard("FrameLoadingFrame", "60"); };
  return setups;
}

}  // namespace qel::standin
