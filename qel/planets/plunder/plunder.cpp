/*
 * Starts the count-downs, finds the texts and picture of a planet type, and sends the request for
 * the report mails. The functions keep no state of their own: timers and the battle mark live in
 * the host that the caller passes in, and the looks in a constant table.
 */
#include "qel/planets/plunder/plunder.h"

#include <algorithm>
#include <array>

#include "qel/framework/common/lookup.h"

namespace qel::planets {
namespace {

constexpr Request<OPGetPlanetPlunderMsgList> OPCODE_PLANETPLUNDER_FIGHT_REPORT_ENTER_INFO_C{30811};

constexpr std::string_view kEmptyPlanetVariable = "PlanetPlunderEmptyPlanet";

// Ordered by PlanetType from LowPlanet up, as lookOf finds an entry by its place; a new type must
// be added at the matching place.
constexpr std::array<PlanetLook, 4> kLooks{{
    {"@PlanetPlunderLowPlanet", "@PlanetPlunderLowYield", "PlanetPlunderLowPlanet"},
    {"@PlanetPlunderNormalPlanet", "@PlanetPlunderNormalYield", "PlanetPlunderNormalPlanet"},
    {"@PlanetPlunderHighPlanet", "@PlanetPlunderHighYield", "PlanetPlunderHighPlanet"},
    {"@PlanetPlunderRarePlanet", "@PlanetPlunderRareYield", "PlanetPlunderRarePlanet"},
}};

}  // namespace

void restartPlanetCountDown(const Host& host, int position, const PlanetInfo& planet) {
  // A negative period counts as 0.
  host.timers.createTimeCalcultor(planetKey(position), std::max(planet.period(), 0));
}

void restartHoldCountDown(const Host& host, const DefaultPageInfo& own) {
  // An empty period compares as less than 0, so it is dereferenced only when it holds a value.
  if (own.period > 0) host.timers.createTimeCalcultor(kHoldPlanetKey, *own.period);
}

// Type 3 gives index 2, the high planet; type 0 gives -1 and so null. Widening first keeps the
// subtraction from overflowing at the lowest int.
const PlanetLook* lookOf(int plantType) { return elementAt(kLooks, std::int64_t{plantType} - PlanetType::LowPlanet); }

std::string holderText(const PlanetInfo& planet) {
  return fmt::format("Lv{} {}", planet.playerlevel(), planet.playername());
}

void markEmptyPlanet(const Host& host, bool empty) {
  if (!empty) return host.blackBoard.delVarible(kEmptyPlanetVariable);
  Common(host).setBlackBoardVariable(kEmptyPlanetVariable, "emptyPlanet");
}

void sendMsgListPacket(const Services& services, MailReading reading) {
  OPGetPlanetPlunderMsgList request;
  request.set_isrefreshreadtime(static_cast<int>(reading));
  services.send(OPCODE_PLANETPLUNDER_FIGHT_REPORT_ENTER_INFO_C, request);
}

}  // namespace qel::planets
