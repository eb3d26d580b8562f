/*
 * Looks up what the league level table says of a building and puts it into the labels that the
 * building pages share. A cost runs from the table through `upgradeCost`, which folds "top level"
 * and "no row" into one empty result, to `drawUpgradeCost`, which writes the number or the text
 * for the highest level. Nothing is kept between calls.
 */
#include "qel/league/common/buildings.h"

namespace qel::league {
namespace {

constexpr int kTopLevelCost = -1;

}  // namespace

std::optional<int> upgradeCost(const Host& host, LeagueBuildType type, int level) {
  const auto cost = host.tables.leagueLevels.getUpgradeNeedByLevelAndType(level, static_cast<int>(type));
  return cost == kTopLevelCost ? std::nullopt : cost;
}

bool drawUpgradeCost(const Page& page, std::string_view label, LeagueBuildType type, int level) {
  const auto cost = upgradeCost(page.host(), type, level);
  // Shows the label but does not hide it: without a cost its visibility stays as the caller or the
  // layout left it.
  if (cost) page.view().setVisible(label, true);
  page.view().setText(label, cost ? std::to_string(*cost) : page.text("@LeagueBuildingLevelMax"));
  return cost.has_value();
}

void drawBalances(const Page& page) {
  page.view().setText("mCoin", page.silverText());
  page.view().setText("mGold", page.player().goldcoins);
}

void drawMemberCount(const Host& host, const View& view, std::string_view label, int members, int leagueLevel) {
  constexpr int kHall = static_cast<int>(LeagueBuildType::Hall);
  const auto* hall = host.tables.leagueLevels.getParamByLevelAndType(leagueLevel, kHall);
  if (hall) view.setText(label, fmt::format("{}/{}", members, hall->memberCount));
}

bool isShopOpen(const Services& services) { return toReal(services.setting("LeagueShopSwith")) != 0; }

bool isDungeonOpen(const Services& services) { return toReal(services.setting("LeagueBattleOpenTag")) != 0; }

}  // namespace qel::league
