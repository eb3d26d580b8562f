// The dragon souls' main page: the draw stage, its power-up and the draws.
#include <map>
#include <optional>
#include <utility>

#include "qel/dragonsoul/souls/draw_results.h"
#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/souls/latest_souls.h"
#include "qel/framework/common/config_table.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/player/top_info.h"
#include "qel/protocol/DragonSoulOperation_pb.pb.h"

namespace qel::dragonsoul {
namespace {

constexpr Request<OPEnterDragonSoul> OPCODE_DRAGONSOUL_ENTER_C{50115};
constexpr Reply<OPEnterDragonSoulRet> OPCODE_DRAGONSOUL_ENTER_S{50116};
constexpr Request<OPDragonSoulExtract> OPCODE_DRAGON_SOUL_EXTRACT_C{50103};
constexpr Reply<OPDragonSoulExtractRet> OPCODE_DRAGON_SOUL_EXTRACT_S{50104};
constexpr Request<OPUpDragonSoulStageLevel> OPCODE_DRAGONSOUL_UPSTAGE_C{50113};
constexpr Reply<OPUpDragonSoulStageLevelRet> OPCODE_DRAGONSOUL_UPSTAGE_S{50114};
constexpr Reply<Unread> OPCODE_GET_ALL_DRAGON_SOULS_S{50102};
constexpr Reply<Unread> OPCODE_ERROR_MSG{9999};

constexpr int kStages = 7;
constexpr int kLastStageToPowerUp = 5;
constexpr int kPowerUpVip = 5;
constexpr int kBottomBarButton = 1;

struct PoolStage {
  std::optional<std::int64_t> goldCost;  ///< Of one draw, in silver.
};

/// Kept between visits.
struct MainPageState {
  int currentLevel = 1;
  std::map<int, PoolStage> dragonpool;
  bool isRequestOneTime = true;  ///< Of the pending draw.
  /// The power-ups and the draw on their way: a draw on its way keeps a second one from being sent, also by this page
  /// left and entered again, or opened again, before its answer or its failure, which the install hears whatever is
  /// open. The server's error notice is the refusal of the oldest.
  RequestsOnTheirWay requests{{{OPCODE_DRAGONSOUL_UPSTAGE_C.opcode, OPCODE_DRAGONSOUL_UPSTAGE_S.opcode},
                               {OPCODE_DRAGON_SOUL_EXTRACT_C.opcode, OPCODE_DRAGON_SOUL_EXTRACT_S.opcode}},
                              OPCODE_ERROR_MSG.opcode};
  /// A draw answered while no visit of the page was there to hear it.
  UnheardAnswer<OPDragonSoulExtractRet> unheardDraw;

  bool drawOnItsWay() const { return requests.isOnItsWay(OPCODE_DRAGON_SOUL_EXTRACT_C.opcode); }
};

/// Ten draws too need only one free place and the price of one. A price that we do not know is the server's to test.
std::optional<std::string_view> drawRefusal(int souls, int capacity, std::int64_t silver,
                                            std::optional<std::int64_t> price) {
  if (souls >= capacity) return "@DragonSoulBagFull";
  if (price && silver < *price) return "@BUYNotEnoughDorun";
  return std::nullopt;
}

class DragonSoulPageInfo final : public Page {
 public:
  explicit DragonSoulPageInfo(const PageContext& context) : Page(context) {
    logSteps({Step::onInit, Step::onUnLoad});
    onButton("onExtraction", [this] { getDragonSoul(1); });
    onButton("onExtractionTimes", [this] { getDragonSoul(10); });
    onButton("onPromoteEnergy", &DragonSoulPageInfo::onPromoteEnergy);
    onButton("onEquipment", [this] { souls_.showTeam(); });
    onButton("onContainer", [this] { pages().showPage("DragonSoulContainer"); });
    onButton("onExchangeFragment", [this] { pages().pushPage("DragonSoulExchange"); });
    onButton("onHelp", [this] { pages().pushPage("DragonSoulHelpPage"); });
    onReply(OPCODE_DRAGON_SOUL_EXTRACT_S, &DragonSoulPageInfo::onDrawn);
    onReply(OPCODE_GET_ALL_DRAGON_SOULS_S);
    onReply(OPCODE_DRAGONSOUL_ENTER_S, &DragonSoulPageInfo::onEntered);
    onReply(OPCODE_DRAGONSOUL_UPSTAGE_S,
            [this](const OPUpDragonSoulStageLevelRet& up) { runBoomAnimation(stageOf(up)); });
    onReply(OPCODE_ERROR_MSG, &DragonSoulPageInfo::onPacketError);
    for (const char* popup : {"GoodsShowListPage", "DragonSoulUpgrade", "DragonSoulExchange"}) {
      onPageClosed(popup, [this] { latest_.refreshPage(); });
    }
  }

 private:
  void onLoad() override {
    container().loadPtxiFile("DragonSoulPage.ptxi", true);
    view().setTouchEnabled("mDragonSoulShow", true);
    latest_.disarm();
  }

  void onEnter() override {
    state_.unheardDraw.applyUnheard();
    loadLocalData();
    registerPacket();
    registerMessages();
    showPlayer();
    view().setText("mPromoteEnergyNum", setting("PowerUpCost"));
    view().setVisible("mPromoteEnergyBtnNode", player().viplevel >= kPowerUpVip);
    send(OPCODE_DRAGONSOUL_ENTER_C, {});
    // Leaving let go of the blocker that the draw raised.
    if (state_.drawOnItsWay()) blockTouches();
    mainFrame().setButtonIndex(kBottomBarButton);
  }

  void onExecute() override {
    latest_.onExecute();
    unblockTouchesWhenIdle();
  }
  /// A load disarms the flights, also one that the host gives without leaving, and the flight timer may go: once no
  /// draw is on its way and this visit has no flight about to take off or in the air left to wait for, the blocker that
  /// it raised comes down. A visit that another visit of this page covers has left, which let go of its hold, and is
  /// loaded again when uncovered.
  void unblockTouchesWhenIdle() {
    if (holdsTouchBlocker() && !state_.drawOnItsWay() && !latest_.awaitsTakeOff() && !latest_.isFlying()) {
      unblockTouches();
    }
  }
  void onExit() override { latest_.clear(); }
  /// A draw that is refused or lost must not leave the screen blocked; the failure of another request, such as a
  /// power-up, leaves the draw on its way, and the screen blocked for it. The install has heard whose it was.
  void onPacketError() override {
    if (!state_.drawOnItsWay()) unblockTouches();
  }

  void onReceivePacket(int opcode) override {
    Page::onReceivePacket(opcode);
    showPlayer();
  }

  void loadLocalData() {
    readTableOnce(host(), "dragonpool.txt", state_.dragonpool,
                  [](const TableRow& row) { return PoolStage{row.number64(1)}; });
  }

  void onEntered(const OPEnterDragonSoulRet& reply) {
    state_.currentLevel = stageOf(reply);
    setCurrentLevel();
    runStandAnimation();
    latest_.refreshPage();
  }

  /// The draw on its way keeps its kind, by which its answer is read.
  void getDragonSoul(int times) {
    if (state_.drawOnItsWay()) return;
    state_.isRequestOneTime = times == 1;
    const int held = souls_.store().getDragonSoulCount();
    if (const auto refusal = drawRefusal(held, souls_.bagCapacity(), player().silvercoins, price())) {
      return noticeText(*refusal);
    }
    blockTouches();
    state_.requests.sent(OPCODE_DRAGON_SOUL_EXTRACT_C.opcode);
    OPDragonSoulExtract request;
    request.set_times(times);
    send(OPCODE_DRAGON_SOUL_EXTRACT_C, request);
  }

  /// The install has ended the draw's wait.
  void onDrawn(const OPDragonSoulExtractRet& reply) {
    state_.unheardDraw.heard();
    runBoomAnimation(stageOf(reply));
    showPrice();
    state_.isRequestOneTime ? takeOne(reply.rewards()) : takeTen(reply.rewards());
  }

  void takeOne(const OPUserRewardRet& won) {
    rewards().setRewardLogic(won);
    const DragonSoul* soul = elementAt(won.dragonsoul(), 0);
    const DragonSoulItem* item = soul ? host().dragonSouls.table.getDragonSoulItemById(soul->itemid()) : nullptr;
    results_.currentDragSoul = item ? std::optional(*item) : std::nullopt;
    // A soul that the table does not know has no icon to fly and no name for the popup, so it does not fly. Nor does
    // the soul of an earlier draw whose flight has not started: this draw has left the popup nothing to name.
    item ? latest_.armSoulFlight() : latest_.disarmSoulFlight();
    if (won.dragonsoulfragment() != 0) latest_.armFragmentFlight();
    // The reward is taken already: flights that will never take off leave the screen free, as no flight does.
    if (!latest_.awaitsTakeOff()) unblockTouches();
  }

  void takeTen(const OPUserRewardRet& won) {
    unblockTouches();
    setCurrentLevel();
    rewards().setRewardLogic(won);
    results_.tenReward = won;
    pages().pushPage("DragonSoulGetTenPopup");
    latest_.refreshPage();
  }

  void onPromoteEnergy() {
    if (player().goldcoins < common().getSettingInt("PowerUpCost").value_or(0)) {
      return promptNotEnoughGold(GoldPrompt::Recharge);
    }
    if (state_.currentLevel > kLastStageToPowerUp) return noticeText("@YouPowerIsTooHigh");
    state_.requests.sent(OPCODE_DRAGONSOUL_UPSTAGE_C.opcode);
    send(OPCODE_DRAGONSOUL_UPSTAGE_C, {});
  }

  void runStandAnimation() {
    showStageNodes(state_.currentLevel);
    view().runAnimation("Ani_Stand");
  }

  /// Takes the new stage, whose display follows at the end of the animation.
  void runBoomAnimation(int stage) {
    showStageNodes(std::exchange(state_.currentLevel, stage), stage);
    view().runAnimation("Ani_Boom");
  }

  void onAnimationDone(std::string_view timeline) override {
    if (timeline != "Ani_Boom") return;
    showStageNodes(state_.currentLevel);
    setCurrentLevel();
  }

  void showStageNodes(int standing, std::optional<int> coming = std::nullopt) {
    view().showOneOf("mDragonSoulAniA", kStages, standing);
    view().showOneOf("mDragonSoulAniB", kStages, coming);
  }

  void setCurrentLevel() {
    const int stage = state_.currentLevel;
    view().setText("mExpLevel", stage);
    view().setVisible("mCommonSprite", true);
    view().setVisible("mVip5Pic", player().viplevel >= kPowerUpVip && stage > kLastStageToPowerUp);
    showPrice();
    for (int pip = 1; pip <= kStages; ++pip) view().setVisible(numbered("mDragonSoulExp", pip), pip <= stage);
  }

  void showPrice() {
    if (const auto silver = price()) view().setText("mExtractionPriceNum", *silver);
  }

  void showPlayer() {
    setDragonSoulTopInfo(host(), view());
    view().setText("mFragmentNum", player().dragonSoulFragment);
  }

  /// A reply that does not carry the stage leaves it: read as 0, it would let the next draw skip its price check.
  template <class Reply>
  int stageOf(const Reply& reply) const {
    return reply.has_stage() ? reply.stage() : state_.currentLevel;
  }

  std::optional<std::int64_t> price() const {
    const PoolStage* stage = valueAt(state_.dragonpool, state_.currentLevel);
    return stage ? stage->goldCost : std::nullopt;
  }

  MainPageState& state_ = layer().state<MainPageState>();
  DrawResults& results_ = layer().state<DrawResults>();
  Souls souls_{layer()};
  LatestSouls latest_{*this};
};

}  // namespace

void installMainPage(FeatureLayer& layer) {
  layer.definePage<DragonSoulPageInfo>("DragonSoulPage");
  const auto state = [](FeatureLayer& of) -> MainPageState& { return of.state<MainPageState>(); };
  RequestsOnTheirWay::hear(layer, [state](FeatureLayer& of) -> RequestsOnTheirWay& { return state(of).requests; });
  // What the player paid for joins the bag, the grid and the top bar whatever page is open. Nothing flies and no
  // popup opens for it: the visit that would show them has gone.
  UnheardAnswer<OPDragonSoulExtractRet>::wire(
      layer, OPCODE_DRAGON_SOUL_EXTRACT_S, "DragonSoulPage.unheardDraw",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardDraw; },
      [state](FeatureLayer& of, const OPDragonSoulExtractRet& reply) {
        if (reply.has_stage()) state(of).currentLevel = reply.stage();
        RewardManagerLogic(of).setRewardLogic(reply.rewards());
      });
  layer.hooks().MainScene_onDragonSoulPage = [services = Services(layer)] {
    if (services.player().level < services.common().getSettingInt("DragonSoulOpenLevel").value_or(0)) {
      return services.noticeText("@DragonSoulOpenMessage");
    }
    services.pages().showPage("DragonSoulPage");
  };
}

}  // namespace qel::dragonsoul
