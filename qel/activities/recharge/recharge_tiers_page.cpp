/*
 * Runs the tier list shared by the recharge pages. Entering drops the old tiers, subscribes, and
 * has the derived page request its info; the derived page then fills the tiers and asks for a
 * rebuild, which sorts and draws them. A claim goes out through the derived page, and the scroll
 * offset is kept for the rebuild that follows its reply.
 */
#include "qel/activities/recharge/recharge_tiers_page.h"

#include <algorithm>

namespace qel::activities {
namespace {

constexpr int kSlots = 4;

}  // namespace

RechargeTiersPage::RechargeTiersPage(const PageContext& context, std::string_view layout, RowStyle style)
    : CommonPage(context, {.ptxiFile = layout}),
      style_(style),
      texts_(layer().state<Texts>(name())),
      list_(*this, bottomUpList("mContentView", "LevelUpRewardItem.ptxi", RowIndex::PositionFromZero), items_) {
  onButton("onRecharge", [this] { pages().pushPage("RechargePage"); });
  onButton("onHelp", &RechargeTiersPage::onHelp);
  list_.keyBy([](const RechargeTier& tier) { return tier.rewardId; });
  list_.onDraw(&RechargeTiersPage::drawRow);
  list_.onButton("getRewardBtn", &RechargeTiersPage::claim);
  list_.onButtons("onRewardQuality", &RechargeTiersPage::showReward);
}

void RechargeTiersPage::onLoad() {
  CommonPage::onLoad();
  fitScrollViewAndBackdrop("mContentView");
}

void RechargeTiersPage::onEnter() {
  registerMessages();
  dropTiers();
  registerPacket();
  getAdventureInfo();
}

void RechargeTiersPage::dropTiers() {
  list_.release();
  offsetAtClaim_.reset();
  items_.clear();
}

void RechargeTiersPage::rebuildAt(std::optional<Point> offset) {
  // Ids 1, 3, 2 become 3, 2, 1. The sort is stable, so tiers with equal ids keep the reply's order
  // and firstWithId goes on finding the same one.
  std::ranges::stable_sort(items_, std::greater{}, &RechargeTier::rewardId);
  list_.rebuildAt(offset);
  if (texts_.timeString) view().setText("mCD", *texts_.timeString);
}

// A claim names a tier only by its id, so all rows of one id stand for the same tier.
const RechargeTier& RechargeTiersPage::firstWithId(const RechargeTier& tier) const {
  // The result is dereferenced unchecked, so the tier passed in must have its id in items_.
  return *std::ranges::find(items_, tier.rewardId, &RechargeTier::rewardId);
}

void RechargeTiersPage::drawRow(const Row& row, const RechargeTier& listed) {
  const RechargeTier& tier = firstWithId(listed);
  row.setText("mLevelUpConditionTex", tier.rewardText);
  rewards().setRewardContainerRender(tier.rewards, row, kSlots);
  // Claimable means reached and not yet claimed.
  row.setEnabled("getReward", tier.reached && !tier.claimed);
  row.setText("mGetRewardLable", text(tier.claimed ? "@AlreadyGetReward" : "@GetReward"));
  if (style_ == RowStyle::Plain) return;
  row.setText("mLevelUpConditionTex1", tier.rewardText);
  row.setVisible("mReceiveNode", tier.reached);
  row.setVisible("mReachNode", tier.claimed);
}

void RechargeTiersPage::showReward(const RechargeTier& listed, int slot) {
  rewards().showSlot(firstWithId(listed).rewards, slot);
}

void RechargeTiersPage::claim(const RechargeTier& tier) {
  // Only the id is sent; the row changes when the derived page handles the reply.
  sendPacketForReward(tier.rewardId);
  offsetAtClaim_ = list_.offset();
}

void RechargeTiersPage::onHelp() {
  if (texts_.detail) popups().goHelpPage(*texts_.detail);
}

}  // namespace qel::activities
