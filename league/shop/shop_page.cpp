// The league shop: goods to exchange on one tab, the treasure auction on the other.
#include <cstdlib>
#include <map>
#include <utility>

#include "framework/common/config_table.h"
#include "framework/common/count_down.h"
#include "league/common/buildings.h"
#include "league/common/goods.h"
#include "league/common/league_list.h"
#include "league/common/league_page.h"
#include "league/shop/install.h"
#include "league/shop/shop_value.h"

namespace qel::league {
namespace {

// Requests and replies come in pairs, the reply one number above its request: 80001 is answered by
// 80002.
constexpr Request<OPAllianceShopNormalListPro> OPCODE_ALLIANCE_SHOP_NORMAL_C{80001};
constexpr Reply<OPAllianceShopNormalListRet> OPCODE_ALLIANCE_SHOP_NORMAL_RET_S{80002};
constexpr Request<OPAllianceShopHighListPro> OPCODE_ALLIANCE_SHOP_HITH_C{80003};
constexpr Reply<OPAllianceShopHighListRet> OPCODE_ALLIANCE_SHOP_HITH_RET_S{80004};
constexpr Request<OPAllianceShopExchange> OPCODE_ALLIANCE_SHOP_EXCHANGE_C{80005};
constexpr Reply<OPAllianceShopExchangeRet> OPCODE_ALLIANCE_SHOP_EXCHANGE_RET_S{80006};
constexpr Request<OPAllianceShopDesc> OPCODE_ALLIANCE_SHOP_DESC_C{80013};
constexpr Reply<OPAllianceShopDescRet> OPCODE_ALLIANCE_SHOP_DESC_RET_S{80014};

using Good = OPAllianceShopNormalListRet::ItemInfo;
using Treasure = OPAllianceShopHighListRet::ItemInfo;

// The `bid` of a treasure without one. Any other value, 0 included, is drawn as a price.
constexpr int kNoBid = -1;
constexpr int kListViews = 10;
constexpr std::string_view kScrollView = "mLeagueShopContent";
/// Settings, by a good's `type` from 1.
constexpr std::string_view kCurrencyIcons[] = {"SmallIcon_SilverCoins", "SmallIcon_GoldCoins",
                                               "LeagueIcon_ContributionCoins"};

// The numbers matter: `selectTab` counts its tabs from 1.
enum class Tab { Exchange = 1, Treasures = 2 };

/// A row of either table. It belongs to the element at the position of its ID, whatever that element's `id`.
struct ShopRow {
  std::optional<int> Level;
  std::string GoodsId;
};
using ShopTable = std::map<int, ShopRow>;

// What the last list reply said. A reply replaces all of it, so at most one of the two lists has
// elements.
struct ShopInfo {
  int buildLv = 0;
  int allianceContribution = 0;
  google::protobuf::RepeatedPtrField<Good> goods;
  google::protobuf::RepeatedPtrField<Treasure> treasures;
};

// Lives in the layer, not in the page, so the tables, the description and the row to return to
// outlast a closed page.
struct ShopState {
  Tab tabType = Tab::Exchange;
  ShopInfo LeagueShopInfo;
  int AuctionEndTime = 0;  ///< Above 0 while the auction runs, as of the last treasure reply.
  std::optional<std::string> ShopDesc;
  ShopTable PropsShopData;
  ShopTable CuriosityShopData;
  int counts = 0;               ///< The position of the row at which the next build opens; 0 for the top.
  bool ScrollAnimFlag = false;  ///< Every list but the very first slides in.
};

// Column 1 is the level and column 2 the goods. A level that is no number stays empty and locks
// nothing.
ShopRow readShopRow(const TableRow& row) { return {row.number(1), row.text(2)}; }

/// The level that the row asks for, if the shop has not reached it.
std::optional<int> lackingLevel(const ShopRow* row, int shopLevel) {
  // An empty `Level` compares below every number, so such a row is never lacking. A row of level 3
  // gives 3 for a shop of level 2, and nothing once the shop reaches 3.
  return row && row->Level > shopLevel ? row->Level : std::nullopt;
}

// Puts the row at position `anchor`, counted from 1 at the top, against the upper edge of the
// view. With 10 rows of 100 in a view of 400, anchor 1 gives 400 - 1000 = -600 and anchor 4 gives
// 400 - 700 = -300. An anchor of 0, or one beyond a list that has become shorter, opens at the
// top.
Point openingOffset(const ListMetrics& list, int anchor) {
  if (anchor < 1 || anchor > list.count) return list.top();
  return {0, list.view.height - list.row.height * static_cast<float>(list.count + 1 - anchor)};
}

ListOptions shopList(std::string rowLayout) {
  ListOptions options = leagueList(std::string(kScrollView), std::move(rowLayout), kListViews);
  // Turns the league's usual order round, so that the first element lies at the top.
  // `openingOffset` counts on this.
  options.order = ListOrder::LastToFirst;
  return options;
}

class LeagueShopPage final : public LeaguePage {
 public:
  // Wires buttons, replies and rows to their handlers. The tab buttons only send requests and
  // switch the tab's look; the rows change when `onGoods` or `onTreasures` receives the reply.
  explicit LeagueShopPage(const PageContext& context) : LeaguePage(context, "LeagueShopPage") {
    onButton("onCommonTab", [this] { chooseTab(Tab::Exchange); });
    onButton("onTreasuresTab", [this] { chooseTab(Tab::Treasures); });
    onButton("onExplain", &LeagueShopPage::onExplain);
    onButton("qelRefreshItemView", &LeagueShopPage::drawCurrencies);
    wireBottomBar(ChatButton::Unhandled);
    onReply(OPCODE_ALLIANCE_SHOP_NORMAL_RET_S, &LeagueShopPage::onGoods);
    onReply(OPCODE_ALLIANCE_SHOP_HITH_RET_S, &LeagueShopPage::onTreasures);
    onReply(OPCODE_ALLIANCE_SHOP_EXCHANGE_RET_S, &LeagueShopPage::onExchanged);
    onReply(OPCODE_ALLIANCE_SHOP_DESC_RET_S,
            [this](const OPAllianceShopDescRet& reply) { state_.ShopDesc = reply.desc(); });

    goods_.onDraw(&LeagueShopPage::drawGood);
    goods_.onButton("onExchange", &LeagueShopPage::exchange);
    goods_.onButton("onShowPropInfo1", &LeagueShopPage::showDetail<Good>);
    treasures_.onDraw(&LeagueShopPage::drawTreasure);
    treasures_.onButton("onAuction", &LeagueShopPage::openBidPopup<BidMode::Bid>);
    // The same button name as in the goods list, with another meaning: there it buys at once, here
    // it opens the popup for raising a bid.
    treasures_.onButton("onExchange", &LeagueShopPage::openBidPopup<BidMode::Raise>);
    treasures_.onButton("onAbandonPat", &LeagueShopPage::giveUp);
    treasures_.onButton("onShowPropInfo1", &LeagueShopPage::showDetail<Treasure>);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    fitScrollView(kScrollView);
    fitScale9Sprite("m9SpriteScale");
  }

  void onEnter() override {
    registerPacket();
    // The tables are kept in the layer's state, so a later visit finds them filled. They are read
    // before the request because drawing a row looks up its level in them.
    readTableOnce(host(), "LegionPropsShop.txt", state_.PropsShopData, readShopRow);
    readTableOnce(host(), "LegionCuriosityShop.txt", state_.CuriosityShopData, readShopRow);
    drawCurrencies();
    // Asks for the goods whichever tab was open last; their reply sets the tab back to `Exchange`.
    send(OPCODE_ALLIANCE_SHOP_NORMAL_C, {});
  }

  // Releases both lists, as either may be the one that is built.
  void onExit() override {
    countDown_.remove();
    goods_.release();
    treasures_.release();
  }

  // The tab changes its look at once, but the old rows stay until the reply arrives.
  void chooseTab(Tab tab) {
    state_.tabType = tab;
    showTab();
    tab == Tab::Exchange ? send(OPCODE_ALLIANCE_SHOP_NORMAL_C, {}) : send(OPCODE_ALLIANCE_SHOP_HITH_C, {});
  }

  void onGoods(const OPAllianceShopNormalListRet& reply) {
    // Replacing the whole record also empties the treasures, so their list is released before the
    // goods take over the scroll view.
    info_ = {reply.buildlv(), reply.alliancecontribution(), reply.items(), {}};
    treasures_.release();
    showList(Tab::Exchange, goods_);
    // Hides the count-down at once instead of waiting for the next `onExecute`.
    view().setVisible("mAllCDNode", false);
  }

  void onTreasures(const OPAllianceShopHighListRet& reply) {
    info_ = {reply.buildlv(), reply.alliancecontribution(), {}, reply.items()};
    // The sign tells the phase and the size tells the seconds. 3600 means that the auction runs
    // for another hour; -3600 counts down the same hour under the other caption, with the auction
    // not running.
    state_.AuctionEndTime = reply.currenttime();
    // Widened before `abs`, because the lowest `int` has no positive counterpart of its own type.
    countDown_.start(std::abs(std::int64_t{reply.currenttime()}));
    goods_.release();
    showList(Tab::Treasures, treasures_);
  }

  // The common end of both list replies. The tab is set first because the labels and the tab's
  // look are drawn from it.
  void showList(Tab tab, RecyclingList& list) {
    state_.tabType = tab;
    drawCurrencies();
    drawShopLabels();
    showTab();
    // Taken and reset in one step, so the remembered row serves a single build and the next one
    // opens at the top.
    const int anchor = std::exchange(state_.counts, 0);
    list.rebuildAllItem([anchor](const ListMetrics& metrics) { return openingOffset(metrics, anchor); });
    if (std::exchange(state_.ScrollAnimFlag, true)) list.moveIn();
  }

  void drawCurrencies() {
    view().setText("mBuildValue", player().personalAllianceContribution);
    // Brings the league's copy of the contribution in line with the player's, but only in a layout
    // that has the label.
    if (view().label("mBuildValue")) ownLeague().myContribution = player().personalAllianceContribution;
    drawBalances(*this);
  }

  void drawShopLabels() {
    view().selectTab({"mCommonTab", "mTreasuresTab"}, static_cast<int>(state_.tabType));
    view().setText("mShopLevel", numbered("LV.", info_.buildLv));
    view().setText("mUpgradeBuildNum", info_.allianceContribution);
    drawUpgradeCost(*this, "mNowBuildNum", LeagueBuildType::Shop, info_.buildLv);
    // Asked for until it has arrived once. After that the state keeps it and the help opens
    // without a request.
    if (!state_.ShopDesc) send(OPCODE_ALLIANCE_SHOP_DESC_C, {});
  }

  void showTab() {
    const bool exchange = state_.tabType == Tab::Exchange;
    view().setVisible("mCommonBG", exchange);
    view().setVisible("mTreasuresBG", !exchange);
    view().setSelected("mCommonTab", exchange);
    view().setSelected("mTreasuresTab", !exchange);
  }

  bool auctionRuns() const { return state_.AuctionEndTime > 0; }

  // Keeps the count-down's visibility in step with the tab, then redraws the time while the
  // treasures are shown.
  void onExecute() override {
    view().setVisible("mAllCDNode", state_.tabType == Tab::Treasures);
    if (state_.tabType != Tab::Treasures || !view().label("mLeagueShopCD")) return;
    // Without a timer the label shows zeros, since `poll` has nothing to report then.
    if (!countDown_.exists()) return view().setText("mLeagueShopCD", "00:00:00");
    // `poll` answers only when the seconds have changed, so the texts are not formatted again on
    // each call. 3725 seconds give 01, 02 and 05 with the units between them.
    if (const auto left = countDown_.poll()) {
      view().setText("mLeagueShop", text(auctionRuns() ? "@LeagueShopCD" : "@LowerLeagueShopCD"));
      view().setText("mLeagueShopCD", fmt::format("{:02}{}{:02}{}{:02}{}", *left / 3600, text("@Hour"), *left / 60 % 60,
                                                  text("@Minute"), *left % 60, text("@Second")));
    }
  }

  void drawGood(const Row& row, const Good& good) {
    log("Z#:create one cell!");
    // Looked up by the row's position, not by `good.id()`. The table may have no such row, so
    // `config` can be null.
    const ShopRow* config = valueAt(state_.PropsShopData, row.record().mID);
    drawGoods(row, rewards().findItem({good.itemtype(), good.itemid(), 1}), "mLeagueName");
    row.resetToLayout({"mSubNode", "mSubNum"});
    // The third part of `GoodsId` is the number shown: "1_2_30" shows 30. With fewer than three
    // parts, or no table row, the node stays as the layout has it.
    if (const auto parts = Split(config ? std::string_view(config->GoodsId) : "", "_"); parts.size() >= 3) {
      row.setVisible("mSubNode", true);
      row.setText("mSubNum", parts[2]);
    }
    // Type 1 takes the icon at index 0. Widening before the subtraction keeps the lowest `int`
    // from overflowing.
    if (const auto* icon = elementAt(kCurrencyIcons, std::int64_t{good.type()} - 1)) {
      row.setImage("mConsumption", setting(*icon));
      row.setScale("mConsumption", 1);
    }
    row.setText("mShowPropInfoNum", good.value());
    row.setText("mExchangeNum", good.exchangenumber());
    if (row.label("mExchangeNum")) row.setEnabled("mExchange", good.exchangenumber() > 0);

    // Comes after the button was set from the exchanges left, so a lacking level disables it even
    // when some remain.
    const auto lacking = lackingLevel(config, info_.buildLv);
    row.setVisible("mShopLevelLimit", lacking.has_value());
    if (lacking && row.label("mShopLevelLimit")) {
      row.setText("mShopLevelLimit", text("@ShopLevelLimit", *lacking));
      row.setEnabled("mExchange", false);
    }
  }

  void exchange(const Row& row, const Good& good) {
    OPAllianceShopExchange request;
    request.set_id(good.id());
    send(OPCODE_ALLIANCE_SHOP_EXCHANGE_C, request);
    // Remembers the row, so that the next list opens there instead of at the top.
    state_.counts = row.record().mID;
  }

  /// The rows keep their counts until the next list.
  void onExchanged(const OPAllianceShopExchangeRet& reply) {
    // Shows the reward, then redraws only the balances and labels.
    rewards().setRewardLogic(reply.rewardinfo(),
                             {.title = "@LeagueShopRewardRewardTitle", .content = "@LevelUpRewardRewardContent"});
    drawCurrencies();
    drawShopLabels();
  }

  // Works in layers: reset the recycled row, draw the item, draw the state of its bid, then let a
  // lacking level cover the result.
  void drawTreasure(const Row& row, const Treasure& treasure) {
    log("Z#:create one cell!");
    row.resetToLayout({"mAllBtnNode", "mAuctionBtnNode", "mMarkUpBtnNode", "mAbandonPatBtnNode", "mPriceHistoryNode",
                       "mPriceHistory", "mDealPriceNode", "mTreasureShopPrice", "mTreasureShopLevelLimitNode"});
    drawGoods(row, rewards().findItem({treasure.itemtype(), treasure.itemid(), 1}));
    row.setText("mAuctionFractionNum", treasure.itemnumber());
    row.setText("mAuctionNum", treasure.popsize());
    row.setText("mPriceHistory", text("@PriceHistory", treasure.history()));
    drawBidState(row, treasure.bid());
    // Has to come last, because it hides nodes that `drawBidState` may have just shown.
    if (const auto lacking = lackingLevel(valueAt(state_.CuriosityShopData, row.record().mID), info_.buildLv)) {
      row.setVisible({"mPriceHistory", "mAllBtnNode", "mDealPriceNode", "mTreasureShopPrice", "mAuctionBtnNode"},
                     false);
      row.setVisible("mTreasureShopLevelLimitNode", true);
      row.setText("mTreasureShopLevelLimit", text("@TreasureShopLevelLimit", *lacking));
    }
  }

  // While the auction runs, a bid goes into the player's price and the bid buttons appear.
  // Otherwise the buttons give way to the deal price: a bid of 500 reads "500" there, and `kNoBid`
  // leaves it blank.
  void drawBidState(const Row& row, int bid) {
    const bool hasBid = bid != kNoBid;
    row.setText(auctionRuns() && hasBid ? "mMyPriceNum" : "mDealPriceNum", hasBid ? std::to_string(bid) : "");
    if (!auctionRuns()) {
      row.setVisible("mAllBtnNode", false);
      row.setVisible("mDealPriceNode", true);
    } else if (row.node("mAbandonPatBtnNode") && row.node("mMarkUpBtnNode") && row.node("mPriceHistoryNode") &&
               row.node("mAuctionBtnNode")) {
      showBidButtons(row, hasBid);
      row.setVisible("mPriceHistoryNode", hasBid);
    }
  }

  template <BidMode mode>
  void openBidPopup(const Row& row, const Treasure& treasure) {
    // `chosen_` is shared through the layer's state, which is how the choice leaves this page.
    // `itemId` holds the mode here; the treasure's own ID goes into `id`.
    chosen_.itemId = mode;
    chosen_.value = treasure.value();
    if (mode == BidMode::Raise) chosen_.bid = treasure.bid();
    openPopup("LeagueAuctionPopUpPage", row, treasure);
  }

  void giveUp(const Row& row, const Treasure& treasure) { openPopup("LeagueShopDecisionPage", row, treasure); }

  void openPopup(std::string_view popup, const Row& row, const Treasure& treasure) {
    // The choice and the row are stored before the popup is pushed, so they are in place when it
    // opens.
    chosen_.id = treasure.id();
    state_.counts = row.record().mID;
    pages().pushPage(popup);
  }

  // Serves both lists, as either kind of item has `itemtype` and `itemid`.
  template <class Item>
  void showDetail(const Item& item) {
    host().popups.showResInfo(item.itemtype(), item.itemid());
  }

  void onExplain() {
    log("Z#:onExplanationButton!");
    // Without the description a press only asks for it. Its reply is just stored, so the help
    // opens at the next press.
    if (!state_.ShopDesc) return send(OPCODE_ALLIANCE_SHOP_DESC_C, {});
    popups().goHelpPage(*state_.ShopDesc);
  }

  // The order of these members matters: `info_` refers into `state_`, and the lists below are
  // built from `info_`.
  ShopState& state_ = layer().state<ShopState>();
  ShopInfo& info_ = state_.LeagueShopInfo;
  LeagueShopValue& chosen_ = layer().state<LeagueShopValue>();
  CountDown countDown_{host(), "LeagueShopCoolDownTime"};
  // They take turns in the one scroll view.
  List<Good> goods_{*this, shopList("LeagueShopCommonC.ptxi"), info_.goods};
  List<Treasure> treasures_{*this, shopList("LeagueShopTreasuresC.ptxi"), info_.treasures};
};

}  // namespace

// The layer makes the page under this name, the same one that its constructor passes to
// `LeaguePage`.
void installShopPage(FeatureLayer& layer) { layer.definePage<LeagueShopPage>("LeagueShopPage"); }

}  // namespace qel::league
