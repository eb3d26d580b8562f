// The blackboard variables by which a league page tells the next one what it is for.
#pragma once

#include <string_view>

namespace qel::league {

/// The member whom the player has chosen in the member list.
inline constexpr std::string_view kChosenMemberId = "LeagueMemOprId";
inline constexpr std::string_view kChosenMemberName = "LeagueMemOprName";

/// The member whose kick is to be confirmed.
inline constexpr std::string_view kKickedId = "LeagueKickMemId";
inline constexpr std::string_view kKickedName = "LeagueKickMemName";

/// 1 opens the member page on its review tab, once.
inline constexpr std::string_view kExamineFlag = "LeagueExamineFlag";

/// What the league's password is asked for: a `DisKind`.
inline constexpr std::string_view kDisKind = "LeagueDisKind";
enum class DisKind : unsigned { Dissolve = 1, Transfer = 2 };

}  // namespace qel::league
