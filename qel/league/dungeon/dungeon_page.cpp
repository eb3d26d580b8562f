// The league dungeon: its stages on one tab, the auction of its spoils on the other.
#include <algorithm>
#include <memory>
#include <utility>

#include "qel/framework/common/count_down.h"
#include "qel/league/common/buildings.h"
#include "qel/league/common/goods.h"
#include "qel/league/common/league_list.h"
#include "qel/league/common/league_page.h"
#include "qel/league/dungeon/install.h"
#include "qel/league/dungeon/stage_painter.h"

namespace qel::league {
namespace {

constexpr Request<OPAllianceBattleAuctionInfo> OPCODE_AUCTION_ENTER_INFO_C{20801};
constexpr Reply<OPAllianceBattleAuctionInfoRet> OPCODE_AUCTION_ENTER_INFO_S{20802};
constexpr Request<OPAllianceBattlesInfo> OPCODE_LEAGUE_BATTLE_ENTER_INFO_C{50151};
constexpr Reply<OPAllianceBattleInfoRet> OPCODE_LEAGUE_BATTLE_ENTER_INFO_S{50152};
constexpr Request<OPFightAllianceBattle> OPCODE_LEAGUE_BATTLE_FIGHT_C{50157};

constexpr int kStageViews = 20;
/// The second of a stage's count-down at which the page gives the stage up.
constexpr int kLastSecond = 1;
/// Each may have replaced a record by the time it closes.
constexpr std::string_view kChangingPopups[] = {"LeagueAuctionPopPage", "LeagueAuctionAbadonPage",
                                                "LeagueBattleOpenBattlePage", "LeagueBattleAbandonPage"};

// The values are the positions, from 1, that `selectTab` gets for the two tab buttons, so they
// must follow the order of its list.
enum class Tab { battleTag = 1, auctionTag = 2 };

/// It outlives the page, as the stage's count-down does.
struct DungeonState {
  int nowOpenBarrierNum = 0;  ///< The opened stage that was drawn last.
  bool givenUp = false;       ///< Since the count-down last started.
};

RewardRecord goodsOf(const AuctionItem& spoils) { return toRewardRecord(spoils.iteminfo()); }

// Each tab asks the server for its data when chosen; the reply fills the shared content, which is
// sorted and drawn into that tab's list. Popups work on the same content and the page redraws when
// they close. Two count-downs are stepped every frame, whichever tab is showing.
class LeagueBattlePage final : public LeagueCommonPage {
 public:
  explicit LeagueBattlePage(const PageContext& context) : WithLeague(context, {.ptxiFile = "LeagueCareerPage.ptxi"}) {
    onButton("onCommonTab", [this] { chooseTab(Tab::battleTag); });
    onButton("onTreasuresTab", [this] { chooseTab(Tab::auctionTag); });
    wireBottomBar(ChatButton::Unhandled);
    onReply(OPCODE_AUCTION_ENTER_INFO_S, &LeagueBattlePage::onAuctionInfo);
    onReply(OPCODE_LEAGUE_BATTLE_ENTER_INFO_S, &LeagueBattlePage::onStages);
    for (const auto popup : kChangingPopups) onPageClosed(popup, &LeagueBattlePage::onPopupClosed);
    // Kept apart from the popups above, because a fight leaves no new record behind: the stages
    // have to be requested again.
    onPageClosed("LeagueBattleEndPage", &LeagueBattlePage::onFightOver);

    // The inner function copies `popup`, as it outlives this call. Its `const auto&` lets one
    // opener serve both lists, whose records differ in type.
    const auto opener = [this](std::string_view popup) {
      return [this, popup](const Row& row, const auto&) { openPopup(row, popup); };
    };
    stages_.onDraw(&LeagueBattlePage::drawStage);
    stages_.onButton("onCareerPlanetBtn", &LeagueBattlePage::onCareerBattle);
    stages_.onButton("onGiveUpBtn", opener("LeagueBattleAbandonPage"));
    stages_.onButton("onSeeReward", opener("LeagueBattleRewardPage"));
    stages_.onButton("onStatisticsBtn", opener("LeagueBattleStaticsPage"));
    spoils_.onDraw(&LeagueBattlePage::drawSpoils);
    spoils_.onButton("onAuction", [this](const Row& row, const AuctionItem&) { openBidPopup(row, kAuctioning); });
    spoils_.onButton("onExchange", [this](const Row& row, const AuctionItem&) { openBidPopup(row, kAuctionAddPrice); });
    spoils_.onButton("onAbandonPat", opener("LeagueAuctionAbadonPage"));
    spoils_.onButton("onShowPropInfo1", &LeagueBattlePage::showDetail);
  }

 private:
  void onEnter() override {
    view().setVisible("mLeagueAuctionCD", false);
    saysNoItems_ = false;
    auctionClock_.invalidate();
    chooseTab(Tab::battleTag);
    // Read before packets are registered, so the table is there when the first stage reply draws
    // its rows.
    battle_.readTable(host());
    registerPacket();
    registerMessages();
  }

  // Only the label is let go. The stage's count-down keeps running after the page is left.
  void onExit() override { mCDLableContainer_.reset(); }

  void chooseTab(Tab tab) {
    TabTag_ = tab;
    view().setVisible("mLeagueCareerSVNode", tab == Tab::battleTag);
    view().setVisible("mAuctionContentNode", tab == Tab::auctionTag);
    fitScrollView(currentList().options().scrollView);
    if (tab == Tab::battleTag) return sendBattleInfoPakcet();
    send(OPCODE_AUCTION_ENTER_INFO_C, versioned<OPAllianceBattleAuctionInfo>(1));
  }

  void sendBattleInfoPakcet() { send(OPCODE_LEAGUE_BATTLE_ENTER_INFO_C, versioned<OPAllianceBattlesInfo>(1)); }

  void onStages(const OPAllianceBattleInfoRet& reply) {
    battle_.battleItem.assign(reply.battleitem().begin(), reply.battleitem().end());
    battle_.maxFightTimes = reply.maxfighttimes();
    battle_.fightTimes = reply.fighttimes();
    battle_.openTimes = reply.opentimes();
    // These records carry fresh remaining times, so the next drawing of the opened stage may start
    // the clock again.
    battle_.timedStage.reset();
    // Say the clock runs for stage 3 and the reply has 3 closed and 5 opened: no record matches,
    // the clock is removed, and drawing 5 starts a new one.
    const bool stillOpen = std::ranges::any_of(battle_.battleItem, [this](const AllianceBattleItem& stage) {
      return stage.itemid() == state_.nowOpenBarrierNum && isOpened(stage);
    });
    // A closed stage's count-down would run on into the stage opened next, and give that one up at its last second.
    if (!stillOpen) stageClock_.remove();
    rebuildAllItem();
    refreshPage();
  }

  void onAuctionInfo(const OPAllianceBattleAuctionInfoRet& reply) {
    // Without a remaining time in the reply, a count-down already running goes on.
    if (reply.has_lefttime()) auctionClock_.start(reply.lefttime());
    if (reply.has_auctionstatus()) auction_.status = AuctionStatus{reply.auctionstatus()};
    // The wording depends on the status as well as on the seconds, so the label has to be written
    // again even if the time is the same.
    auctionClock_.invalidate();
    auction_.auctionItems.assign(reply.auctionitems().begin(), reply.auctionitems().end());
    rebuildAllItem();
    refreshPage();
  }

  // Runs whether the popup's request went through or the player backed out; in the second case the
  // same data is simply drawn again.
  void onPopupClosed() {
    refreshPage();
    rebuildAllItem();
  }

  void onFightOver() {
    refreshPage();
    sendBattleInfoPakcet();
  }

  // The lists are different types, so one side is cast to the common base for the conditional to
  // yield a reference to either.
  RecyclingList& currentList() { return TabTag_ == Tab::battleTag ? static_cast<RecyclingList&>(stages_) : spoils_; }

  void rebuildAllItem() {
    // Rows are about to be drawn anew, and this label may end up under another stage. `drawStage`
    // sets it again when it meets the opened one.
    mCDLableContainer_.reset();
    // Must come before the rebuild: a row's position is later used as an index into the sorted
    // records.
    content_.sort();
    currentList().rebuildAllItem();
  }

  void refreshPage() {
    view().selectTab({"mCommonTab", "mTreasuresTab"}, static_cast<int>(TabTag_));
    view().setText("mCareerOpenNum", battle_.openTimes);
    view().setText("mTodayOpenNum", battle_.fightTimes);
    view().setText("mFightValue", player().personalAllianceContribution);
    drawBalances(*this);
    view().setText("mUpgradeBuildNum", ownLeague().buildValue);
    const auto cost =
        upgradeCost(host(), LeagueBuildType::Battle, league().getBuildLevelByType(LeagueBuildType::Battle));
    view().setText("mNowBuildNum", cost ? std::to_string(*cost) : text("@LeagueBuildingLevelMax"));
  }

  void openPopup(const Row& row, std::string_view popup) {
    // Stored before the popup is pushed, because a confirmation looks up its record as soon as it
    // is entered.
    content_.popUpPageIndex = row.record().mID;
    pages().pushPage(popup);
  }

  // The stages.

  void drawStage(const Row& row, const AllianceBattleItem& stage) {
    painter_.draw(row, stage, battle_.configOf(stage));
    Label* label = row.label("mCD");
    if (!isOpened(stage)) {
      // The view of the open stage, scrolled to another one, is no longer where its count-down shows.
      if (label && mCDLableContainer_.lock().get() == label) mCDLableContainer_.reset();
      return;
    }
    state_.nowOpenBarrierNum = stage.itemid();
    // Shares ownership with the label while pointing at it as a `Label`, so the weak pointer
    // expires together with the label and does not keep it alive.
    mCDLableContainer_ = label ? std::shared_ptr<Label>(label->shared_from_this(), label) : nullptr;
    // The row may have been given another view, whose label needs the time even if the second has
    // not changed.
    stageClock_.invalidate();
    // A record's `leftTime` is as old as its reply: starting from it twice would wind the clock back.
    if (stage.lefttime() == 0 || (stageClock_.exists() && battle_.timedStage == stage.itemid())) return;
    stageClock_.start(stage.lefttime());
    // Marks this record as used. With 600 seconds left, a row that scrolls away and is drawn again
    // 50 seconds later returns at the test above, and the clock stays at 550.
    battle_.timedStage = stage.itemid();
    state_.givenUp = false;
  }

  void onCareerBattle(const Row& row, const AllianceBattleItem& stage) {
    // Stored for the opening popup, which finds the stage and its cost through it.
    content_.popUpPageIndex = row.record().mID;
    if (isOpened(stage)) return fight(stage);
    const StageConfig* config = battle_.configOf(stage);
    // A stage without a table row or a readable level limit cannot be opened, and neither can one
    // above the league's level: with a limit of 5, level 4 ends here without a notice. The
    // player's post is tested only after that.
    if (!config || !config->limitLevel || ownLeague().level < *config->limitLevel) return;
    if (!isOfficer(ownLeague().post)) return notice("@LeagueBattleOpenLeaderLimit");
    pages().pushPage("LeagueBattleOpenBattlePage");
  }

  void fight(const AllianceBattleItem& stage) {
    OPFightAllianceBattle request;
    request.set_itemid(stage.itemid());
    send(OPCODE_LEAGUE_BATTLE_FIGHT_C, request);
    // The pages to put back after the fight, from the bottom up: the main page, the league home on
    // it, and this page on top.
    host().scenes.addRebuildPages("MainPage", RebuildMode::Base);
    host().scenes.addRebuildPages("LeagueHomePage", RebuildMode::Pushed);
    host().scenes.addRebuildPages(name(), RebuildMode::Pushed);
    // Belongs to the list above, which places the league home straight above the main page.
    markReturnToMainPage();
  }

  // The spoils.

  void drawSpoils(const Row& row, const AuctionItem& spoils) {
    drawGoods(row, rewards().findItem(goodsOf(spoils)), "mShowPropInfoName");
    row.setText("mCanAuctionNum", spoils.iteminfo().count());
    const bool sold = spoils.dealprice() != 0;
    // A price other than 0 means sold, even while the auction runs. At 300 the row shows "300"; at
    // 0 between periods it shows the text for no deal; at 0 otherwise it keeps its bid buttons.
    const bool over = sold || auction_.status == AuctionStatus::BetweenPeriods;
    // Row views are reused, so both nodes are set in either case; setting just one would leave the
    // earlier record's node showing.
    row.setVisible("mCareerAllBtnNode", !over);
    row.setVisible("mDealPriceNumNode", over);
    if (over) {
      row.setText("mDealPriceNum", sold ? std::to_string(spoils.dealprice()) : text("@LeagueNoDeal"));
    } else {
      showBidButtons(row, spoils.selfprice() != 0);
    }
    row.setVisible("mPriceHistoryNumNode", true);
    row.setText("mMyPriceNum", spoils.selfprice());
    row.setText("mAuctionNum", spoils.joincount());
  }

  void openBidPopup(const Row& row, std::string_view mode) {
    // Has to be set before the popup opens, since that is how it learns whether this is a first
    // bid or a raise.
    common().setBlackBoardVariable(kLeagueAuctionStatus, mode);
    openPopup(row, "LeagueAuctionPopPage");
  }

  void showDetail(const AuctionItem& spoils) {
    const RewardRecord goods = goodsOf(spoils);
    // Goods that the catalogue does not know open no details.
    if (rewards().findItem(goods)) host().popups.showResInfo(goods.type, goods.itemId);
  }

  // Every frame.

  void onExecute() override {
    stepAuctionLabel();
    stepStageClock();
  }

  /// The label is the page's: once the auction has a count-down, it runs on either tab.
  void stepAuctionLabel() {
    // Also true after the tab is chosen and before its reply, as long as the list is still empty.
    const bool noItems = TabTag_ == Tab::auctionTag && auction_.auctionItems.empty();
    const bool saidSo = std::exchange(saysNoItems_, noItems);
    if (noItems && !saidSo) {
      view().setVisible("mLeagueAuctionCD", true);
      view().setText("mLeagueAuctionCD", text("@LeagueAutionNoItem"));
    }
    // Repeated on every frame without items, so that the time replaces the text as soon as goods
    // arrive or the other tab is chosen.
    if (noItems) return auctionClock_.invalidate();
    if (const auto left = auctionClock_.poll()) {
      // At 0 the text is still written, but a hidden label stays hidden.
      if (*left > 0) view().setVisible("mLeagueAuctionCD", true);
      view().setText("mLeagueAuctionCD", auctionTimeText(*left));
    }
  }

  std::string auctionTimeText(std::int64_t seconds) const {
    const bool runs = auction_.status == AuctionStatus::Running;
    // Covers a status not yet received and any number from the server other than 1 and 2.
    if (!runs && auction_.status != AuctionStatus::BetweenPeriods) return "0";
    return text(runs ? "@LeagueNowAuctionLeftTime" : "@LeagueNextAuctionLeftTime", common().second2DateString(seconds));
  }

  void stepStageClock() {
    const auto left = stageClock_.poll();
    // An empty poll never equals the number. The last second is acted on before the label is
    // looked at, so the stage is given up even when its row is scrolled away or the other tab is
    // open.
    if (left == kLastSecond) return giveUpOnce();
    const auto label = mCDLableContainer_.lock();
    if (left && label) label->setString(text("@LeagueNowBattleLeftTime", clockText(*left)));
  }

  /// Whatever the player's post. The outcome shows with the next stage reply.
  void giveUpOnce() {
    // Tests and sets in one step. The same second can be polled again after a redraw or when the
    // page is reopened, and the flag outlives the page, so one count-down sends one request.
    if (std::exchange(state_.givenUp, true)) return;
    OPGiveUpAllianceBattle request;
    // Uses the stage drawn as opened and not the chosen one, as the player need not have pressed a
    // row.
    request.set_id(state_.nowOpenBarrierNum);
    send(OPCODE_LEAGUE_BATTLE_ABANDON_C, request);
  }

  // Members are initialised in the order declared: the content must precede the two references
  // into it, and those must precede the lists built on their vectors.
  DungeonState& state_ = layer().state<DungeonState>();
  LeagueBattleContent& content_ = layer().state<LeagueBattleContent>();
  BattleInfo& battle_ = content_.battleInfo;
  AuctionInfo& auction_ = content_.auctionInfo;
  Tab TabTag_ = Tab::battleTag;
  std::weak_ptr<Label> mCDLableContainer_;  ///< On the opened stage's row.
  bool saysNoItems_ = false;                ///< The auction's label, so that the text is written once.
  CountDown stageClock_{host(), BattleInfo::battleLeftTimeKey};
  CountDown auctionClock_{host(), AuctionInfo::auctionLeftTimeKey};
  StagePainter painter_{layer()};
  List<AllianceBattleItem> stages_{*this, leagueList("mLeagueCareerSV", "LeagueCareerBattleC.ptxi", kStageViews),
                                   battle_.battleItem};
  List<AuctionItem> spoils_{*this, leagueList("mContent", "LeagueCareerAuctionC.ptxi"), auction_.auctionItems};
};

}  // namespace

void installDungeonPage(FeatureLayer& layer) { layer.definePage<LeagueBattlePage>("LeagueBattlePage"); }

}  // namespace qel::league
