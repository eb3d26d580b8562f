// The four offers of the new-server privileges page in one form.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "qel/framework/common/lookup.h"
#include "qel/framework/rewards/reward_text.h"
#include "qel/protocol/OpenServicePrivilege_pb.pb.h"

namespace qel::activities {

/// The server may send other values; they are not claimable.
enum class PrivilegeClaim { Claimable = 2, Claimed = 3 };

/// A text key and the figures for its placeholders.
struct PrivilegeCondition {
  std::string_view key;
  int first = 0;
  std::optional<int> second;
};

struct PrivilegeRow {
  PrivilegeCondition condition;
  PrivilegeClaim canGetReward{};
  RewardRecords rewards;

  /// Each reward has the slot, from 1, of its place in the list: an unknown item leaves a gap.
  const RewardRecord* rewardIn(int slot) const {
    const auto* record = elementAt(rewards, slot - 1);
    return record && *record ? &**record : nullptr;
  }
};

struct PrivilegeOffer {
  int activitySurplusTime = 0;
  int headline = 0;  ///< How far the player, or the server's players, have come.
  std::vector<PrivilegeRow> rewardContentItems;
};

PrivilegeOffer toOffer(const OPNewServiceGiftInfoRet& reply);
PrivilegeOffer toOffer(const OPGetDailyGiftInfoRet& reply);
PrivilegeOffer toOffer(const OPGroupPurchaseInfoRet& reply);
PrivilegeOffer toOffer(const OPMonthlyCardPrivilegeInfoRet& reply);

}  // namespace qel::activities
