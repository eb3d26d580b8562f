/*
 * Turns a mail's JSON text into a Report, giving absent or unreadable members a default so that
 * callers have no error to handle.
 */
#include "qel/planets/plunder/report.h"

#include <algorithm>

#include "qel/framework/common/json.h"
#include "qel/framework/common/text.h"

namespace qel::planets {
namespace {

// Well within the range of std::int64_t, so the clamped value can be cast.
constexpr double kMostSeconds = 1e15;

ReportKind kindOf(std::optional<double> id) {
  using enum ReportKind;
  for (const ReportKind kind : {TimeOver, PlanetTaken, PlunderWon, PlunderLost}) {
    // An absent id equals no kind, nor does a fraction such as 14.5.
    if (id == static_cast<int>(kind)) return kind;
  }
  return Unknown;
}

}  // namespace

Report readReport(std::string_view msgInfo) {
  const auto info = json::decode(msgInfo);
  if (!info) return {};
  const auto member = [&](std::string_view name) { return info->text(name).value_or(""); };
  const ReportKind kind = kindOf(info->number("id"));
  // TimeOver has its seconds in "p1"; the other kinds have the opponent there and the seconds in
  // "p2".
  const double seconds = toReal(member(kind == ReportKind::TimeOver ? "p1" : "p2")).value_or(0);
  return {.kind = kind,
          .opponent = std::string(member("p1")),
          .secondsHeld = static_cast<std::int64_t>(std::clamp(seconds, 0.0, kMostSeconds)),
          .recordId = toInt64(member("b"))};
}

}  // namespace qel::planets
