// The rules by which a page decides, on entering, whether to ask the server again. They belong in module state, and
// each notes the request that it lets through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "qel/framework/export.h"
#include "qel/host/host.h"

namespace qel {

/// Asks when the clock's minute of the hour has moved on by ten, or the hour has turned.
struct QEL_FRAMEWORK_EXPORT TenMinuteRule {
  static constexpr int temMin = 10;
  int lastReqTime = 0;  ///< 0 also stands for "never", so a request at minute 0 holds nothing back.

  bool isDue(const Host& host) const;
  void noteRequest(const Host& host);
  bool letsThrough(const Host& host);
};

/// Asks when the player's level is not that of the last request.
struct LevelChangeRule {
  int lastLevel = 0;

  bool letsThrough(const Host& host) {
    const int level = host.serverData.getUserBasicInfo().level;
    return std::exchange(lastLevel, level) != level;
  }
};

/// Asks unless the named count-down, started by the last request, is still running. The count-down is the host's, and
/// outlives the layer, while what the request brought lives in the layer's module state with the rule: so the rule's
/// first request always goes through, whatever an earlier layer on the same services started.
struct QEL_FRAMEWORK_EXPORT RequestThrottle {
  std::string key;
  std::optional<std::int64_t> seconds;  ///< Absent: the setting "RequestRefreshTime".
  bool askedBefore = false;             ///< This rule has let a request through.

  bool letsThrough(const Host& host);
  /// Lets the next request through at once.
  void clear(const Host& host) const { host.timers.removeTimeCalcultor(key); }
};

}  // namespace qel
