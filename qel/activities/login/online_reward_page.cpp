// The gifts for staying online: the server names the next one and how long it is still away.
#include <algorithm>
#include <cstdint>
#include <map>

#include "qel/activities/login/install.h"
#include "qel/framework/common/config_table.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/page/page.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/protocol/OnlineReward_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPOnlineRewardInfo> OPCODE_ONLINE_REWARD_INFO_C{30301};
constexpr Reply<OPOnlineRewardInfoRet> OPCODE_ONLINE_REWARD_INFO_RET_S{30302};
constexpr Request<OPGetOnlineReward> OPCODE_GET_ONLINE_REWARD_C{30303};
constexpr Reply<OPGetOnlineRewardRet> OPCODE_GET_ONLINE_REWARD_RET_S{30304};

constexpr int kAdventureId = 13;
constexpr int kNoneLeft = 999999;
constexpr int kSlots = 4;
constexpr int kThrottleSeconds = 60;
constexpr std::string_view timerLeftKey = "AdventureNextRewardTimeID13";
constexpr std::string_view kNoTimeLeft = "00:00:00";

/// Kept between openings, as the count-down is.
struct OnlineRewardStatus {
  std::map<int, std::string> OnlinRewardInfo;  ///< Each gift's reward string, by its id.
  int nextRewardId = 1;
  bool hasNextReward = false;
  RequestThrottle throttle{"OnlineRewardPageTimer", kThrottleSeconds};
  /// A claim answered while no visit of the page was there to hear it, which would else close no page and leave the
  /// claimed gift's button to be pressed again.
  UnheardAnswer<OPGetOnlineRewardRet> unheardClaim;

  int MaxRewardId() const { return OnlinRewardInfo.empty() ? 0 : std::max(OnlinRewardInfo.rbegin()->first, 0); }
  const std::string* nextRewardContent() const { return valueAt(OnlinRewardInfo, nextRewardId); }

  void setNext(int id) {
    nextRewardId = id;
    hasNextReward = id != kNoneLeft;
  }

  /// What a claim's answer changes, heard by the page or not, but the popup and the count-down; whether a gift is
  /// left to wait for.
  bool takeClaimed(const Services& services, const OPGetOnlineRewardRet& reply) {
    if (reply.onlinerewardinfo().onlinerewardid() == kNoneLeft) {
      setNext(kNoneLeft);
      services.serverData().removeAdventureItemInfoByAdventureId(kAdventureId);
      return false;
    }
    services.serverData().deductTipCountByAdventureID(kAdventureId);
    setNext(reply.onlinerewardinfo().onlinerewardid());
    return true;
  }
};

class OnlineRewardPage final : public Page {
 public:
  explicit OnlineRewardPage(const PageContext& context) : Page(context, "OnlineRewardPage.ptxi") {
    logSteps({Step::onInit, Step::onUnLoad, Step::onGameMessage});
    onButton("onRewardBtn", &OnlineRewardPage::claim);
    onButton("onClose", &OnlineRewardPage::close);
    onButtons("onRewardQuality", &OnlineRewardPage::showReward);
    onReply(OPCODE_ONLINE_REWARD_INFO_RET_S, &OnlineRewardPage::awaitGift);
    onReply(OPCODE_GET_ONLINE_REWARD_RET_S, &OnlineRewardPage::onClaimed);
  }

 private:
  void onEnter() override {
    status_.unheardClaim.applyUnheard();
    registerPacket();
    common().setStringForLabel(view(), {{"mTitle", text("@OnlineRewardTitle")}, {"mMsg", text("@NextRewardTimeLeft")}});
    drawTimer(0);
    countDown_.invalidate();
    readTableOnce(host(), "OnlineRewardConfig.txt", status_.OnlinRewardInfo,
                  [](const TableRow& row) { return row.text(2); });
    drawNextGift();
    if (status_.throttle.letsThrough(host())) send(OPCODE_ONLINE_REWARD_INFO_C, versioned<OPOnlineRewardInfo>(1));
  }

  void awaitGift(const OPOnlineRewardInfoRet& info) {
    status_.setNext(info.onlinerewardid());
    countDown_.start(info.remaintime());
    drawNextGift();
  }

  void drawNextGift() {
    if (const std::string* content = status_.nextRewardContent()) {
      rewards().setRewardContainerRender(getResTable(*content), view(), kSlots);
    }
  }

  void onExecute() override {
    if (const auto left = countDown_.poll()) {
      drawTimer(*left);
    } else if (timerShown_ && !countDown_.exists()) {
      drawTimer(0);  // The host took the count-down away.
    }
    view().setEnabled("mRewardBtnMenu", status_.hasNextReward && countDown_.exists() && countDown_.secondsLeft() <= 0);
  }

  void drawTimer(std::int64_t left) {
    timerShown_ = left > 0;
    view().setText("mTimer", timerShown_ ? host().maths.formatSecondsToTime(left) : kNoTimeLeft);
  }

  void showReward(int slot) {
    if (const std::string* content = status_.nextRewardContent()) rewards().showResInfoByRewardContent(*content, slot);
  }

  void claim() {
    if (!status_.hasNextReward || status_.nextRewardId > status_.MaxRewardId()) return notice("@LevelUpRewardError");
    OPGetOnlineReward request;
    request.set_onlinerewardid(status_.nextRewardId);
    send(OPCODE_GET_ONLINE_REWARD_C, request);
  }

  void onClaimed(const OPGetOnlineRewardRet& reply) {
    status_.unheardClaim.heard();
    status_.throttle.clear(host());
    rewards().setRewardLogic(reply.userreward(), {.title = "@GetRewardTitle", .content = "@GetRewardMsg"});
    if (status_.takeClaimed(*this, reply)) awaitGift(reply.onlinerewardinfo());
    close();
  }

  OnlineRewardStatus& status_ = layer().state<OnlineRewardStatus>();
  CountDown countDown_{host(), timerLeftKey};
  bool timerShown_ = false;  ///< "mTimer" shows time left, not "00:00:00".
};

}  // namespace

void installOnlineRewardPage(FeatureLayer& layer) {
  layer.definePage<OnlineRewardPage>("OnlineRewardPage");
  // A gift claimed is the player's whatever page is open, granted without the popup that lists it; the next gift's
  // count-down runs, and the page's next entry asks for it again, as after one heard.
  UnheardAnswer<OPGetOnlineRewardRet>::wire(
      layer, OPCODE_GET_ONLINE_REWARD_RET_S, "OnlineRewardPage.unheardClaim",
      [](FeatureLayer& of) -> auto& { return of.state<OnlineRewardStatus>().unheardClaim; },
      [](FeatureLayer& of, const OPGetOnlineRewardRet& reply) {
        const Services services(of);
        OnlineRewardStatus& status = of.state<OnlineRewardStatus>();
        status.throttle.clear(services.host());
        RewardManagerLogic(of).setRewardLogic(reply.userreward());
        if (status.takeClaimed(services, reply)) {
          CountDown(services.host(), timerLeftKey).start(reply.onlinerewardinfo().remaintime());
        }
      });
}

}  // namespace qel::activities
