// The parameters of the month cards' result popup.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "qel/activities/month_cards/month_card2_base.h"

namespace qel::activities {

/// Module state, set right before the popup is pushed.
struct MonthCard2Result {
  static constexpr std::string_view kPageName = "MonthCard2PopPage";

  std::string title;  ///< Not shown: the popup takes its title from `showReward`.
  std::string content;
  bool showReward = false;  ///< A claim, and not a purchase.
  CardRewards rewards;

  void SetShowInfo(std::string newTitle, std::string newContent, bool claimed, const CardRewards& list) {
    *this = {std::move(newTitle), std::move(newContent), claimed, list};
  }
};

}  // namespace qel::activities
