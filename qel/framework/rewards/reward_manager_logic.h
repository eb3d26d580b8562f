// Granting rewards, and showing them.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/export.h"
#include "qel/framework/feature_layer.h"
#include "qel/framework/page/view.h"
#include "qel/framework/rewards/reward_text.h"

class OPUserRewardRet;

namespace qel {

/// The text keys of the goods popup's title and message line.
struct GoodsPopup {
  std::string_view title = "@PackPreviewTitleView";
  std::string_view content = "@PackPreviewMsgView";
};

/// Holds nothing but the layer. Wherever rewards are shown, empty places and items that the catalogue does not know
/// are left out without a gap.
class QEL_FRAMEWORK_EXPORT RewardManagerLogic {
 public:
  explicit RewardManagerLogic(FeatureLayer& layer) : layer_(layer), host_(layer.host()) {}

  /// Writes the message's records and totals into the player's state; nothing is added up. Has the title bar redraw.
  void setRewardLogic(const OPUserRewardRet& reward) const;
  /// The same, and lists what was granted in the goods popup.
  void setRewardLogic(const OPUserRewardRet& reward, const GoodsPopup& popup) const;
  /// Lists rewards in the goods popup without granting them.
  void onShowRewardInfo(const RewardRecords& records, const GoodsPopup& popup) const;

  /// Draws into the slots "mRewardNode1" and on, and hides those left over and the one beyond `slots`.
  void setRewardContainerRender(const RewardRecords& records, const View& view, int slots) const;
  void setRewardContainerRenderNoName(const RewardRecords& records, const View& view, int slots) const;
  /// For a tap on a slot, from 1: opens the short details of the item drawn there, if there is one.
  void showSlot(const RewardRecords& records, int slot) const;
  void showResInfoByRewardContent(std::string_view rewardText, int slot) const;

  /// Opens the full page that fits the item's kind.
  void showResInfo(int type, int itemId) const;
  /// Lists a gift pack's content in the goods popup; any other tool opens nothing.
  void showGiftPackage(int toolId) const { showGiftPackageWithTitle(toolId, {}); }
  void showGiftPackageWithTitle(int toolId, const GoodsPopup& popup) const;

  /// A reward string for reading: "银两x50,小还丹x1".
  std::string getRewardInfo(std::string_view rewardText) const;

  /// The display records of the first `limit` rewards that can be shown.
  std::vector<ResInfo> knownItems(const RewardRecords& records,
                                  std::size_t limit = std::numeric_limits<std::size_t>::max()) const;
  std::optional<ResInfo> findItem(const RewardRecord& record) const;
  /// For slots that do leave gaps: the item at that place of the list, from 1.
  std::optional<ResInfo> findItemAt(const RewardRecords& records, int slot) const;

 private:
  void openGoodsPopup(std::vector<ResInfo> items, const GoodsPopup& popup) const;
  void drawSlots(const RewardRecords& records, const View& view, int slots, bool withNames) const;

  FeatureLayer& layer_;
  const Host& host_;
};

}  // namespace qel
