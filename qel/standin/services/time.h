// A clock that moves only when told to, and what runs on it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "qel/host/clock.h"
#include "qel/host/game_precedure.h"
#include "qel/host/time_calculator.h"
#include "qel/standin/export.h"
#include "qel/standin/services/journal.h"

namespace qel::standin {

/// Eight hours ahead of UTC.
class QEL_STANDIN_EXPORT TestClock final : public Clock {
 public:
  static constexpr std::int64_t kStart = 1'718'418'000;  ///< 2024-06-15 10:20:00

  std::int64_t now() const override;
  LocalTime localTime(std::int64_t seconds) const override;

  /// The stage calls it every frame. Time never runs backwards.
  void advance(double seconds);
  /// Sets the time of day; count-downs do not notice.
  void set(std::int64_t seconds);
  /// The microseconds that have passed.
  std::int64_t elapsed() const { return elapsed_; }

 private:
  std::int64_t start_ = kStart;
  std::int64_t elapsed_ = 0;
};

/// The time that the stand-in's own services keep: that of its test clock, or from the moment that the host's clock is
/// swapped in, the host's. Its microseconds go on from where they were, so that a running count-down keeps its seconds.
class QEL_STANDIN_EXPORT ClockInUse final : public Clock {
 public:
  explicit ClockInUse(const TestClock& own) : own_(own) {}
  /// Out of line, so that the class's type information and virtual table live in qel's library alone.
  ~ClockInUse() override;

  std::int64_t now() const override { return inUse().now(); }
  LocalTime localTime(std::int64_t seconds) const override { return inUse().localTime(seconds); }

  /// Null goes back to the test clock. The clock must outlive its use.
  void follow(const Clock* clock);
  /// Microseconds, as the test clock's `elapsed` counts them; the host's clock gives only whole seconds. They run
  /// backwards only when the host's clock does.
  std::int64_t elapsed() const { return base_ + unbased(); }

 private:
  const Clock& inUse() const { return followed_ ? *followed_ : own_; }
  std::int64_t unbased() const;

  const TestClock& own_;
  const Clock* followed_ = nullptr;
  std::int64_t base_ = 0;
};

class QEL_STANDIN_EXPORT CountDowns final : public TimeCalculator {
 public:
  explicit CountDowns(const ClockInUse& clock) : clock_(clock) {}
  CountDowns(const CountDowns&) = delete;
  CountDowns& operator=(const CountDowns&) = delete;

  void createTimeCalcultor(std::string_view key, std::int64_t seconds) override;
  bool hasKey(std::string_view key) const override { return find(key) != nullptr; }
  std::int64_t getTimeLeft(std::string_view key) const override;
  void removeTimeCalcultor(std::string_view key) override;
  /// The `ClockInUse::elapsed` microseconds at which the next of them shows one second less; none while none counts.
  std::optional<std::int64_t> nextChange() const;

 private:
  struct CountDown {
    std::int64_t seconds = 0;
    std::int64_t started = 0;
  };

  using Running = std::map<std::string, CountDown, std::less<>>;

  /// Whole seconds since it started; none before.
  std::int64_t passed(const CountDown& countDown) const;
  /// Null when none runs under the key. A page asks of its key on each frame whether it runs and what is left, so the
  /// one found last is kept and compared first.
  const Running::value_type* find(std::string_view key) const;

  const ClockInUse& clock_;
  Running running_;
  mutable const Running::value_type* found_ = nullptr;  ///< In `running_`, or null.
};

class QEL_STANDIN_EXPORT Procedure final : public GamePrecedure {
 public:
  Procedure(const Clock& clock, Journal& calls) : clock_(clock), calls_(calls) {}
  /// Out of line, so that the class's type information and virtual table live in qel's library alone.
  ~Procedure() override;

  std::int64_t getServerTime() const override { return clock_.now(); }
  void enterLoading() override { calls_.add("enterLoading"); }
  void reEnterLoading() override { calls_.add("reEnterLoading"); }

 private:
  const Clock& clock_;
  Journal& calls_;
};

}  // namespace qel::standin
