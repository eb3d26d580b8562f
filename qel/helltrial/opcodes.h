// The trial's opcodes.
#pragma once

#include "qel/protocol/DisTrial_pb.pb.h"
#include "qel/protocol/codec.h"

namespace qel::helltrial {
// Inline, so code in the trial's namespace names the opcodes without a qualifier while the group
// keeps a name of its own.
inline namespace HelTrialOpCode {

using protocol::Reply;
using protocol::Request;

// Each constant carries both the number and the message type that goes with it. A request has an
// odd number and its reply the next one up, as 41001 and 41002.
inline constexpr Request<DisTrialInfo> OPCODE_DIS_TRIAL_INFO_C{41001};
inline constexpr Reply<DisTrialInfoRet> OPCODE_DIS_TRIAL_INFO_S{41002};
inline constexpr Request<DisTrialFight> OPCODE_DIS_TRIAL_FIGHT_C{41003};
inline constexpr Reply<DisTrialFightRet> OPCODE_DIS_TRIAL_FIGHT_S{41004};
inline constexpr Request<DisTrialReset> OPCODE_DIS_TRIAL_RESET_C{41005};
inline constexpr Reply<DisTrialResetRet> OPCODE_DIS_TRIAL_RESET_S{41006};
inline constexpr Request<DisTrialRank> OPCODE_DIS_TRIAL_RANK_C{41007};
inline constexpr Reply<DisTrialRankRet> OPCODE_DIS_TRIAL_RANK_S{41008};
inline constexpr Request<DisTrialHideInfo> OPCODE_DIS_TRIAL_HIDE_C{41009};
inline constexpr Reply<DisTrialHideInfoRet> OPCODE_DIS_TRIAL_HIDE_S{41010};
inline constexpr Request<DisTrialHideFight> OPCODE_DIS_TRIAL_HIDE_FIGHT_C{41011};
inline constexpr Reply<DisTrialHideFightRet> OPCODE_DIS_TRIAL_HIDE_FIGHT_S{41012};
inline constexpr Request<DisTrialHideRank> OPCODE_DIS_TRIAL_HIDE_RANK_C{41013};
inline constexpr Reply<DisTrialHideRankRet> OPCODE_DIS_TRIAL_HIDE_RANK_S{41014};
inline constexpr Request<DisTrialAddAttribute> OPCODE_DIS_TRIAL_ATTR_C{41015};
inline constexpr Reply<DisTrialAddAttributeRet> OPCODE_DIS_TRIAL_ATTR_S{41016};
// This reply and the next have no request beside them: they arrive unasked, and the trial page
// stores what they bring. No request is listed for 41017 or 41019.
inline constexpr Reply<DisTrialHidePush> OPCODE_PUSH_DIS_TRIAL_HIDE_S{41018};
inline constexpr Reply<DisTrialAttributePush> OPCODE_PUSH_DIS_TRIAL_ATTRIBUTE_S{41020};
inline constexpr Request<BuyLightSoul> OPCODE_DIS_TRIAL_BUY_LIGHT_SOUL_C{41021};
inline constexpr Reply<BuyLightSoulRet> OPCODE_DIS_TRIAL_BUY_LIGHT_SOUL_S{41022};
inline constexpr Request<getAttrPushInfo> OPCODE_DIS_TRIAL_GET_ATTR_PUSHT_C{41023};
inline constexpr Reply<getAttrPushInfoRet> OPCODE_DIS_TRIAL_GET_ATTR_PUSHT_S{41024};

}  // namespace HelTrialOpCode
}  // namespace qel::helltrial
