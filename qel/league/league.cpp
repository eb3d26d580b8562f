/*
 * Keeps the shared league state that pages read and replies fill. A league record overwrites the
 * player's own league, while a directory reply is merged into the list of others. Nothing here
 * sends a request or redraws, so the caller updates its page afterwards.
 */
#include "qel/league/league.h"

#include <algorithm>
#include <unordered_set>

#include "qel/framework/common/lookup.h"
#include "qel/host/player_records.h"

namespace qel::league {

int League::getBuildLevelByType(LeagueBuildType type) const {
  const auto* found = findIf(LeagueBasicInfo.buildings, [type](const auto& building) { return building.type == type; });
  return found ? found->level : 0;
}

void League::setBuildLevelByType(LeagueBuildType type, int level) {
  for (LeagueBuilding& building : LeagueBasicInfo.buildings) {
    if (building.type == type) building.level = level;
  }
}

// The pointer leads into LeagueMemberList and is good only until that list is next changed.
AllianceMemberPro* League::getMemberInfo(int playerId) {
  return findIf(LeagueMemberList, [playerId](const auto& member) { return member.playerid() == playerId; });
}

void League::updateLeagueBasicInfo(const AllianceInfoPro& info, UserBasicInfo& player) {
  OwnLeague& own = LeagueBasicInfo;
  // Cleared first, or each record would append its buildings again. Of the whole record only
  // myContribution is left as it was, since the info does not carry it.
  own.buildings.clear();
  for (const auto& building : info.buildings()) {
    own.buildings.push_back({LeagueBuildType{building.type()}, building.level()});
  }
  own.allianceId = player.allianceId = info.allianceid();
  own.level = info.level();
  own.name = info.name();
  own.memberNum = info.membernum();
  own.buildValue = info.buildvalue();
  own.notice = info.notice();
  own.declaration = info.declaration();
  own.post = LeaguePost{info.postion()};
}

void League::updateLeagueInfoList(const google::protobuf::RepeatedPtrField<SimpleAlliancePro>& list) {
  std::unordered_set<int> listed;
  for (const auto& other : LeagueInfoList) listed.insert(other.allianceid());
  // Turned round, the list grows at its cheap end.
  std::ranges::reverse(LeagueInfoList);
  // The set also catches an id that comes twice in one reply. A league already listed keeps its
  // old data and place. Example: B, A with a reply of A, C, D becomes D, C, B, A.
  for (const auto& other : list) {
    if (listed.insert(other.allianceid()).second) LeagueInfoList.push_back(other);
  }
  std::ranges::reverse(LeagueInfoList);
}

}  // namespace qel::league
