// The appliers of a task's reward records.
#pragma once

#include <functional>

#include "qel/protocol/UserRewards_pb.pb.h"
#include "qel/protocol/UserSkillInfo_pb.pb.h"

namespace qel {

/// Module state, empty until the task logic fills it.
struct DropManager {
  std::function<void(const OPUserToolInfoRet::ToolInfo&)> gotTool;
  std::function<void(const OPUserEquipInfoRet::EquipInfo&)> gotEquipment;
  std::function<void(const OPUserSkillInfoRet::SkillInfo&)> gotSkill;
  std::function<void(const OPUserSoulInfoRet::SoulInfo&)> gotSoul;
  std::function<void(const OPUserDiscipleInfoRet::DiscipleInfo&)> gotDisciple;
};

}  // namespace qel
