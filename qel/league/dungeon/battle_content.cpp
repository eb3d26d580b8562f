/*
 * Keeps the dungeon's records in display order and finds the one the player pressed. `sort` fixes
 * the order, a pressed row leaves its position in `popUpPageIndex`, and the chosen and replace
 * methods resolve that position anew at each call. The position therefore means something only in
 * the order of the last sort, and one index serves both stages and spoils.
 */
#include "qel/league/dungeon/battle_content.h"

#include <algorithm>
#include <utility>

#include "qel/framework/common/config_table.h"
#include "qel/framework/common/lookup.h"

namespace qel::league {
namespace {

// Positions count from 1: position 1 is element 0, and the initial 0 becomes -1, which is no
// element.
auto* atPosition(auto& records, std::int64_t position) { return elementAt(records, position - 1); }

}  // namespace

const StageConfig* BattleInfo::configOf(const AllianceBattleItem& stage) const {
  return valueAt(table, stage.itemid());
}

void BattleInfo::readTable(const Host& host) {
  table.clear();
  readTableOnce(host, "resourcegalaxy.txt", table, [](const TableRow& row) {
    return StageConfig{.barrierName = row.text(1),
                       .limitLevel = row.number(2),
                       .needBuildValue = row.text(3),
                       .fightReward = row.text(4),
                       .highDamageReward = row.text(5),
                       .winReward = row.text(6),
                       .picPath = row.text(7),
                       .BGPicPath = row.text(8)};
  });
}

void LeagueBattleContent::sort() {
  std::ranges::stable_sort(auctionInfo.auctionItems, [](const AuctionItem& a, const AuctionItem& b) {
    // The ids are swapped between the two sides, so prices rise while ids fall. Price and id 0/1,
    // 50/2 and 0/3 end up as 0/3, 0/1, 50/2.
    return std::pair(a.selfprice(), b.id()) < std::pair(b.selfprice(), a.id());
  });
  std::ranges::stable_sort(battleInfo.battleItem, [](const AllianceBattleItem& a, const AllianceBattleItem& b) {
    return std::pair(a.openstatus(), b.itemid()) < std::pair(b.openstatus(), a.itemid());
  });
}

const AllianceBattleItem* LeagueBattleContent::chosenStage() const {
  return atPosition(battleInfo.battleItem, popUpPageIndex);
}

const StageConfig* LeagueBattleContent::chosenStageConfig() const {
  return chosenStage() ? battleInfo.configOf(*chosenStage()) : nullptr;
}

const AuctionItem* LeagueBattleContent::chosenSpoils() const {
  return atPosition(auctionInfo.auctionItems, popUpPageIndex);
}

void LeagueBattleContent::replaceChosen(const AllianceBattleItem& stage) {
  auto* chosen = atPosition(battleInfo.battleItem, popUpPageIndex);
  if (!chosen) return;
  *chosen = stage;
  // The new record brings its own remaining time; forgetting the old one lets the page start the
  // count-down from it.
  if (battleInfo.timedStage == stage.itemid()) battleInfo.timedStage.reset();
}

void LeagueBattleContent::replaceChosen(const AuctionItem& spoils) {
  if (auto* chosen = atPosition(auctionInfo.auctionItems, popUpPageIndex)) *chosen = spoils;
}

}  // namespace qel::league
