// What the treasure hunt's page and its popups share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "qel/framework/page/page.h"
#include "qel/protocol/ExploreTreasure_pb.pb.h"

namespace qel::planets {

inline constexpr std::string_view kSeekPopup = "PlanetTreasureSeekPopup";
inline constexpr std::string_view kOneResultPopup = "PlanetTreasureSeekPopupOne";
inline constexpr std::string_view kTenResultsPopup = "PlanetTreasureSeekPopupTen";
inline constexpr std::string_view kAwardPoolPopup = "PlanetTreasureGetPopup";
inline constexpr std::string_view kScoreBoxPopup = "PlanetTreasureShowRewardPopup";

inline constexpr int kTermId = 1;
inline constexpr int kScoreBoxes = 4;
inline constexpr int kOneSeek = 1;
inline constexpr int kTenSeeks = 10;

/// A common seek is paid in silver, an advanced one in gold.
enum class SeekKind { None = 0, Common = 1, Advanced = 2 };
enum class BoxStatus { Locked = 0, Claimed = 1, Claimable = 2 };

/// Module state. The popups send the seeks and the claims; the page beneath them takes the replies.
struct TreasureHunt {
  std::optional<OPGetExploreTreasureInfoRet> SeekingTreasureInfo;
  SeekKind seekTreasureFlag = SeekKind::None;
  int seekTreasureTimes = kOneSeek;         ///< Of the last request.
  std::vector<OPUserRewardRet> userReward;  ///< Of the last reply, one for each seek.
  int requestBoxId = 0;                     ///< The box pressed last.
};

/// A popup of the hunt, closed by "onClose" and by one more button.
class HuntPopup : public Page {
 protected:
  HuntPopup(const PageContext& context, std::string_view layout, std::string_view alsoCloses) : Page(context, layout) {
    for (const std::string_view selector : {std::string_view("onClose"), alsoCloses}) {
      onButton(selector, &HuntPopup::pop);
    }
  }

  TreasureHunt& hunt_ = layer().state<TreasureHunt>();
};

}  // namespace qel::planets
