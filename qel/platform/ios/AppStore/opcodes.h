// The task opcodes, each with its message. The numbers are provisional and stand in OP_TaskSystem_pb.proto.
#pragma once

#include "qel/framework/page/services.h"
#include "qel/protocol/OP_TaskSystem_pb.pb.h"
#include "qel/protocol/TaskSystem_pb.pb.h"

namespace qel::appstore {

// Each constant ties an opcode to its message type, so `send`, `listen` and `onReply` are given
// the two together. The leading `::` is needed: inside its own initializer the new constant
// already hides the protocol's value of the same name.
inline constexpr Request<OPAcceptTask> OPCODE_ACCEPTTASK_C{::OPCODE_ACCEPTTASK_C};
inline constexpr Reply<OPAcceptTaskRet> OPCODE_ACCEPTTASKRET_S{::OPCODE_ACCEPTTASKRET_S};
inline constexpr Request<OPRefreshEverydayTask> OPCODE_REFRESHEVERYDAYTASK_C{::OPCODE_REFRESHEVERYDAYTASK_C};
inline constexpr Reply<OPRefreshEverydayTaskRet> OPCODE_REFRESHEVERYDAYTASKRET_S{::OPCODE_REFRESHEVERYDAYTASKRET_S};
inline constexpr Request<OPDoneEverydayTask> OPCODE_DONEEVERYDAYTASK_C{::OPCODE_DONEEVERYDAYTASK_C};
inline constexpr Reply<OPDoneEverydayTaskRet> OPCODE_DONEEVERYDAYTASKRET_S{::OPCODE_DONEEVERYDAYTASKRET_S};
inline constexpr Request<OPGetEverydayTaskReward> OPCODE_GETEVERYDAYTASKREWARD_C{::OPCODE_GETEVERYDAYTASKREWARD_C};
inline constexpr Reply<OPGetEverydayTaskRewardRet> OPCODE_GETEVERYDAYTASKREWARDRET_S{
    ::OPCODE_GETEVERYDAYTASKREWARDRET_S};
// The request names the package by its `type()`, while the record in the reply is matched by
// `taskid()`.
inline constexpr Request<OPGetTaskRewardPackage> OPCODE_GETTASKREWARDPACKAGE_C{::OPCODE_GETTASKREWARDPACKAGE_C};
inline constexpr Reply<OPGetTaskRewardPackageRet> OPCODE_GETTASKREWARDPACKAGERET_S{::OPCODE_GETTASKREWARDPACKAGERET_S};
inline constexpr Request<OPGetGrowingTaskReward> OPCODE_GETGROWINGTASKREWARD_C{::OPCODE_GETGROWINGTASKREWARD_C};
inline constexpr Reply<OPGetGrowingTaskRewardRet> OPCODE_GETGROWINGTASKREWARDRET_S{::OPCODE_GETGROWINGTASKREWARDRET_S};
// This and the jump below have no reply here. The growth list changes its own record's status
// first and then sends them.
inline constexpr Request<OPGrowingTaskView> OPCODE_GROWINGTASKVIEW_C{::OPCODE_GROWINGTASKVIEW_C};
inline constexpr Request<OPGrowingTaskJump> OPCODE_GROWINGTASKJUMP_C{::OPCODE_GROWINGTASKJUMP_C};
// Comes unasked; `installTaskLogic` listens for it as long as the layer does.
inline constexpr Reply<OPPushTaskInfo> OPCODE_PUSH_TASKINFO_S{::OPCODE_PUSH_TASKINFO_S};

}  // namespace qel::appstore
