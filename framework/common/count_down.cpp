/*
 * Runs count-downs on the host's timers, each under a key, and reports a change of the seconds
 * left just once. `ActivityCountDown` draws one into a label: `start` arms it, `step` polls and
 * redraws, and `end` swaps the time for a closing text that stays until `remove` or a new `start`.
 */
#include "framework/common/count_down.h"

#include "framework/common/common.h"

namespace qel {

void CountDown::start(std::int64_t seconds) {
  timers_.createTimeCalcultor(key_, seconds);
  invalidate();
}

void CountDown::remove() {
  timers_.removeTimeCalcultor(key_);
  invalidate();
}

std::optional<std::int64_t> CountDown::poll() {
  const auto left = exists() ? std::optional(secondsLeft()) : std::nullopt;
  // Polls that find 5, 5 and 4 seconds return 5, nothing and 4. A missing timer also returns
  // nothing.
  return std::exchange(seen_, left) != left ? left : std::nullopt;
}

bool catchUpWithCountDown(const Host& host, std::string_view key, std::int64_t& seconds) {
  if (!host.timers.hasKey(key)) return false;
  const std::int64_t left = host.timers.getTimeLeft(key);
  // The caller's number only ever goes down.
  if (left >= seconds) return false;
  seconds = left;
  return true;
}

void ActivityCountDown::start(std::int64_t seconds) {
  view_.setText(label_, "");
  over_ = false;
  if (seconds == 0) return end();
  countDown_.start(seconds);
}

void ActivityCountDown::step() {
  if (!view_.label(label_)) return;
  view_.setVisible(label_, over_ || countDown_.exists());
  const auto left = countDown_.poll();
  if (left == 0) return end();
  if (left) view_.setText(label_, Common(host_).activityTimeText(*left));
}

void ActivityCountDown::remove() {
  countDown_.remove();
  over_ = false;
}

void ActivityCountDown::end() {
  countDown_.remove();
  over_ = true;
  view_.setVisible(label_, true);
  view_.setText(label_, host_.language.getString("@TimeOutGetAward"));
}

}  // namespace qel
