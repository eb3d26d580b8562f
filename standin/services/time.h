// A clock that moves only when told to, and what runs on it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "host/clock.h"
#include "host/game_precedure.h"
#include "host/time_calculator.h"
#include "standin/services/journal.h"

namespace qel::standin {

/// Eight hours ahead of UTC.
class TestClock final : public Clock {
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

class CountDowns final : public TimeCalculator {
 public:
  explicit CountDowns(const TestClock& clock) : clock_(clock) {}

  void createTimeCalcultor(std::string_view key, std::int64_t seconds) override;
  bool hasKey(std::string_view key) const override { return running_.contains(key); }
  std::int64_t getTimeLeft(std::string_view key) const override;
  void removeTimeCalcultor(std::string_view key) override;
  /// The clock's elapsed microseconds when the next of them shows one second less; none while none counts.
  std::optional<std::int64_t> nextChange() const;

 private:
  struct CountDown {
    std::int64_t seconds = 0;
    std::int64_t started = 0;
  };

  const TestClock& clock_;
  std::map<std::string, CountDown, std::less<>> running_;
};

class Procedure final : public GamePrecedure {
 public:
  Procedure(const Clock& clock, Journal& calls) : clock_(clock), calls_(calls) {}

  std::int64_t getServerTime() const override { return clock_.now(); }
  void enterLoading() override { calls_.add("enterLoading"); }
  void reEnterLoading() override { calls_.add("reEnterLoading"); }

 private:
  const Clock& clock_;
  Journal& calls_;
};

}  // namespace qel::standin
