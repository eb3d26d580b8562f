// The league shop: goods to exchange on one tab, the treasure auction on the other.
#include <cstdlib>
#include <map>
#include <utility>

#include "qel/framework/common/config_table.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/rewards/unheard_reward.h"
#include "qel/league/common/buildings.h"
#include "qel/league/common/league_list.h"
#include "qel/league/common/league_page.h"
#include "qel/league/shop/install.h"
#include "qel/league/shop/shop_rows.h"
#include "qel/league/shop/shop_value.h"

namespace qel::league {
namespace {

constexpr Request<OPAllianceShopNormalListPro> OPCODE_ALLIANCE_SHOP_NORMAL_C{80001};
constexpr Reply<OPAllianceShopNormalListRet> OPCODE_ALLIANCE_SHOP_NORMAL_RET_S{80002};
constexpr Request<OPAllianceShopHighListPro> OPCODE_ALLIANCE_SHOP_HITH_C{80003};
constexpr Reply<OPAllianceShopHighListRet> OPCODE_ALLIANCE_SHOP_HITH_RET_S{80004};
constexpr Request<OPAllianceShopExchange> OPCODE_ALLIANCE_SHOP_EXCHANGE_C{80005};
constexpr Reply<OPAllianceShopExchangeRet> OPCODE_ALLIANCE_SHOP_EXCHANGE_RET_S{80006};
constexpr Request<OPAllianceShopDesc> OPCODE_ALLIANCE_SHOP_DESC_C{80013};
constexpr Reply<OPAllianceShopDescRet> OPCODE_ALLIANCE_SHOP_DESC_RET_S{80014};

constexpr int kListViews = 10;
constexpr std::string_view kScrollView = "mLeagueShopContent";

// Counted from 1 in the order of {"mCommonTab", "mTreasuresTab"}, the lists that selectTab and
// selectOneOf get with these values.
enum class Tab { Exchange = 1, Treasures = 2 };

using ShopTable = std::map<int, ShopConfig>;

// The content of the last list reply. Each reply replaces the whole struct, so at most one of
// `goods` and `treasures` has elements.
struct ShopInfo {
  // onGoods and onTreasures fill the fields by position. Swapping the two ints here would still
  // compile and exchange their values.
  int buildLv = 0;
  int allianceContribution = 0;
  google::protobuf::RepeatedPtrField<Good> goods;
  google::protobuf::RepeatedPtrField<Treasure> treasures;
};

struct ShopState {
  Tab tabType = Tab::Exchange;
  ShopInfo LeagueShopInfo;
  int AuctionEndTime = 0;  ///< Above 0 while the auction runs, as of the last treasure reply.
  // Empty until the server has sent the description, and then kept. Its absence is what triggers
  // the request.
  std::optional<std::string> ShopDesc;
  ShopTable PropsShopData;
  ShopTable CuriosityShopData;
  int counts = 0;               ///< The position of the row at which the next build opens; 0 for the top.
  bool ScrollAnimFlag = false;  ///< Every list but the very first slides in.
};

/// A table counts as read once it has a row that a position can name.
void readShopTable(const Host& host, std::string_view file, ShopTable& table) {
  // Positions start at 1, so upper_bound(0) looks for the first key that can be one. A table
  // holding nothing but key 0 is cleared, which lets readTableOnce try the file again.
  if (table.upper_bound(0) == table.end()) table.clear();
  readTableOnce(host, file, table, [](const TableRow& row) { return ShopConfig{row.number(1), row.text(2)}; });
}

// Puts the row at position `anchor` at the upper edge of the view. With 10 rows of height 100 in a
// view of height 400, anchor 3 gives 400 - 100 * (10 + 1 - 3) = -400, the eight rows from the
// third to the tenth being counted up from the bottom. Anchors 0 and 11 give the top.
Point openingOffset(const ListMetrics& list, int anchor) {
  // An anchor past the end, left by a longer list, would scroll every row out of sight.
  if (anchor < 1 || anchor > list.count) return list.top();
  return {0, list.view.height - list.row.height * static_cast<float>(list.count + 1 - anchor)};
}

ListOptions shopList(std::string_view rowLayout) {
  ListOptions options = leagueList(kScrollView, rowLayout, kListViews);
  options.order = ListOrder::LastToFirst;
  return options;
}

// Pressing a tab switches the frame at once and requests its list; the reply then replaces info_,
// releases the other list and goes through showList. Exchanging or opening a popup notes the row's
// position, so that the next list opens there.
class LeagueShopPage final : public LeaguePage {
 public:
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
    treasures_.onButton("onExchange", &LeagueShopPage::openBidPopup<BidMode::Raise>);
    treasures_.onButton("onAbandonPat", &LeagueShopPage::giveUp);
    treasures_.onButton("onShowPropInfo1", &LeagueShopPage::showDetail<Treasure>);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    fitScrollViewAndBackdrop(kScrollView);
  }

  void onEnter() override {
    // Applies an exchange reward that arrived while the page was not there to hear it. This comes
    // first, so that the balances drawn below can include it.
    layer().state<UnheardAnswer<OPAllianceShopExchangeRet>>().applyUnheard();
    registerPacket();
    readShopTable(host(), "LegionPropsShop.txt", state_.PropsShopData);
    readShopTable(host(), "LegionCuriosityShop.txt", state_.CuriosityShopData);
    drawCurrencies();
    // Entering asks for the goods whatever tab was open last. The reply sets the tab to match
    // through showList.
    send(OPCODE_ALLIANCE_SHOP_NORMAL_C, {});
  }

  void onExit() override {
    countDown_.remove();
    goods_.release();
    treasures_.release();
  }

  // The tab is stored before showTab, which reads it. Until the reply arrives, only the
  // backgrounds and the tab buttons have changed.
  void chooseTab(Tab tab) {
    state_.tabType = tab;
    showTab();
    if (tab == Tab::Exchange) return send(OPCODE_ALLIANCE_SHOP_NORMAL_C, {});
    send(OPCODE_ALLIANCE_SHOP_HITH_C, {});
  }

  void onGoods(const OPAllianceShopNormalListRet& reply) {
    // Assigned in place, because goods_ and treasures_ are bound to the fields of this very
    // struct. The empty braces drop the treasures.
    info_ = {reply.buildlv(), reply.alliancecontribution(), reply.items(), {}};
    // The two lists share one scroll view, so the other one gives up its rows before showList
    // builds this one.
    treasures_.release();
    showList(Tab::Exchange, goods_);
    view().setVisible("mAllCDNode", false);
  }

  void onTreasures(const OPAllianceShopHighListRet& reply) {
    info_ = {reply.buildlv(), reply.alliancecontribution(), {}, reply.items()};
    state_.AuctionEndTime = reply.currenttime();
    // The sign of `currenttime` tells the phase and its magnitude the seconds left: 3600 is an
    // auction with an hour to go, -3600 an hour of the phase in which none runs. It is widened
    // before abs, since the smallest int has no positive counterpart in an int.
    countDown_.start(std::abs(std::int64_t{reply.currenttime()}));
    goods_.release();
    showList(Tab::Treasures, treasures_);
  }

  void showList(Tab tab, RecyclingList& list) {
    // Set again although chooseTab did so, because the reply decides: the one to the request in
    // onEnter comes without any press of a tab.
    state_.tabType = tab;
    drawCurrencies();
    drawShopLabels();
    showTab();
    // The anchor serves one build. After an exchange at position 7 the next list opens at row 7,
    // and the one after that at the top.
    const int anchor = std::exchange(state_.counts, 0);
    list.rebuildAllItem([anchor](const ListMetrics& metrics) { return openingOffset(metrics, anchor); });
    if (std::exchange(state_.ScrollAnimFlag, true)) list.moveIn();
  }

  void drawCurrencies() {
    view().setText("mBuildValue", player().personalAllianceContribution);
    if (view().label("mBuildValue")) ownLeague().myContribution = player().personalAllianceContribution;
    drawBalances(*this);
  }

  void drawShopLabels() {
    view().selectTab({"mCommonTab", "mTreasuresTab"}, static_cast<int>(state_.tabType));
    view().setText("mShopLevel", numbered("LV.", info_.buildLv));
    view().setText("mUpgradeBuildNum", info_.allianceContribution);
    drawUpgradeCost(*this, "mNowBuildNum", LeagueBuildType::Shop, info_.buildLv);
    // Asked for with each drawing of the labels until the answer is there, so that onExplain
    // usually finds it ready.
    if (!state_.ShopDesc) send(OPCODE_ALLIANCE_SHOP_DESC_C, {});
  }

  void showTab() {
    const bool exchange = state_.tabType == Tab::Exchange;
    view().setVisible("mCommonBG", exchange);
    view().setVisible("mTreasuresBG", !exchange);
    view().selectOneOf({"mCommonTab", "mTreasuresTab"}, static_cast<int>(state_.tabType));
  }

  bool auctionRuns() const { return state_.AuctionEndTime > 0; }

  void onExecute() override {
    view().setVisible("mAllCDNode", state_.tabType == Tab::Treasures);
    // The countdown belongs to the treasure tab, and without its label there is nothing to write
    // to.
    if (state_.tabType != Tab::Treasures || !view().label("mLeagueShopCD")) return;
    // No countdown exists before the first treasure reply or after onExit removed it; zeros are
    // shown then.
    if (!countDown_.exists()) return view().setText("mLeagueShopCD", "00:00:00");
    // An empty poll leaves the texts as they stand. 90061 seconds, which is a day, an hour, a
    // minute and a second, show as 01, 01 and 01.
    if (const auto left = countDown_.poll()) {
      view().setText("mLeagueShop", text(auctionRuns() ? "@LeagueShopCD" : "@LowerLeagueShopCD"));
      // Whole days are dropped: the hours are those within the day.
      view().setText("mLeagueShopCD", fmt::format("{:02}{}{:02}{}{:02}{}", *left / 3600 % 24, text("@Hour"),
                                                  *left / 60 % 60, text("@Minute"), *left % 60, text("@Second")));
    }
  }

  // The config row is looked up by the position of the row, not by the item's `id`, and is null
  // when the table has no such position. The shop level is that of the last list reply.
  ShopRowPainter painter(const Row& row, const ShopTable& table) const {
    return {layer(), row, valueAt(table, row.record().mID), info_.buildLv};
  }

  void drawGood(const Row& row, const Good& good) { painter(row, state_.PropsShopData).draw(good); }

  void exchange(const Row& row, const Good& good) {
    OPAllianceShopExchange request;
    request.set_id(good.id());
    send(OPCODE_ALLIANCE_SHOP_EXCHANGE_C, request);
    // The reply to the exchange does not rebuild the list, so the position waits for the next list
    // that does.
    state_.counts = row.record().mID;
  }

  /// The rows keep their counts until the next list.
  void onExchanged(const OPAllianceShopExchangeRet& reply) {
    // Marks the answer as dealt with, so that the next onEnter does not apply the same reward a
    // second time.
    layer().state<UnheardAnswer<OPAllianceShopExchangeRet>>().heard();
    rewards().setRewardLogic(reply.rewardinfo(),
                             {.title = "@LeagueShopRewardRewardTitle", .content = "@LevelUpRewardRewardContent"});
    drawCurrencies();
    drawShopLabels();
  }

  void drawTreasure(const Row& row, const Treasure& treasure) {
    painter(row, state_.CuriosityShopData).draw(treasure, auctionRuns());
  }

  // Bidding and raising share one popup, which learns the mode from chosen_. The member's own bid
  // is handed over only for a raise, as a first bid has none.
  template <BidMode mode>
  void openBidPopup(const Row& row, const Treasure& treasure) {
    chosen_.itemId = mode;
    chosen_.value = treasure.value();
    if (mode == BidMode::Raise) chosen_.bid = treasure.bid();
    openPopup("LeagueAuctionPopUpPage", row, treasure);
  }

  // Hands over nothing but the ID, which openPopup writes.
  void giveUp(const Row& row, const Treasure& treasure) { openPopup("LeagueShopDecisionPage", row, treasure); }

  // Everything the popup reads is in chosen_ before the page is pushed.
  void openPopup(std::string_view popup, const Row& row, const Treasure& treasure) {
    chosen_.id = treasure.id();
    state_.counts = row.record().mID;
    pages().pushPage(popup);
  }

  template <class Item>
  void showDetail(const Item& item) {
    host().popups.showResInfo(item.itemtype(), item.itemid());
  }

  void onExplain() {
    log("Z#:onExplanationButton!");
    // Without a description the press only requests it. The reply stores the text and opens
    // nothing, so help appears on a later press.
    if (!state_.ShopDesc) return send(OPCODE_ALLIANCE_SHOP_DESC_C, {});
    popups().goHelpPage(*state_.ShopDesc);
  }

  // Initialised from top to bottom: info_ refers into state_, and the lists refer into info_, so
  // the order must stay.
  ShopState& state_ = layer().state<ShopState>();
  ShopInfo& info_ = state_.LeagueShopInfo;
  // Shared through the layer with the popups, which take the pressed treasure from it.
  LeagueShopValue& chosen_ = layer().state<LeagueShopValue>();
  CountDown countDown_{host(), "LeagueShopCoolDownTime"};
  // They take turns in the one scroll view.
  List<Good> goods_{*this, shopList("LeagueShopCommonC.ptxi"), info_.goods};
  List<Treasure> treasures_{*this, shopList("LeagueShopTreasuresC.ptxi"), info_.treasures};
};

}  // namespace

void installShopPage(FeatureLayer& layer) {
  layer.definePage<LeagueShopPage>("LeagueShopPage");
  // The goods exchanged are the player's whatever page is open; no popup lists them, and entering asks for the list.
  keepUnheardReward(layer, OPCODE_ALLIANCE_SHOP_EXCHANGE_RET_S, "LeagueShopPage.unheard",
                    &OPAllianceShopExchangeRet::rewardinfo);
}

}  // namespace qel::league
