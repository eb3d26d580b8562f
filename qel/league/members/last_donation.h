// How long ago a member last donated.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qel/host/clock.h"

namespace qel::league {

/// A text key and the number for its placeholder.
struct DonationAge {
  std::string_view key;
  std::int64_t number;
};

/// Compares calendar fields, not the time passed, and counts a month as 30 days. No date stands for "never".
constexpr DonationAge lastDonation(const std::optional<LocalTime>& donated, const LocalTime& today) {
  constexpr int kDaysPerMonth = 30;
  if (!donated) return {"@LeagueLastBuildTipDay", 1};
  const std::int64_t years = std::int64_t{today.year} - donated->year;
  const int months = today.month - donated->month;
  const int days = today.day - donated->day;
  const int wholeMonths = days < 0 ? months - 1 : months;
  if (years > 0) return {"@LeagueLastBuildTipYear", years};
  if (wholeMonths > 0) return {"@LeagueLastBuildTipMonth", wholeMonths};
  if (months > 0) return {"@LeagueLastBuildTipDay", days + kDaysPerMonth};
  if (days > 0) return {"@LeagueLastBuildTipDay", days};
  return {"@LeagueAlreadyBuildTip", 1};
}

}  // namespace qel::league
