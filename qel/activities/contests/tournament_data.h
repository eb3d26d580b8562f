// What the tournament page keeps between visits, and its two popups draw from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qel/framework/common/presence.h"
#include "qel/protocol/TournamentInfo_pb.pb.h"

namespace qel::activities {

/// The reward of some places of the ranking.
struct TournamentReward {
  std::string index;
  std::string title;
  int level = 0;
  std::string rewardContent;
};

/// The page sorts the three lists after every reply, each with its highest level first.
struct TournamentPageDataInfo {
  static constexpr int RefreshTimeLeft = 10;  ///< Seconds between two draws of opponents.
  static constexpr int needVitality = 2;
  static constexpr int maxCardSize = 4;

  std::int64_t curRefreshTimeLeft = RefreshTimeLeft;  ///< Stands still while the page is closed.
  std::int64_t gotScore = 0;                          ///< Won in the fight that is being played.
  std::optional<TournamentBasicInfo> tournamentsBasicInfo;
  std::vector<TournamentPlayer> tournamentsOpponentInfo;
  std::vector<TournamentRankItem> tournamentsRankInfo;
  std::vector<TournamentReward> tournamentsRewardInfo;

  /// All 0 until a reply has brought it.
  const TournamentBasicInfo& standing() const { return orEmpty(tournamentsBasicInfo); }

  // Each takes its field from any of the replies.
  void keepStanding(const auto& reply) {
    if (reply.has_basicinfo()) tournamentsBasicInfo = reply.basicinfo();
  }
  void keepOpponents(const auto& reply) {
    tournamentsOpponentInfo.assign(reply.opponentplayer().begin(), reply.opponentplayer().end());
  }
  void keepRanking(const auto& reply) { tournamentsRankInfo.assign(reply.rankinfo().begin(), reply.rankinfo().end()); }
  /// What a challenge's answer keeps of the standing, the opponents and the ranking.
  void keepChallenged(const auto& reply) {
    keepStanding(reply);
    if (!reply.opponentplayer().empty()) keepOpponents(reply);
    if (!reply.rankinfo().empty()) keepRanking(reply);
  }
};

}  // namespace qel::activities
