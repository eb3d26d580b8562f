// The reward tier popup, "RewardViewPage": what a feature can give, tier by tier.
#pragma once

#include <string>
#include <vector>

namespace qel {

struct RewardTier {
  std::string title;          ///< A finished text.
  std::string rewardContent;  ///< A reward string.
};

/// Its parameters, as module state.
struct RewardViewPageDataInfo {
  std::vector<RewardTier> RewardInfo;  ///< From the bottom: the popup opens on the last tier.
};

}  // namespace qel
