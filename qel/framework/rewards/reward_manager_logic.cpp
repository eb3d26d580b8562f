/*
 * Turns reward records into items of the catalogue and shows them in the goods popup, in the
 * numbered slots of a layout, as text or as a details page. A reward message first goes through
 * PlayerStores, so the player's state is written before a popup opens or the status message is
 * sent. Rows and drawn slots leave out empty and unknown records and so count known items, whereas
 * findItemAt counts the raw records.
 */
#include "qel/framework/rewards/reward_manager_logic.h"

#include <algorithm>

#include "qel/framework/common/lookup.h"
#include "qel/framework/page/services.h"
#include "qel/framework/popups/goods_list.h"
#include "qel/framework/rewards/player_stores.h"
#include "qel/framework/rewards/reward_display.h"

namespace qel {
namespace {

/// A row keeps the item id of its record, whichever the catalogue answers with.
std::vector<ResInfo> goodsRows(const RewardManagerLogic& rewards, const RewardRecords& records) {
  std::vector<ResInfo> rows;
  for (const auto& record : records) {
    auto row = record ? rewards.findItem(*record) : std::nullopt;
    if (!row) continue;
    // A press on the row's frame looks up this id, so a record with id 0 gives a frame that opens
    // nothing.
    row->itemId = record->itemId;
    rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace

void RewardManagerLogic::setRewardLogic(const OPUserRewardRet& reward) const {
  PlayerStores(layer_).apply(reward);
  host_.messages.sendMessageForScript(MsgTitleStatusChange{});
}

void RewardManagerLogic::setRewardLogic(const OPUserRewardRet& reward, const GoodsPopup& popup) const {
  PlayerStores(layer_).apply(reward);
  // Also sends the status message, which is why this overload does not send it itself.
  onShowRewardInfo(toRewardRecords(reward.reward()), popup);
}

void RewardManagerLogic::onShowRewardInfo(const RewardRecords& records, const GoodsPopup& popup) const {
  openGoodsPopup(goodsRows(*this, records), popup);
  host_.messages.sendMessageForScript(MsgTitleStatusChange{});
}

void RewardManagerLogic::openGoodsPopup(std::vector<ResInfo> items, const GoodsPopup& popup) const {
  // All three fields are overwritten, so nothing of an earlier popup remains, and this has to be
  // done before the push, which hands the state over to the page.
  auto& goods = layer_.state<GoodsViewPage>();
  goods.mTitle = popup.title;
  goods.mMsgContent = popup.content;
  goods.mViewGoodsListInfo = std::move(items);
  host_.mainFrame.pushPage("GoodsShowListPage");
}

std::optional<ResInfo> RewardManagerLogic::findItem(const RewardRecord& record) const {
  return host_.resources.getResInfoByTypeAndId(record.type, record.itemId, record.count);
}

std::optional<ResInfo> RewardManagerLogic::findItemAt(const RewardRecords& records, int slot) const {
  // Slot 1 is element 0. Subtracting in 64 bits keeps even the smallest int from overflowing.
  const auto* record = elementAt(records, std::int64_t{slot} - 1);
  return record && *record ? findItem(**record) : std::nullopt;
}

std::vector<ResInfo> RewardManagerLogic::knownItems(const RewardRecords& records, std::size_t limit) const {
  std::vector<ResInfo> items;
  for (const auto& record : records) {
    // Tested before the lookup, so a limit of 0 gives an empty list and no record is looked up
    // once the list is full.
    if (items.size() == limit) break;
    if (auto item = record ? findItem(*record) : std::nullopt) items.push_back(std::move(*item));
  }
  return items;
}

std::string RewardManagerLogic::getRewardInfo(std::string_view rewardText) const {
  return itemsText(knownItems(getResTable(rewardText)), 'x');
}

void RewardManagerLogic::setRewardContainerRender(const RewardRecords& records, const View& view, int slots) const {
  drawSlots(records, view, slots, true);
}

void RewardManagerLogic::setRewardContainerRenderNoName(const RewardRecords& records, const View& view,
                                                        int slots) const {
  drawSlots(records, view, slots, false);
}

void RewardManagerLogic::drawSlots(const RewardRecords& records, const View& view, int slots, bool withNames) const {
  int slot = 1;
  // The limit is unsigned, so a negative slot count would turn into a huge one without the max.
  for (const ResInfo& item : knownItems(records, std::max(slots, 0))) {
    drawRewardSlot(view, slot, item);
    if (withNames) view.setQualityText(numbered("mRewardName", slot), item.name, item.quality);
    view.setText(numbered("mRewardCount", slot), numbered("x", item.count));
    ++slot;
  }
  // Hides the unused slots and one node beyond the last: with 4 slots and 2 known items, nodes 3,
  // 4 and 5 are hidden.
  for (; slot <= slots + 1; ++slot) view.setVisible(numbered("mRewardNode", slot), false);
}

void RewardManagerLogic::showSlot(const RewardRecords& records, int slot) const {
  for (const auto& record : records) {
    // The order of the tests matters: slot is counted down only for a known item, which matches
    // the numbering of drawSlots. With records unknown, A, B, slot 2 opens B. A slot below 1 or
    // past the last known item opens nothing.
    if (record && findItem(*record) && slot-- == 1) return host_.popups.showResInfo(record->type, record->itemId);
  }
}

void RewardManagerLogic::showResInfoByRewardContent(std::string_view rewardText, int slot) const {
  showSlot(getResTable(rewardText), slot);
}

void RewardManagerLogic::showResInfo(int type, int itemId) const {
  switch (host_.resources.getResMainType(type)) {
    case ResMainType::TOOLS_TYPE: {
      constexpr int kShowMode = 2;
      const ToolItem* tool = host_.tables.tools.getToolItemByID(itemId);
      // A tool without gift content opens its own info page. A gift goes on to showGiftPackage, as
      // does an id that the table lacks.
      if (tool && !getGiftContent(tool->includeStr)) return host_.popups.showPropInfoPage(itemId, kShowMode, false);
      return showGiftPackage(itemId);
    }
    case ResMainType::EQUIP_TYPE:
      return host_.popups.showEquipPage(itemId, true);
    case ResMainType::DISCIPLE_TYPE:
      return host_.popups.showDisciplePage(itemId, true);
    case ResMainType::SKILL_TYPE:
      return host_.popups.showSkillPage(itemId, true);
    case ResMainType::TREASURE_TYPE:
      // Both values are set before the push, so that they are in place when the page opens.
      Common(host_).setBlackBoardVariable("IsTreasureItem", true);
      host_.blackBoard.ShowTreasure = itemId;
      return PageManager(host_).pushPage("TreasureInfoPage");
    default:
      return;
  }
}

void RewardManagerLogic::showGiftPackageWithTitle(int toolId, const GoodsPopup& popup) const {
  const ToolItem* tool = host_.tables.tools.getToolItemByID(toolId);
  const auto content = tool ? getGiftContent(tool->includeStr) : std::nullopt;
  if (!content) return;
  auto items = goodsRows(*this, *content);
  // Done only after goodsRows, which needs the record's own type for its lookup. From here on, a
  // press on a row's frame passes the main type.
  for (ResInfo& item : items) item.type = static_cast<int>(host_.resources.getResMainType(item.type));
  openGoodsPopup(std::move(items), popup);
}

}  // namespace qel
