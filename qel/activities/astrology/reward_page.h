// What the astrology page needs of its reward popup.
#pragma once

#include <optional>
#include <string_view>

#include "qel/framework/page/services.h"
#include "qel/protocol/UserAstrology_pb.pb.h"

namespace qel::activities {

inline constexpr std::string_view kAstrologyRewardPage = "AstrologyRewardPage";

/// The answer to the popup's claim, which the page beneath hears too.
inline constexpr Reply<OPAstrologyRewardRet> OPCODE_ASTROLOGY_REWARD_S{20408};

/// The popup's parameters, as module state.
struct AstrologyRewardPageVar {
  int mRewardLevel = 0;  ///< The steps claimed.
  int mCurrentStarValue = 0;

  /// No level, or a total below 0, keeps the earlier one.
  void set(std::optional<int> rewardLevel, int starValue) {
    mRewardLevel = rewardLevel.value_or(mRewardLevel);
    if (starValue >= 0) mCurrentStarValue = starValue;
  }
};

/// While it is, the popup grants what a claim brings.
bool isAstrologyRewardPageEntered(const FeatureLayer& layer);

}  // namespace qel::activities
