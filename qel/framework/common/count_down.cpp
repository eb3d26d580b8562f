/*
 * Watches the host's named timers and redraws a label when the seconds left change. `CountDown`
 * keeps its last answer in `seen_`, and `ActivityCountDown` calls `poll` from `step`. `over_`
 * tells a count-down that has ended from one that never started, since neither has a timer.
 */
#include "qel/framework/common/count_down.h"

#include "qel/framework/common/common.h"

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
  // Stores the new answer and compares the old one with it: 5, 5, 4 answers 5, nothing, 4.
  return std::exchange(seen_, left) != left ? left : std::nullopt;
}

bool catchUpWithCountDown(const Host& host, std::string_view key, std::int64_t& seconds) {
  if (!host.timers.hasKey(key)) return false;
  const std::int64_t left = host.timers.getTimeLeft(key);
  if (left >= seconds) return false;
  seconds = left;
  return true;
}

void ActivityCountDown::start(std::int64_t seconds) {
  if (Label* found = label()) found->setString("");
  over_ = false;
  if (seconds == 0) return end();
  countDown_.start(seconds);
}

void ActivityCountDown::step() {
  Label* found = label();
  if (!found) return;
  const auto left = countDown_.poll();
  // Must follow `poll`, which sets what `existed` reads.
  found->setVisible(over_ || countDown_.existed());
  if (left == 0) return end();
  if (left) found->setString(Common(host_).activityTimeText(*left));
}

void ActivityCountDown::remove() {
  countDown_.remove();
  over_ = false;
}

void ActivityCountDown::end() {
  countDown_.remove();
  over_ = true;
  if (Label* found = label()) {
    found->setVisible(true);
    found->setString(host_.language.getString("@TimeOutGetAward"));
  }
}

Label* ActivityCountDown::label() {
  const Node* page = &view_.container();
  if (const auto node = labelNode_.lock()) {
    // A node can be alive yet detached, so its parents are followed up to the page before the kept
    // label is reused.
    const Node* above = node->getParent();
    while (above && above != page) above = above->getParent();
    if (above) return label_;
  }
  label_ = view_.label(labelName_);
  labelNode_ = label_ ? label_->weak_from_this() : std::weak_ptr<Node>();
  if (label_) countDown_.invalidate();  // A new label shows what the layout gave it.
  return label_;
}

}  // namespace qel
