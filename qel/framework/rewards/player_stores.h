// The half of the reward logic that writes: a reward message's records and totals into the player's state.
#pragma once

#include "qel/framework/export.h"
#include "qel/framework/page/services.h"
#include "qel/protocol/UserRewards_pb.pb.h"

namespace qel {

/// Each record replaces the values of the store's record of the same id.
class QEL_FRAMEWORK_EXPORT PlayerStores : private Services {
 public:
  using Services::Services;

  /// The item lists, then each total that is present.
  void apply(const OPUserRewardRet& reward) const;

  void gotDisciple(const OPUserDiscipleInfoRet::DiscipleInfo& record) const;
  void gotSoul(const OPUserSoulInfoRet::SoulInfo& record) const;
  void gotTool(const OPUserToolInfoRet::ToolInfo& record) const;
  void gotEquipment(const OPUserEquipInfoRet::EquipInfo& record) const;
  void gotTreasureInfo(const OPUserTreasureInfoRet::TreasureInfo& record) const;
  void gotDragonSoulInfo(const DragonSoul& record) const;
  /// While the host has no fragment data at all, asks the server for it instead.
  void gotFragmentBook(const FragmentItem& record) const;
  /// As `gotSoul`, but adds to the count.
  void addSoul(const OPUserSoulInfoRet::SoulInfo& record) const;
  /// Nothing when the player owns no such tool.
  void updateToolCount(int itemId, int count) const;

 private:
  void applyTotals(const OPUserRewardRet& reward) const;
};

}  // namespace qel
