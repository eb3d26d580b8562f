// The growth fund: bought once, it pays out at each of some player levels.
#include "qel/activities/common/ladder_page.h"
#include "qel/activities/growth/install.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/protocol/AdventureGrowthPlan_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPAdventureGrowthPlanRewardInfo> OPCODE_ADVENTURE_GROWTH_PLAN_REWARDINFO_C{30001};
constexpr Reply<OPAdventureGrowthPlanRewardInfoRet> OPCODE_ADVENTURE_GROWTH_PLAN_REWARDINFORET_S{30002};
constexpr Request<OPAdventureBuyGrowthPlan> OPCODE_ADVENTURE_BUY_GROWTH_PLAN{30003};
constexpr Reply<OPAdventureBuyGrowthPlanRet> OPCODE_ADVENTURE_BUY_GROWTH_PLANRET{30004};
constexpr Request<OPAdventureGrowthPlanGetReward> OPCODE_ADVENTURE_GROWTH_PLAN_GET_REWARD_C{30005};
constexpr Reply<OPAdventureGrowthPlanGetRewardRet> OPCODE_ADVENTURE_GROWTH_PLAN_GET_REWARDRET_S{30006};

constexpr int kAdventureId = 7;
constexpr int needVipLevel = 5;
constexpr int needGoldCoins = 68000;
constexpr int kNotBought = 0;
constexpr int kBought = 1;

/// Kept between openings, so that a reopened page draws without asking.
struct GrowthFundState {
  Ladder GrowthRewardsInfo;
  ClaimedSteps claimed;
  int buyStatus = kBought;  ///< Counts as bought until the server says otherwise, so the plan is not offered before.
  TenMinuteRule tenMinutes;
  /// A purchase answered while no visit of the page was there to hear it.
  UnheardAnswer<OPAdventureBuyGrowthPlanRet> unheardPurchase;
  /// A claim answered so: entering within ten minutes asks nothing, so nothing else would bring what it gave.
  UnheardAnswer<OPAdventureGrowthPlanGetRewardRet> unheardClaim;

  /// What a purchase's answer changes, heard by the page or not.
  void takePurchase(const Services& services, const OPAdventureBuyGrowthPlanRet& reply) {
    // A reply without the gold leaves the player's gold as it was rather than at nothing.
    if (reply.has_goldcoins()) services.player().goldcoins = reply.goldcoins();
    buyStatus = kBought;
    services.serverData().deductTipCountByAdventureID(kAdventureId);
  }
};

class GrowthRewardPage final : public Page {
 public:
  explicit GrowthRewardPage(const PageContext& context) : Page(context, "GrowthFund.ptxi") {
    onButton("onBuyBtn", &GrowthRewardPage::buy);
    onButton("onRechargeBtn", [this] { mainFrame().pushPage("RechargePage"); });
    onButton("onClose", &GrowthRewardPage::close);
    onReply(OPCODE_ADVENTURE_GROWTH_PLAN_REWARDINFORET_S, &GrowthRewardPage::onInfo);
    onReply(OPCODE_ADVENTURE_BUY_GROWTH_PLANRET, &GrowthRewardPage::onBought);
    onReply(OPCODE_ADVENTURE_GROWTH_PLAN_GET_REWARDRET_S, &GrowthRewardPage::onClaimed);
    list_.keyBy([](const LadderStep& step) { return step.id; });
    list_.onDraw(&GrowthRewardPage::drawRow);
    list_.onButton("onReceiveBtn", &GrowthRewardPage::claim);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    fitScrollViewAndBackdrop("mGrowthFundSV");
  }

  void onEnter() override {
    state_.unheardPurchase.applyUnheard();
    state_.unheardClaim.applyUnheard();
    registerPacket();
    readLadderOnce(host(), "GrowthRewardConfig.txt", state_.GrowthRewardsInfo);
    if (!state_.tenMinutes.letsThrough(host())) return refreshPage();
    send(OPCODE_ADVENTURE_GROWTH_PLAN_REWARDINFO_C, versioned<OPAdventureGrowthPlanRewardInfo>(1));
    drawPageInfo();
  }

  void onInfo(const OPAdventureGrowthPlanRewardInfoRet& reply) {
    state_.claimed.mark(reply.recvrewarditemids());
    state_.buyStatus = reply.isalreadybuy();
    refreshPage();
  }

  void refreshPage() {
    sortLadder(state_.GrowthRewardsInfo);
    list_.rebuildAllItem();
    drawPageInfo();
  }

  void drawPageInfo() {
    view().setText("mGoldNum", needGoldCoins);
    view().setEnabled("mBuyBtn", state_.buyStatus != kBought);
  }

  StepStatus statusOf(const LadderStep& step) const { return state_.claimed.statusAt(player().level, step); }

  void drawRow(const Row& row, const LadderStep& step) {
    drawFirstReward(row, step.rewardContent);
    const StepStatus status = state_.buyStatus != kNotBought ? statusOf(step) : StepStatus::Locked;
    row.setText("mReceiveTex", text(claimCaption(status)));
    row.setEnabled("mReceiveBtn", status == StepStatus::Claimable);
    row.setText("mLevelConditionsTitle", step.title);
    row.setText("mLevelConditionsTex", step.rewardMsg);
  }

  void drawFirstReward(const Row& row, std::string_view rewardContent) {
    const auto entry = rewardContent.substr(0, rewardContent.find(','));
    const auto items = rewards().knownItems(getResTable(entry));
    // Without a known reward, the icon, frame and count are as laid out, whatever the view showed before.
    if (items.empty()) return row.resetToLayout({"mItemPic", "mFace", "mRewardCount"});
    const ResInfo& item = items.front();
    if (Sprite* icon = row.sprite("mItemPic")) {
      row.resetToLayout({"mItemPic"});  // The view may have shown a disciple, at three times the scale.
      icon->setTexture(item.icon);
      common().setScaleByResInfoType(icon, item.type, icon->getScaleX());
    }
    if (MenuItemImage* frame = row.imageButton("mFace")) common().setFrameQuality(frame, item.quality);
    row.setText("mRewardCount", fmt::format("x{}", Split(entry, "_").back()));  // As the table writes it.
  }

  void buy() {
    if (player().viplevel < needVipLevel) return host().popups.Pop_Box(PopupKind::VipNotEnough);
    if (player().goldcoins < needGoldCoins) return promptNotEnoughGold();
    if (state_.buyStatus != kNotBought) return notice("@GrowthRewardStatusBuyError");
    send(OPCODE_ADVENTURE_BUY_GROWTH_PLAN, versioned<OPAdventureBuyGrowthPlan>(1));
  }

  void onBought(const OPAdventureBuyGrowthPlanRet& reply) {
    state_.unheardPurchase.heard();
    state_.takePurchase(*this, reply);
    refreshPage();
  }

  void claim(const LadderStep& step) {
    if (statusOf(step) != StepStatus::Claimable) return notice("@GrowthRewardErr");
    auto request = versioned<OPAdventureGrowthPlanGetReward>(1);
    request.set_rewarditemid(step.id);
    send(OPCODE_ADVENTURE_GROWTH_PLAN_GET_REWARD_C, request);
  }

  void onClaimed(const OPAdventureGrowthPlanGetRewardRet& reply) {
    state_.unheardClaim.heard();
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@GrowthRewardRewardTitle", .content = "@GrowthRewardRewardContent"});
    state_.claimed.mark(reply.recvrewarditemids());
    refreshPage();
  }

  GrowthFundState& state_ = layer().state<GrowthFundState>();
  List<LadderStep> list_{*this, ladderList("mGrowthFundSV", "GrowthFundContent.ptxi", 6), state_.GrowthRewardsInfo};
};

}  // namespace

void installGrowthRewardPage(FeatureLayer& layer) {
  layer.definePage<GrowthRewardPage>("GrowthRewardPage");
  // The fund bought is the player's whatever page is open: the gold follows the answer, and the page back draws the
  // fund bought, from what it holds or from the info that it asks for.
  UnheardAnswer<OPAdventureBuyGrowthPlanRet>::wire(
      layer, OPCODE_ADVENTURE_BUY_GROWTH_PLANRET, "GrowthRewardPage.unheardPurchase",
      [](FeatureLayer& of) -> auto& { return of.state<GrowthFundState>().unheardPurchase; },
      [](FeatureLayer& of, const OPAdventureBuyGrowthPlanRet& reply) {
        of.state<GrowthFundState>().takePurchase(Services(of), reply);
      });
  // A step's reward claimed is the player's whatever page is open, granted without the popup that lists it, and the
  // page back draws the step claimed.
  UnheardAnswer<OPAdventureGrowthPlanGetRewardRet>::wire(
      layer, OPCODE_ADVENTURE_GROWTH_PLAN_GET_REWARDRET_S, "GrowthRewardPage.unheardClaim",
      [](FeatureLayer& of) -> auto& { return of.state<GrowthFundState>().unheardClaim; },
      [](FeatureLayer& of, const OPAdventureGrowthPlanGetRewardRet& reply) {
        RewardManagerLogic(of).setRewardLogic(reply.userreward());
        of.state<GrowthFundState>().claimed.mark(reply.recvrewarditemids());
      });
}

}  // namespace qel::activities
