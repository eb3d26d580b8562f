// Count-downs as a page shows them: looked at every frame, drawn only when their second changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "qel/framework/export.h"
#include "qel/framework/page/view.h"
#include "qel/host/host.h"

namespace qel {

/// A page's watch on one of the host's named count-downs. The count-down itself outlives the watch.
class QEL_FRAMEWORK_EXPORT CountDown {
 public:
  CountDown(const Host& host, std::string_view key) : timers_(host.timers), key_(key) {}

  /// Starts it, or starts it anew.
  void start(std::int64_t seconds);
  void remove();
  bool exists() const { return timers_.hasKey(key_); }
  std::int64_t secondsLeft() const { return timers_.getTimeLeft(key_); }

  /// The seconds left when they are not those of the last answer, so 0 comes once. Nothing without a count-down.
  std::optional<std::int64_t> poll();
  /// The next `poll` answers even if no second has passed: for a label that something else has overwritten.
  void invalidate() { seen_.reset(); }
  /// Whether the count-down existed at the last `poll`.
  bool existed() const { return seen_.has_value(); }

 private:
  TimeCalculator& timers_;
  std::string key_;
  std::optional<std::int64_t> seen_;
};

/// Lowers seconds that were kept to those of the named count-down. False, and nothing changes, unless it has fewer.
QEL_FRAMEWORK_EXPORT bool catchUpWithCountDown(const Host& host, std::string_view key, std::int64_t& seconds);

/// The label that tells how long an activity still runs: hidden, then the time left, then "@TimeOutGetAward".
class QEL_FRAMEWORK_EXPORT ActivityCountDown {
 public:
  ActivityCountDown(const Host& host, View view, std::string_view label, std::string_view key)
      : host_(host), view_(view), labelName_(label), countDown_(host, key) {}

  /// With a reply's seconds left; 0 ends it at once.
  void start(std::int64_t seconds);
  /// Every frame. The label is looked up by name only when the one found before has left the layout.
  void step();
  /// On leaving the page.
  void remove();

 private:
  void end();
  /// Null when the layout lacks it.
  Label* label();

  const Host& host_;
  View view_;
  std::string labelName_;
  std::weak_ptr<Node> labelNode_;  ///< Of the label found last, which a new layout replaces.
  Label* label_ = nullptr;
  CountDown countDown_;
  bool over_ = false;
};

}  // namespace qel
