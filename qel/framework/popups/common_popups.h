// Opening the common popups, each in one call. The goods popup belongs to `RewardManagerLogic`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/export.h"
#include "qel/framework/feature_layer.h"
#include "qel/framework/popups/add_count.h"
#include "qel/framework/popups/help.h"
#include "qel/framework/popups/reward_view.h"

namespace qel {

/// Each opener stores the popup's parameters and pushes it. A callback outlives its page, so pass it through `guarded`.
class QEL_FRAMEWORK_EXPORT CommonPopups {
 public:
  explicit CommonPopups(FeatureLayer& layer) : layer_(layer) {}

  /// The help popup, from a text in the help text format, or from rows.
  void goHelpPage(std::string_view helpText) const { showHelp(parseHelpText(helpText)); }
  void showHelp(HelpRows rows, std::string_view titleKey = kDefaultHelpTitle) const;

  /// Asks a question, a finished text. The answer reaches the handler that the page wired with `onConfirmed`.
  void confirm(std::string message) const;
  void ShowSimpleMessagePage(std::string messageKey, std::function<void(bool confirmed)> callback = {}) const;

  /// The quantity picker. Title and notice are finished texts; only a confirmation calls back, maybe with 0.
  void PopupAddCountPage(int maximum, std::function<void(int count)> callback, std::string title, std::string notice,
                         int minimum = 0, int step = AddCountState::kDefaultStep) const;

  /// The reward tier popup, with the last tier on top.
  void showRewardTiers(std::vector<RewardTier> tiers) const;

 private:
  FeatureLayer& layer_;
};

}  // namespace qel
