#include "qel/framework/popups/reward_view.h"

#include <vector>

#include "qel/framework/lists/list.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr int kSlots = 4;

class RewardViewPage final : public Page {
 public:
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

  /// A copy, taken as the popup is made: a second visit of the popup pushed over this one is given its own, and this
  /// one shows its own when uncovered.
  const std::vector<RewardTier> tiers_ = layer().state<RewardViewPageDataInfo>().RewardInfo;
  List<RewardTier> list_{*this, bottomUpList("mRankContent", "RewardPopUpContent.ptxi", RowIndex::Placement), tiers_};
};

}  // namespace

void installRewardViewPage(FeatureLayer& layer) { layer.definePage<RewardViewPage>("RewardViewPage"); }

}  // namespace qel
