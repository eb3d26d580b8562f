// What the trial keeps for as long as the game runs. Its page, screens and popups all share it.
#pragma once

#include <optional>
#include <vector>

#include "qel/framework/common/presence.h"
#include "qel/helltrial/opcodes.h"
#include "qel/helltrial/trial_screens.h"
#include "qel/helltrial/trial_tables.h"

namespace qel::helltrial {

/// The host's count-down to the mystery guest's leaving.
inline constexpr std::string_view kGuestTime = "HellTrialGuestTime";

/// What the server has said.
struct HelTrialInfo {
  static constexpr int version = 1;

  bool isStart = false;  ///< No run is in progress, so the start screen shows.
  std::optional<DisTrialStartInfo> disTrialStartInfo;
  std::optional<DisTrialInfoPro> disTrialInfoPro;  ///< The run. Its guest is `npcId` below, which a push changes too.

  int npcId = 0;
  bool hasMystery = false;    ///< A guest was pushed and its warning has not played yet.
  std::optional<bool> isUse;  ///< Whether the pushed guest was beaten before; nothing until the first push.

  bool haveRewardInfo = false;  ///< `rewardInfo` has not been applied yet.
  OPUserRewardRet rewardInfo;

  // The latches of one visit.
  bool pati = false;            ///< A result pass has found a fight.
  bool onceDealResult = false;  ///< One has found a new guest beaten.

  /// The run, or all zeros before there is one.
  const DisTrialInfoPro& run() const { return orEmpty(disTrialInfoPro); }
};

/// The trial ranking's tabs, by their numbers.
enum class HelTrialRankType { yesterday = 1, today = 2 };

struct TrialState {
  HelTrialInfo info;
  TrialTables tables;
  TrialScreens screens;

  bool canStartBattleAndReset = true;  ///< False while the animations after a fight run.
  bool isRunAnimation = false;         ///< The start button's lock, held until the doors have opened.
  bool openDoorFlag = false;           ///< The next info reply with a run opens the doors.
  bool hasBeatBoss = false;            ///< A new guest was beaten since the game started.
  int getAttrID = 0;                   ///< The bonus offer that waits for a choice; 0: none.
  std::vector<int> finishedIds;        ///< The guests beaten.
  HelTrialRankType currentShowType = HelTrialRankType::yesterday;
};

}  // namespace qel::helltrial
