// The clock and the count-downs.
#include "qel/standin/services/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qel::standin {
namespace {

// Counts time in whole microseconds and derives from it the time of day and the seconds left on
// keyed count-downs. `TestClock` adds its elapsed time to a movable start, `ClockInUse` passes on
// either that clock or a followed one without a jump in `elapsed`, and `CountDowns` stores only a
// length and a starting point, so nothing has to tick.
constexpr std::int64_t kMicroseconds = 1'000'000;
constexpr std::int64_t kLastSecond = 253'402'271'999;  // The end of the year 9999.
constexpr double kLongestStep = 1e9;
/// Frame lengths are rounded, so sixty of them may fall just short of their second.
constexpr std::int64_t kSlack = 1000;

std::int64_t wholeSeconds(std::int64_t microseconds) { return (microseconds + kSlack) / kMicroseconds; }

}  // namespace

std::int64_t TestClock::now() const { return start_ + wholeSeconds(elapsed_); }

LocalTime TestClock::localTime(std::int64_t seconds) const {
  namespace chrono = std::chrono;
  const auto time =
      chrono::sys_seconds(chrono::seconds(std::clamp(seconds, -kLastSecond, kLastSecond))) + chrono::hours(8);
  // Rounding down, not towards zero, keeps the time of day positive before 1970: one second before
  // that midnight is 23:59:59 of the day before.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss ofDay(time - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(ofDay.hours().count()),
          static_cast<int>(ofDay.minutes().count()),
          static_cast<int>(ofDay.seconds().count())};
}

void TestClock::advance(double seconds) {
  // Written as a negation so that NaN is turned away as well.
  if (!(seconds > 0)) return;
  const std::int64_t step = std::llround(std::min(seconds, kLongestStep) * kMicroseconds);
  elapsed_ = std::min(elapsed_ + step, kLastSecond * kMicroseconds);
}

void TestClock::set(std::int64_t seconds) {
  // Taking off the seconds already elapsed makes `now` return the given time at once: after 5
  // seconds, `set(100)` stores 95.
  start_ = std::clamp(seconds, -kLastSecond, kLastSecond) - wholeSeconds(elapsed_);
}

void ClockInUse::follow(const Clock* clock) {
  if (clock == followed_) return;
  // Has to be read before `followed_` changes; `base_` then makes up the difference between the
  // two clocks' counts.
  const std::int64_t before = elapsed();
  followed_ = clock;
  base_ = before - unbased();
}

std::int64_t ClockInUse::unbased() const {
  if (!followed_) return own_.elapsed();
  return std::clamp(followed_->now(), -kLastSecond, kLastSecond) * kMicroseconds;
}

void CountDowns::createTimeCalcultor(std::string_view key, std::int64_t seconds) {
  running_[std::string(key)] = {std::max<std::int64_t>(seconds, 0), clock_.elapsed()};
}

std::int64_t CountDowns::getTimeLeft(std::string_view key) const {
  const auto* found = find(key);
  if (!found) return 0;
  return std::max<std::int64_t>(found->second.seconds - passed(found->second), 0);
}

void CountDowns::removeTimeCalcultor(std::string_view key) {
  if (const auto found = running_.find(key); found != running_.end()) {
    // `found_` may point at the entry about to go. Other changes to the map leave its entries in
    // place, so only erasing needs this.
    found_ = nullptr;
    running_.erase(found);
  }
}

const CountDowns::Running::value_type* CountDowns::find(std::string_view key) const {
  if (found_ && found_->first == key) return found_;
  const auto found = running_.find(key);
  if (found == running_.end()) return nullptr;
  return found_ = &*found;
}

std::optional<std::int64_t> CountDowns::nextChange() const {
  std::optional<std::int64_t> next;
  for (const auto& [key, countDown] : running_) {
    const std::int64_t seconds = passed(countDown);
    if (seconds >= countDown.seconds) continue;  // At zero it stays.
    // The slack moves the change forward as in `wholeSeconds`: 2.5 seconds into a count-down the
    // next one is at 2,999,000 microseconds after its start.
    const std::int64_t at = countDown.started + (seconds + 1) * kMicroseconds - kSlack;
    next = std::min(next.value_or(at), at);
  }
  return next;
}

std::int64_t CountDowns::passed(const CountDown& countDown) const {
  // A followed clock may run backwards, and without the lower bound more time would be left than
  // was set.
  return wholeSeconds(std::max<std::int64_t>(clock_.elapsed() - countDown.started, 0));
}

ClockInUse::~ClockInUse() = default;

Procedure::~Procedure() = default;

}  // namespace qel::standin
