// The buildings' parameters, and the labels that their pages have in common.
#pragma once

#include <optional>
#include <string_view>

#include "qel/framework/page/page.h"
#include "qel/league/league.h"

namespace qel::league {

/// The blackboard variable that tells the upgrade popup its `LeagueBuildType`.
inline constexpr std::string_view kLevelupType = "LeagueBuildLevelupType";

/// The construction value that the upgrade from `level` costs. Nothing at the top level or without parameters.
std::optional<int> upgradeCost(const Host& host, LeagueBuildType type, int level);

/// Shows that cost, or "@LeagueBuildingLevelMax". True when there is a cost.
bool drawUpgradeCost(const Page& page, std::string_view label, LeagueBuildType type, int level);

/// The player's silver in "mCoin" and gold in "mGold".
void drawBalances(const Page& page);

/// "12/30". The label stays as it is when the league's level has no parameters.
void drawMemberCount(const Host& host, const View& view, std::string_view label, int members, int leagueLevel);

/// The settings that take a building away with a 0.
bool isShopOpen(const Services& services);
bool isDungeonOpen(const Services& services);

}  // namespace qel::league
