// What the dungeon page and its popups share.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/page/services.h"
#include "qel/protocol/AllianceBattleAuction_pb.pb.h"
#include "qel/protocol/AllianceBattle_pb.pb.h"

namespace qel::league {

/// Sent by the confirmation, and by the page when a stage's time is up.
inline constexpr Request<OPGiveUpAllianceBattle> OPCODE_LEAGUE_BATTLE_ABANDON_C{50155};

/// The blackboard variable that tells the bid popup its mode, and its two values.
inline constexpr std::string_view kLeagueAuctionStatus = "LeagueAuctionStatus";
inline constexpr std::string_view kAuctioning = "Auctioning";
inline constexpr std::string_view kAuctionAddPrice = "AuctionAddPrice";

/// Both hold whatever number the server sends.
enum class OpenStatus { NotOpened = 0, Opened = 1 };
enum class AuctionStatus { Running = 1, BetweenPeriods = 2 };

inline OpenStatus statusOf(const AllianceBattleItem& stage) { return OpenStatus{stage.openstatus()}; }
inline bool isOpened(const AllianceBattleItem& stage) { return statusOf(stage) == OpenStatus::Opened; }

/// A row of "resourcegalaxy.txt".
struct StageConfig {
  std::string barrierName;
  std::optional<int> limitLevel;
  std::string needBuildValue;
  std::string fightReward;
  std::string highDamageReward;
  std::string winReward;
  std::string picPath;
  std::string BGPicPath;
};

struct BattleInfo {
  static constexpr std::string_view battleLeftTimeKey = "battleLeftTimeKey";
  std::map<int, StageConfig> table;
  std::vector<AllianceBattleItem> battleItem;
  int maxFightTimes = 0;
  int fightTimes = 0;
  int openTimes = 0;
  /// The `itemId` of the record that started the count-down, until a reply replaces that record.
  std::optional<int> timedStage;

  /// Null for a stage that the table lacks.
  const StageConfig* configOf(const AllianceBattleItem& stage) const;
  void readTable(const Host& host);
};

struct AuctionInfo {
  static constexpr std::string_view auctionLeftTimeKey = "auctionLeftTimeKey";
  std::optional<AuctionStatus> status;
  std::vector<AuctionItem> auctionItems;
};

struct LeagueBattleContent {
  /// The position, from 1, of the row last pressed, in the order of the last `sort`.
  int popUpPageIndex = 0;
  AuctionInfo auctionInfo;
  BattleInfo battleInfo;

  /// From the bottom up: opened stages and the player's highest bids come last, and among equals the lowest id.
  void sort();

  // The record at `popUpPageIndex`. Without one the first three give null and the others change nothing.
  const AllianceBattleItem* chosenStage() const;
  const StageConfig* chosenStageConfig() const;
  const AuctionItem* chosenSpoils() const;
  void replaceChosen(const AllianceBattleItem& stage);
  void replaceChosen(const AuctionItem& spoils);
};

}  // namespace qel::league
