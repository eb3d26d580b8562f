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
  return std::exchange(seen_, left) != left ? left : std::nullopt;
}

void CountDown::watch(std::string key) {
  key_ = std::move(key);
  invalidate();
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
