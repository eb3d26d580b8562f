/*
 * Shows a sale from the server's replies and sends its purchases; the style supplies the layout,
 * adventure id and reward title, so that more than one sale can share the code. Entering sends a
 * request, and the reply fills sale_ in two parts: the goods in list order, and their changing
 * state keyed by goods id. Each cell joins the two when it is drawn. A purchase is sent only after
 * the bag check, and its answer renews the changing state but leaves the goods as they were.
 */
#include "qel/shops/sales/sale_page.h"

#include <utility>

#include "qel/framework/common/presence.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/rewards/unheard_reward.h"
#include "qel/protocol/LimitSale_pb.pb.h"
#include "qel/shops/common/bag_check.h"
#include "qel/shops/common/goods_icon.h"

namespace qel::shops {
namespace {

constexpr Request<OPLimitSaleInfo> OPCODE_LIMIT_SALE_GET_INFO_C{353};
constexpr Reply<OPLimitSaleInfoRet> OPCODE_LIMIT_SALE_GET_INFO_S{354};
constexpr Request<OPBuyLimitGoods> OPCODE_LIMIT_SALE_GET_REWARD_C{355};
constexpr Reply<OPBuyLimitGoodsRet> OPCODE_LIMIT_SALE_GET_REWARD_S{356};

/// Goods that the reply does not name keep their state.
void updateUIDataInfo(Sale& sale, const google::protobuf::RepeatedPtrField<LimitGoodsInfo>& infos) {
  for (const LimitGoodsInfo& info : infos) {
    // Adds an entry for a new id and replaces the whole state of a known one; if an id comes twice
    // in a reply, the last one counts.
    sale.ContentDyanamicInfo[info.goodsid()] = {.serverSurplusTimes = info.serversurplustimes(),
                                                .personalSurplusTimes = info.personalsurplustimes(),
                                                .canBuy = CanBuy{info.canbuy()}};
  }
}

// A row without both nodes is left alone. Gold or silver shows exactly one of the two, and any
// other cointype puts both back to what the layout gives.
void drawCurrency(const Row& row, int cointype) {
  if (!row.node("mGoldPicNode") || !row.node("mCoinPicNode")) return;
  if (cointype != USER_PROPERTY_GOLD_COINS && cointype != USER_PROPERTY_SILVER_COINS) {
    return row.resetToLayout({"mGoldPicNode", "mCoinPicNode"});
  }
  row.setVisible("mGoldPicNode", cointype == USER_PROPERTY_GOLD_COINS);
  row.setVisible("mCoinPicNode", cointype == USER_PROPERTY_SILVER_COINS);
}

}  // namespace

SalePage::SalePage(const PageContext& context, const SaleStyle& style) : Page(context, style.layout), style_(style) {
  onButton(style.helpSelector, &SalePage::onExplanationButton);
  onButton("onRecharge", &SalePage::onRechargeButton);
  onReply(OPCODE_LIMIT_SALE_GET_INFO_S, &SalePage::onInfo);
  onReply(OPCODE_LIMIT_SALE_GET_REWARD_S, &SalePage::onBought);
  list_.onDraw(&SalePage::onCreateCellInfo);
  list_.onButton("onFace", &SalePage::onItemButton);
  // Goods without a reward ignore the press: updateUIItemInfo leaves the reward unset when the
  // server did not grant exactly one.
  list_.onButton("onBuy", [this](const SaleGoods& goods) {
    if (goods.reward) onRewardButton(goods);
  });
}

// Applies an answer that came unheard, then registers before the request goes out, so that the
// page is listening for the reply.
void SalePage::onEnter() {
  layer().state<UnheardAnswer<OPBuyLimitGoodsRet>>().applyUnheard();
  registerPacket();
  requireUIInformationFromServer();
}

void SalePage::requireUIInformationFromServer() {
  auto request = versioned<OPLimitSaleInfo>(1);
  request.set_isonlyupdate(true);
  request.set_adventureid(style_.adventureId);
  send(OPCODE_LIMIT_SALE_GET_INFO_C, request);
}

// Items and infos must match in number. With 3 items and 2 infos both are ignored and the earlier
// goods stay, but the header values are taken over, and header and list are drawn again either
// way.
void SalePage::onInfo(const OPLimitSaleInfoRet& reply) {
  sale_.help = ifPresent(reply.has_help(), reply.help());
  sale_.timeString = ifPresent(reply.has_timestring(), reply.timestring());
  sale_.serverChargePlayerNum = ifPresent(reply.has_serverchargeplayernum(), reply.serverchargeplayernum());
  if (reply.items_size() == reply.infos_size()) {
    updateUIItemInfo(reply);
    updateUIDataInfo(sale_, reply.infos());
  } else {
    log("{}: {} items do not match {} infos", name(), reply.items_size(), reply.infos_size());
  }
  drawHeader();
  rebuildAllCellsByUIInformation();
}

// With no goods the list is cleared instead of being built.
void SalePage::rebuildAllCellsByUIInformation() {
  if (sale_.ContentStaticInfo.empty()) return list_.clearAllItem();
  list_.rebuildAllItem();
}

// Starts from an empty list, so goods that the reply no longer names disappear. Their entries in
// the state map are not removed here.
void SalePage::updateUIItemInfo(const OPLimitSaleInfoRet& reply) {
  sale_.ContentStaticInfo.clear();
  for (const LimitGoodsItem& item : reply.items()) {
    sale_.ContentStaticInfo.push_back({.goodsId = item.goodsid(),
                                       .goodsText = item.goodstext(),
                                       .goodsDesc = item.goodsdesc(),
                                       .realCost = item.realcost(),
                                       .fakeCost = item.fakecost(),
                                       .cointype = item.cointype()});
    const RewardRecords granted = toRewardRecords(item.rewardinfos().reward());
    // Ends the whole read, not just this item. With reward counts 1, 2 and 1, the first goods are
    // complete, the second stay in the list without a reward, and the third are not added.
    if (granted.size() != 1) return log("reward size is not 1,return error");
    sale_.ContentStaticInfo.back().reward = granted.front();
  }
}

// A value the server did not send leaves its label untouched instead of blanking it.
void SalePage::drawHeader() {
  if (sale_.timeString) view().setText("mCD", *sale_.timeString);
  if (sale_.serverChargePlayerNum) view().setText("mServerMemNum", *sale_.serverChargePlayerNum);
}

void SalePage::onCreateCellInfo(const Row& row, const SaleGoods& goods) {
  // Goods for which no state has arrived are drawn with the defaults of GoodsState.
  const GoodsState* sent = valueAt(sale_.ContentDyanamicInfo, goods.goodsId);
  const GoodsState state = sent ? *sent : GoodsState{};
  drawOffer(row, goods, state);
  drawCurrency(row, goods.cointype);
  row.setText("mItemExplain",
              common().stringAutoReturn(goods.goodsDesc, common().getSettingInt("GroupBuyWordCountPerLine")));
  row.setText("mOriginalCostNum", goods.fakeCost);
  row.setText("mPersentPriceNum", goods.realCost);
  row.setEnabled("mBuy", state.canBuy == CanBuy::Yes);
  drawGoodsIcon(*this, row, "mHead", goods.reward);
  drawCountLine(row, "mArticleLimitNum", text("@ServerRemainCount"), state.serverSurplusTimes);
}

// A count equal to kNoCount hides the label, and the pattern is then not filled in.
void SalePage::drawCountLine(const Row& row, std::string_view label, std::string pattern, int count) {
  row.setVisible(label, count != kNoCount);
  if (count != kNoCount) row.setText(label, fill(std::move(pattern), {count}));
}

void SalePage::onItemButton(const SaleGoods& goods) {
  if (goods.reward) host().popups.showResInfo(goods.reward->type, goods.reward->itemId);
}

// The item type serves only the bag check and is not sent. When the bag is full the check has
// already opened its popup, so returning is enough.
void SalePage::sendRewardHandle(int goodsId, int itemType, int quantity) {
  if (checkBagFullByResType(host(), itemType) != 0) return;
  OPBuyLimitGoods request;
  request.set_adventureid(style_.adventureId);
  request.set_goodsid(goodsId);
  request.set_quantity(quantity);
  send(OPCODE_LIMIT_SALE_GET_REWARD_C, request);
}

// Marks the answer as heard, so that the next onEnter does not treat it as unheard. State and
// header values are stored before the header and cells are drawn from them.
void SalePage::onBought(const OPBuyLimitGoodsRet& reply) {
  layer().state<UnheardAnswer<OPBuyLimitGoodsRet>>().heard();
  rewards().setRewardLogic(reply.userreward(),
                           {.title = style_.rewardTitleKey, .content = "@LevelUpRewardRewardContent"});
  updateUIDataInfo(sale_, reply.infos());
  sale_.serverChargePlayerNum = ifPresent(reply.has_serverchargeplayernum(), reply.serverchargeplayernum());
  drawHeader();
  refreshAllCellInfo();
}

void SalePage::onExplanationButton() {
  if (sale_.help) popups().goHelpPage(*sale_.help);
}

// One registration serves every page built on SalePage, because their purchases are answered by
// the same opcode and message type.
void wireUnheardSalePurchase(FeatureLayer& layer) {
  // The goods bought on either sale's page are the player's whatever page is open; no popup lists them, and entering
  // asks for the sale.
  keepUnheardReward(layer, OPCODE_LIMIT_SALE_GET_REWARD_S, "SalePage.unheard", &OPBuyLimitGoodsRet::userreward);
}

}  // namespace qel::shops
