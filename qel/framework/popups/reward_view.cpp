#include "qel/framework/popups/reward_view.h"

#include <vector>

#include "qel/framework/lists/list.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr int kSlots = 4;

class RewardViewPage final : public Page {
 public:
  static HandOff handOff() { return HandOff::of<RewardViewPageDataInfo>(); }

  explicit RewardViewPage(const PageContext& context) : Page(context, "RewardPopUp.ptxi") {
    logCreation();
    logSteps({Step::onGameMessage, Step::onUnLoad});
    onButton("onClose", &RewardViewPage::close);
    list_.onDraw(&RewardViewPage::drawRow);
    list_.onButtons("onRewardQuality", &RewardViewPage::showReward);
  }

 private:
  void onEnter() override { list_.rebuildAllItem(); }

  void drawRow(const Row& row, const RewardTier& tier) {
    row.setText("mRanking", tier.title);
    rewards().setRewardContainerRender(getResTable(tier.rewardContent), row, kSlots);
  }

  void showReward(const RewardTier& tier, int slot) { rewards().showResInfoByRewardContent(tier.rewardContent, slot); }

  /// As its opener wrote them for the push of this visit: of two pushed in one handler, or one over the other, each
  /// shows its own, on top and when uncovered.
  const std::vector<RewardTier>& tiers_ = handed<RewardViewPageDataInfo>().RewardInfo;
  List<RewardTier> list_{*this, bottomUpList("mRankContent", "RewardPopUpContent.ptxi", RowIndex::Placement), tiers_};
};

}  // namespace

void installRewardViewPage(FeatureLayer& layer) { layer.definePage<RewardViewPage>("RewardViewPage"); }

}  // namespace qel
