// What the three pages of planet plunder share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/page/services.h"
#include "qel/protocol/PlanetPlunder_pb.pb.h"

namespace qel::planets {

inline constexpr std::string_view kPlanetPopup = "PlanetPlunderPopUpPage";
inline constexpr std::string_view kReportPopup = "PlanetPlunderFightReport";

/// The reply reaches the map and the report mails alike, whichever has asked.
inline constexpr Reply<OPGetPlanetPlunderMsgListRet> OPCODE_PLANETPLUNDER_FIGHT_REPORT_ENTER_INFO_S{30812};

inline constexpr int kPlanetsPerPage = 5;

// The server's codes.
struct AreaType {
  static constexpr int EasyPlanet = 1;
  static constexpr int HardPlanet = 2;
};
struct PlanetType {
  static constexpr int LowPlanet = 1;
  static constexpr int NormalPlanet = 2;
  static constexpr int HighPlanet = 3;
  static constexpr int RarePlanet = 4;
};
struct PlanetState {
  static constexpr int Empty = 1;
  static constexpr int Held = 2;
};

/// The fields' sizes and the player's own planet.
struct DefaultPageInfo {
  int areaType = 0;
  int curPage = 0;  ///< The own planet's page, while there is one.
  int myPlanetId = 0;
  std::optional<int> period;  ///< As last reported: it does not run down.
  int occupyPlanetType = 0;
  int normalAreaMaxPage = 0;
  int advencedAreaMaxPage = 0;
  int maxPage = 0;  ///< Of the field on show.
  std::optional<std::string> helpInfo;
};

/// Module state, through which the map and the planet popup hand each other their results.
struct PlanetPlunderData {
  /// The five planets on show, or none yet. The first tells the current field and page.
  std::vector<PlanetInfo> nowPageInfo;
  DefaultPageInfo defaultPageInfo;
  int popUpPageindex = 1;               ///< The position, from 1, of the popup's planet.
  bool sendEmailForExecuteOnce = true;  ///< The map may still ask once more when the own occupation runs out.
};

/// The count-downs of the own occupation, and of the planet at a position.
inline constexpr std::string_view kHoldPlanetKey = "HoldPlanet";
inline std::string planetKey(int position) { return numbered("Planet", position); }
void restartPlanetCountDown(const Host& host, int position, const PlanetInfo& planet);
/// Without an occupation, a count-down that is running runs on.
void restartHoldCountDown(const Host& host, const DefaultPageInfo& own);

struct PlanetLook {
  std::string_view nameKey;
  std::string_view yieldKey;
  std::string_view imageSetting;
};

/// Null for a type that does not exist.
const PlanetLook* lookOf(int plantType);

/// "Lv30 name".
std::string holderText(const PlanetInfo& planet);

/// Tells the battle result page whether the fight is against natives, who have no line-up to show.
void markEmptyPlanet(const Host& host, bool empty);

enum class MailReading { LeaveUnread = 0, MarkRead = 1 };
void sendMsgListPacket(const Services& services, MailReading reading);

}  // namespace qel::planets
