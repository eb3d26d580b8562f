/*
 * Lets a page's request through or holds it back by comparing the clock or a count-down with what
 * the rule noted at its last request.
 */
#include "qel/framework/common/request_rules.h"

#include <utility>

#include "qel/framework/common/common.h"

namespace qel {
namespace {

int minuteOfHour(const Host& host) { return host.clock.localTime(host.clock.now()).minute; }

}  // namespace

bool TenMinuteRule::isDue(const Host& host) const {
  const int minute = minuteOfHour(host);
  // With 55 noted, minute 58 is held back, while minute 3 is due because it is below 55.
  return lastReqTime == 0 || minute >= lastReqTime + temMin || minute < lastReqTime;
}

void TenMinuteRule::noteRequest(const Host& host) { lastReqTime = minuteOfHour(host); }

bool TenMinuteRule::letsThrough(const Host& host) {
  if (!isDue(host)) return false;
  noteRequest(host);
  return true;
}

bool RequestThrottle::letsThrough(const Host& host) {
  if (host.timers.hasKey(key)) {
    if (std::exchange(askedBefore, true) && host.timers.getTimeLeft(key) > 0) return false;
    // The old count-down goes before a new one takes its key.
    clear(host);
  }
  askedBefore = true;
  host.timers.createTimeCalcultor(key,
                                  seconds ? *seconds : Common(host).getSettingInt("RequestRefreshTime").value_or(0));
  return true;
}

}  // namespace qel
