// The screen of every recharge activity: reward tiers, the activity's time, help and the way to the top-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/lists/list.h"
#include "qel/framework/page/common_page.h"

namespace qel::activities {

struct RechargeTier {
  int rewardId = 0;
  std::string rewardText;
  RewardRecords rewards;
  std::optional<double> conditionValue;  ///< The amount to reach, where the client is the judge of that.
  bool reached = false;
  bool claimed = false;
};

/// A derived page speaks its activity's messages, and says what is reached and what is claimed.
class RechargeTiersPage : public CommonPage {
 protected:
  /// `Plain` leaves a row's marks and its second title as the layout has them.
  enum class RowStyle { Marked, Plain };

  RechargeTiersPage(const PageContext& context, std::string_view layout, RowStyle style);

  virtual void getAdventureInfo() = 0;
  virtual void sendPacketForReward(int rewardId) = 0;

  /// Takes the texts and the tiers of an info reply; `toTier` reads one of its items.
  template <class Info, class ToTier>
  void takeInfo(const Info& info, ToTier toTier) {
    texts_ = {.detail = info.detil(), .timeString = info.timestring()};
    items_.clear();
    for (const auto& item : info.items()) items_.push_back(toTier(item));
  }
  std::vector<RechargeTier>& items() { return items_; }

  /// Opens at the top, or where the list stood at the last claim.
  void rebuildAllItem() { rebuildAt(std::nullopt); }
  void rebuildAfterClaim() { rebuildAt(offsetAtClaim_); }

 private:
  /// Of the last reply. They outlast an exit, which the tiers do not.
  struct Texts {
    std::optional<std::string> detail;
    std::optional<std::string> timeString;
  };

  void onLoad() override;
  void onEnter() override;
  void onExit() override { dropTiers(); }
  void dropTiers();
  void rebuildAt(std::optional<Point> offset);
  const RechargeTier& firstWithId(const RechargeTier& tier) const;
  void drawRow(const Row& row, const RechargeTier& listed);
  void showReward(const RechargeTier& listed, int slot);
  void claim(const RechargeTier& tier);
  void onHelp();

  const RowStyle style_;
  Texts& texts_;
  std::vector<RechargeTier> items_;  ///< Once built, the highest id first: it is the lowest row.
  std::optional<Point> offsetAtClaim_;
  List<RechargeTier> list_;
};

}  // namespace qel::activities
