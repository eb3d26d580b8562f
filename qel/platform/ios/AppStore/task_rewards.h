// Granting the rewards of tasks and activity packages, and showing what they hold.
#pragma once

#include <vector>

#include "qel/framework/page/services.h"
#include "qel/protocol/TaskSystem_pb.pb.h"

namespace qel::appstore {

class TaskRewards : private Services {
 public:
  using Services::Services;

  /// Records and totals replace the player's. No popup opens, and the title bar is not told.
  void TaskReward(const TaskRewardInfo& reward) const;

  /// Opens the page that fits the reward's kind; a player value has none.
  void showDetail(const RewardRecord& reward) const;
  /// Lists what a gift pack would give.
  void showGiftPreview(int toolId) const;
  /// Lists what a claimed package gave.
  void showPackPreview(int toolId) const;

 private:
  void showTool(int toolId) const;
  std::vector<ResInfo> contentOf(const ToolItem& tool) const;
  const ToolItem* findTool(int toolId) const { return host().tables.tools.getToolItemByID(toolId); }
};

}  // namespace qel::appstore
