// What a plunder report mail tells in its JSON text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel::planets {

enum class ReportKind { Unknown = 0, TimeOver = 13, PlanetTaken = 14, PlunderWon = 15, PlunderLost = 16 };

struct Report {
  ReportKind kind = ReportKind::Unknown;
  std::string opponent;
  std::int64_t secondsHeld = 0;
  std::optional<std::int64_t> recordId;  ///< Of the battle.

  bool wasAgainstNatives() const {
    return (kind == ReportKind::PlunderWon || kind == ReportKind::PlunderLost) && opponent == "NPC";
  }
};

/// A text that is no JSON object with a known numeric "id" is a report of an unknown kind.
Report readReport(std::string_view msgInfo);

}  // namespace qel::planets
