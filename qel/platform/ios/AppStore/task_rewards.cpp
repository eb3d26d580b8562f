/*
 * Stores granted rewards in the player's data and opens the views that show what a reward or
 * package holds. Granting passes each record to the appliers in the layer's `DropManager`, which
 * `installTaskLogic` has to fill beforehand. The views look a tool up by id and read its
 * `includeStr` as a list of rewards; an unknown tool opens nothing.
 */
#include "qel/platform/ios/AppStore/task_rewards.h"

#include "qel/framework/rewards/drop_manager.h"

namespace qel::appstore {
namespace {

constexpr int kPropShowMode = 2;
constexpr int kTaskPackageSource = 2;

}  // namespace

void TaskRewards::TaskReward(const TaskRewardInfo& reward) const {
  const auto& drops = layer().state<DropManager>();
  for (const auto& record : reward.toolinfo()) drops.gotTool(record);
  for (const auto& record : reward.equipinfo()) drops.gotEquipment(record);
  for (const auto& record : reward.skillinfo()) drops.gotSkill(record);
  for (const auto& record : reward.soulinfo()) drops.gotSoul(record);
  for (const auto& record : reward.disciple()) drops.gotDisciple(record);
  // The check matters: an absent field reads as 0 and would wipe the player's gold.
  if (reward.has_goldcoins()) player().goldcoins = reward.goldcoins();
  if (reward.has_silvercoins()) host().scriptMath.modifySilverCoins(reward.silvercoins());
}

void TaskRewards::showDetail(const RewardRecord& reward) const {
  switch (host().resources.getResMainType(reward.type)) {
    case ResMainType::DISCIPLE_TYPE:
      return host().popups.showDisciplePage(reward.itemId, true);
    case ResMainType::SOUL_TYPE:
      // Set before the push, so the id is in place when the page opens.
      blackBoard().ShowSoul = reward.itemId;
      return pages().pushPage("SoulInfoPage");
    case ResMainType::EQUIP_TYPE:
      return host().popups.showEquipPage(reward.itemId, true);
    case ResMainType::SKILL_TYPE:
    case ResMainType::SKILL_BOOK:
      return host().popups.showSkillPage(reward.itemId, true);
    case ResMainType::TOOLS_TYPE:
      return showTool(reward.itemId);
    default:
      return;
  }
}

void TaskRewards::showTool(int toolId) const {
  const ToolItem* tool = findTool(toolId);
  // Only a tool marked "none" is no gift here; a blank content opens an empty preview, unlike the shared detail view.
  if (tool && tool->includeStr == "none") return host().popups.showPropInfoPage(toolId, kPropShowMode, false);
  // An unknown tool gets here too, and `showGiftPreview` then returns without a popup.
  showGiftPreview(toolId);
}

void TaskRewards::showGiftPreview(int toolId) const {
  const ToolItem* tool = findTool(toolId);
  if (!tool) return;
  // The items are added one by one before `showPage` opens the popup on them.
  for (const ResInfo& item : contentOf(*tool)) host().popups.addContent(item.name, item.icon, item.count, item.quality);
  host().popups.showPage("@GiftPackPreviewText");
}

void TaskRewards::showPackPreview(int toolId) const {
  const ToolItem* tool = findTool(toolId);
  if (!tool) return;
  pages().pushPage("PackPreviewPage");
  int line = 0;
  // Lines are numbered from 1, and the items are moved out of the temporary list. The message
  // below follows once every line is written, so its receiver finds them filled.
  for (ResInfo& item : contentOf(*tool)) serverData().getAndCreateResInfo(++line) = std::move(item);
  post(MsgPackPreviewSourceMsg{kTaskPackageSource});
}

// Content that cannot be read as rewards counts as an empty pack.
std::vector<ResInfo> TaskRewards::contentOf(const ToolItem& tool) const {
  return rewards().knownItems(getGiftContent(tool.includeStr).value_or(RewardRecords{}));
}

}  // namespace qel::appstore
