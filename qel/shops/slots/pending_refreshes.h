// The black market's two tabs, and which of them a refresh reply is for.
#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace qel::shops {

enum class BlackMarketTabType { SoulType = 1, EquipmentType = 2 };

/// The tabs of the unanswered refreshes: a reply does not say which tab it is for.
class PendingRefreshes {
 public:
  void add(BlackMarketTabType tab) { waiting_.push_back(tab); }

  /// A failure does not say whose it is. The oldest refresh gives way to later ones, but may still be answered.
  void noteFailure() {
    if (const auto oldest = takeOldest()) overdue_ = oldest;
  }

  /// The tab that the reply just received is for, if any is remembered.
  std::optional<BlackMarketTabType> take() {
    const auto overdue = std::exchange(overdue_, std::nullopt);
    return waiting_.empty() ? overdue : takeOldest();
  }

 private:
  std::optional<BlackMarketTabType> takeOldest() {
    if (waiting_.empty()) return std::nullopt;
    const BlackMarketTabType oldest = waiting_.front();
    waiting_.pop_front();
    return oldest;
  }

  std::deque<BlackMarketTabType> waiting_;
  std::optional<BlackMarketTabType> overdue_;
};

}  // namespace qel::shops
