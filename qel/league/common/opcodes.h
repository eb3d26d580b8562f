// The replies that several of the League's modules hear.
#pragma once

#include "qel/framework/page/services.h"
#include "qel/protocol/Alliance_pb.pb.h"

namespace qel::league {

inline constexpr Reply<OPCreateAllianceRet> OPCODE_CREATE_ALLIANCE_S{40004};
inline constexpr Reply<OPExitAllianceRet> OPCODE_EXIT_ALLIANCE_S{40010};
inline constexpr Reply<OPTransferAllianceRet> OPCODE_TRANFER_ALLIANCE_S{40014};
inline constexpr Reply<OPAllianceUpBuildingRet> OPCODE_UP_BUILDING_ALLIANCE_S{40018};
inline constexpr Reply<OPDissolutionRet> OPCODE_DISSOLUTION_ALLIANCE_S{40038};

}  // namespace qel::league
