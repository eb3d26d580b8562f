// What the warrior challenge keeps between visits, and its dialog draws from.
#pragma once

#include <optional>
#include <string_view>

#include "qel/protocol/WarriorChallenge_pb.pb.h"

namespace qel::activities {

inline constexpr std::string_view kWarriorDialog = "WarriorChallengeRefreshConfirmDialog";

/// The two numbers are absent until a reply has brought them.
struct WarriorChallengeData {
  std::optional<int> leftChallengeTimes;
  std::optional<int> refreshNeedGold;
  google::protobuf::RepeatedPtrField<WarriorChallengeStageNpc> stage;
  bool hasStages = false;  ///< An info reply has arrived, even one with none.

  void keepChallenges(const auto& reply) {
    leftChallengeTimes = reply.leftchallengetimes();
    refreshNeedGold = reply.refreshneedgold();
  }
};

}  // namespace qel::activities
