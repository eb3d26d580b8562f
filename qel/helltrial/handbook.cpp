// The guest handbook: every mystery guest, the beaten ones uncovered, and the next reward box.
#include <algorithm>

#include "qel/framework/common/config_table.h"
#include "qel/framework/lists/list.h"
#include "qel/helltrial/pages.h"
#include "qel/helltrial/rules.h"
#include "qel/helltrial/trial_state.h"

namespace qel::helltrial {
namespace {

// Steps the rows' first ids and bounds the places drawn in a row, so the row layout needs pictures
// numbered up to it.
constexpr int kGuestsPerRow = 3;

// Kept with the layer rather than the page, so the tiers read on one visit serve the next.
struct HandbookState {
  std::vector<BoxTier> tiers;
};

/// The guests' ids run from 1 without a gap.
int countGuests(const std::map<int, Guest>& guests) {
  // Counts up to the first missing id: ids 1, 2 and 4 give 2, and guest 4 is then not listed.
  int count = 0;
  while (guests.contains(count + 1)) ++count;
  return count;
}

class HelTrialHideBookPage final : public Page {
 public:
  explicit HelTrialHideBookPage(const PageContext& context) : Page(context, "InfernalTestFrameManualPopUp.ptxi") {
    onButton("onClose", &HelTrialHideBookPage::close);
    onButton("onMysteryVisitorRankingBtn", [this] { pages().pushPage("HelTrialHideRankPage"); });
    onButton("onTreasureBox", &HelTrialHideBookPage::onTreasureBox);
    list_.onDraw(&HelTrialHideBookPage::drawRow);
  }

 private:
  void onEnter() override {
    auto& tiers = layer().state<HandbookState>().tiers;
    readTableOnce(host(), "DisTrialHideRewardConfig.txt", tiers, [](const TableRow& row) {
      return BoxTier{row.number(1).value_or(0), row.text(2)};
    });
    const int guests = countGuests(guests_);
    const int beaten = static_cast<int>(finishedIds_.size());
    const BoxTier* tier = nextTier(tiers, beaten);
    // Copied, so a later tap on the box opens the tier whose number is on show. It is empty when
    // no tier comes next.
    tier_ = tier ? std::optional(*tier) : std::nullopt;

    view().setText("mStateExplain1", guests);
    view().setText("mStateExplain2", beaten);
    if (tier_) view().setText("mRewardExplain", tier_->num);
    view().setVisible({"mTreasureBox", "mTreasureBoxNode"}, beaten != guests);
    firstGuestOfRow_.clear();
    // Seven guests give the rows 1, 4 and 7, the last with two places that have no guest.
    for (int id = 1; id <= guests; id += kGuestsPerRow) firstGuestOfRow_.push_back(id);
    list_.rebuildAllItem();
  }

  void drawRow(const Row& row, int firstGuest) {
    for (int place = 1; place <= kGuestsPerRow; ++place) {
      const std::string picture = numbered("mEquipPic", place);
      const std::string background = numbered("mBgPic", place);
      const std::string badge = numbered("mQualityPic", place);
      // Comes before the check below, since a place that is skipped there must not keep what an
      // earlier draw put on it.
      row.resetToLayout({picture, background, badge});
      const int id = firstGuest + place - 1;
      const Guest* guest = valueAt(guests_, id);
      // A place past the last guest and a guest not yet beaten both stay as the layout has them.
      if (!guest || std::ranges::find(finishedIds_, id) == finishedIds_.end()) continue;
      row.setImage(picture, guest->icon);
      row.setImage(background, "person/u_CardBG04.png");
      row.setVisible(badge, true);
    }
  }

  void onTreasureBox() {
    if (!tier_) return;
    const ResManager& resources = host().resources;
    RewardRecords content;
    // The bag is asked for its count once and then item by item, from 0. An index that yields
    // nothing adds no record.
    for (int i = 0, count = resources.getResInfoListByResBagStrCount(tier_->rewardString); i < count; ++i) {
      if (const auto item = resources.getResInfoListByResBagStrByIndex(tier_->rewardString, i)) {
        content.push_back(RewardRecord{item->type, item->itemId, item->count});
      }
    }
    rewards().onShowRewardInfo(content, {.title = "@HelTrialRewardBoxTitle", .content = "@HelTrialRewardBoxMsg"});
  }

  const std::map<int, Guest>& guests_ = layer().state<TrialState>().tables.hideStageConfig;
  // The trial page fills these ids just before it pushes this page, so they are current when
  // onEnter counts them.
  const std::vector<int>& finishedIds_ = layer().state<TrialState>().finishedIds;
  std::optional<BoxTier> tier_;
  // Has to stand above the list, which is handed it on construction.
  std::vector<int> firstGuestOfRow_;
  List<int> list_{
      *this,
      {.scrollView = "mContent", .rowLayout = "InfernalTestFrameManualPopUpC.ptxi", .order = ListOrder::FirstToLast},
      firstGuestOfRow_};
};

}  // namespace

void installHandbook(FeatureLayer& layer) {
  layer.definePage<HelTrialHideBookPage>("HelTrialHideBookPage");
  layer.host().mainFrame.registerScriptPage("HelTrialHideBookPage");
}

}  // namespace qel::helltrial
