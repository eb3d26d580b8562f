// What the client knows of the player's league: the state that all league pages share.
#pragma once

#include <string>
#include <vector>

#include "qel/protocol/Alliance_pb.pb.h"

namespace qel {
struct UserBasicInfo;
}

namespace qel::league {

/// Both hold whatever number the server sends.
enum class LeaguePost { Member = 0, Leader = 1, LeaderAssistant = 2 };
enum class LeagueBuildType { Hall = 1, Worship = 2, Shop = 3, Battle = 4 };

/// Officers spend the league's construction value: on buildings and on the dungeon's stages.
constexpr bool isOfficer(LeaguePost post) { return post == LeaguePost::Leader || post == LeaguePost::LeaderAssistant; }

inline LeaguePost postOf(const AllianceMemberPro& member) { return LeaguePost{member.postion()}; }

struct LeagueBuilding {
  LeagueBuildType type{};
  int level = 0;
};

/// The player's own league. Leaving it changes nothing here: the next league record replaces it.
struct OwnLeague {
  std::vector<LeagueBuilding> buildings;
  int allianceId = 0;
  int level = 0;  ///< The level of its hall.
  std::string name;
  int memberNum = 0;
  int buildValue = 0;  ///< The construction value.
  std::string notice;
  std::string declaration;
  LeaguePost post = LeaguePost::Member;  ///< The player's.
  int myContribution = 0;                ///< The player's, as the shop last showed it.
};

struct League {
  OwnLeague LeagueBasicInfo;
  /// Other leagues, each once, the one received last in front.
  std::vector<SimpleAlliancePro> LeagueInfoList;
  /// As the member page last received and sorted it.
  std::vector<AllianceMemberPro> LeagueMemberList;
  /// The seconds before the player may join a league, as of the last info reply.
  int LeagueCooldownTime = 0;
  /// From an info reply until the back button of the league home.
  bool LeagueInFlag = false;

  /// 0 for a building that the league lacks.
  int getBuildLevelByType(LeagueBuildType type) const;
  /// Adds no building.
  void setBuildLevelByType(LeagueBuildType type, int level);
  /// Null for a player who is not listed.
  AllianceMemberPro* getMemberInfo(int playerId);
  /// Also writes the league's id into the player's record.
  void updateLeagueBasicInfo(const AllianceInfoPro& info, UserBasicInfo& player);
  /// Adds the leagues that are not listed yet.
  void updateLeagueInfoList(const google::protobuf::RepeatedPtrField<SimpleAlliancePro>& list);
};

}  // namespace qel::league
