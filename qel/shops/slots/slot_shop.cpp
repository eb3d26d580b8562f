/*
 * Runs a shop page whose goods sit in numbered slots, while the derived class supplies the slots,
 * the purchase and the refresh. A row event passes through onSlotEvent, which looks the slot up by
 * its key before a handler runs. A request raises status_.isReqPacket and a reply lowers it; while
 * it is raised, onExecute holds back the end of the count-down.
 */
#include "qel/shops/slots/slot_shop.h"

#include <string>
#include <utility>

#include "qel/framework/common/table_utils.h"
#include "qel/shops/common/bag_check.h"
#include "qel/shops/common/goods_icon.h"

namespace qel::shops {

SlotShop::SlotShop(const PageContext& context, const SlotShopStyle& style, SlotShopStatus& status)
    : Page(context, style.layout),
      style_(style),
      status_(status),
      countDown_(host(), style.countDown),
      list_(*this, bottomUpList("mMSContent", style.rowLayout, RowIndex::Placement), rowKeys_) {
  onButton("onBuyBtn", &SlotShop::onRefresh);
  onButton("onRefresh", &SlotShop::onRefresh);
  onButton("onRechargeBtn", [this] { mainFrame().pushPage("RechargePage"); });
  onButton("onGoDestiny", [this] { pages().showPage("RefinePage"); });
  onButton("onClose", &SlotShop::close);
  onSlotEvent("qelRefreshItemView", &SlotShop::onRefreshItemView);
  onSlotEvent("onFace", &SlotShop::showGoods);
  onSlotEvent(style.buySelector, &SlotShop::onRewardHandler);
  list_.keyBy([](int key) { return key; });
  // A buy event that the list reports as unbound is answered with a notice, and other events
  // reported so are ignored.
  list_.onUnboundEvent([this](std::string_view event) {
    if (event == style_.buySelector) notice("@ErrorReportCommon");
  });
}

void SlotShop::onSlotEvent(std::string_view event, void (SlotShop::*handler)(const Row&, const Slot&)) {
  list_.onButton(event, [this, handler](const Row& row, int key) {
    // The slot is looked up at the press, so a key that slots() no longer holds does nothing.
    if (const Slot* slot = valueAt(slots(), key)) (this->*handler)(row, *slot);
  });
}

void SlotShop::onLoad() {
  Page::onLoad();
  fitScrollViewAndBackdrop("mMSContent");
}

void SlotShop::onReceivePacket(int opcode) {
  // Lowered before the base call: a request sent from within that call raises the flag again, and
  // lowering it afterwards would lose that.
  status_.isReqPacket = false;
  Page::onReceivePacket(opcode);
  setPageInfo();
}

void SlotShop::setPageInfo() {
  view().setText("mGoldNum", style_.needGoldCoins);
  view().setText("mSoulStoneNum", player().SoulJade);
  view().setText("mRefreshNum", text(style_.vipLineKey, player().viplevel, status_.leftVipBuyTimes));
}

void SlotShop::startCountDown(std::int64_t seconds) {
  status_.curRefreshTimeLeft = seconds;
  countDown_.start(seconds);
}

void SlotShop::onExecute() {
  if (!countDown_.exists()) return;
  const std::int64_t left = countDown_.secondsLeft();
  // Stores the new value and redraws only on a change: with 30 stored, a 29 is drawn once, and a
  // second 29 draws nothing.
  if (std::exchange(status_.curRefreshTimeLeft, left) != left) {
    view().setText("mCD", host().maths.formatSecondsToTime(left));
  }
  // With a request outstanding the count-down stays in place, so a later call tries again.
  if (left > 0 || status_.isReqPacket) return;
  // Removed first, so that onTimeUp runs once and may start a new count-down without losing it
  // here.
  countDown_.remove();
  onTimeUp();
}

void SlotShop::rebuildAllItem() {
  // The list reads its rows from rowKeys_, so the keys must be renewed before it is rebuilt.
  rowKeys_ = table_keys(slots());
  list_.rebuildAllItem();
}

void SlotShop::drawGoods(const Row& row, const Slot& slot, const std::optional<PriceTag>& price) const {
  // A missing price is passed on as missing goods, so both end in the empty branch; price and
  // detailItemInfo are dereferenced only below it.
  const auto item = drawGoodsIcon(*this, row, "mItemPic", price ? slot.detailItemInfo : std::nullopt);
  row.setVisible("mStoneIcon", item.has_value());
  if (!item) {
    row.setVisible("mSoulPic", false);
    for (const auto label : View::Names{"mNeedSoulStoneNum", "mSoulStone", style_.nameLabel, style_.unitsLabel}) {
      row.setText(label, "");
    }
    return;
  }
  row.setVisible("mSoulPic", host().resources.getResMainType(slot.detailItemInfo->type) == ResMainType::DISCIPLE_BOOK);
  row.setText("mNeedSoulStoneNum", price->amount);
  row.setImage("mStoneIcon", price->icon);
  row.setText("mSoulStone", text(price->nameKey));
  row.setQualityText(style_.nameLabel, item->name, item->quality);
  row.setText(style_.unitsLabel, 1);
}

void SlotShop::showGoods(const Row&, const Slot& slot) {
  if (const auto& goods = slot.detailItemInfo) host().popups.showResInfo(goods->type, goods->itemId);
}

bool SlotShop::hasRoomFor(const Slot& slot) const {
  // The goods are tested first because the bag check dereferences them; a result of 0 counts as
  // room.
  return slot.detailItemInfo && checkBagFullByResType(host(), slot.detailItemInfo->type) == 0;
}

}  // namespace qel::shops
