/*
 * Looks souls up in the host's store, orders lists of their ids and opens the pages that work on
 * one soul. Pages get their subject through blackboard variables, which are therefore written
 * before the page is pushed.
 */
#include "qel/dragonsoul/souls/souls.h"

#include <map>

namespace qel::dragonsoul {
namespace {

constexpr int kSoulBag = 5;

}  // namespace

SoulIds readIds(std::string_view joined) {
  SoulIds ids;
  for (const auto field : SplitEx(joined, "_")) {
    if (const auto id = toInt(field)) ids.push_back(*id);
  }
  return ids;
}

Soul Souls::soul(int id, SoulSource source) const {
  return store().createDragonSoulData(id, source == SoulSource::Table);
}

// The record is looked up first because soul() gives an object for an id that the store lacks too.
Soul Souls::owned(int id) const {
  const UserDragonInfo* record = store().getUserDragonSoulInfoByID(id);
  return record ? soul(record->id) : nullptr;
}

int Souls::bagCapacity() const {
  return host().dragonSouls.bags.getItemByID(kSoulBag).value_or(ExtEquipBagItem{}).initCount;
}

SoulIds Souls::sorted(const SoulIds& ids, SortKey (*keyOf)(const DragonSoulData&), SoulSource source) const {
  // A multimap keeps ids with equal keys, in the order in which they came; a map would drop all
  // but the first. Each key is computed once per id.
  std::multimap<SortKey, int> byKey;
  for (const int id : ids) byKey.emplace(keyOf(*soul(id, source)), id);
  SoulIds result;
  for (const auto& [key, id] : byKey) result.push_back(id);
  return result;
}

void Souls::showInfo(int id, SoulSource source, std::string_view popup) const {
  common().setBlackBoardVariable(kCommonId, id);
  common().setBlackBoardVariable(kCommonIsItem, source == SoulSource::Table ? 1 : 0);
  common().setBlackBoardVariable(kCommonTeamView, 0);
  pages().pushPage(popup);
}

bool Souls::openUpgrade(int id) const {
  const Soul target = owned(id);
  // A soul whose id reads 0 counts as missing, as on the upgrade page itself.
  if (!target || target->id() == 0) return false;
  if (isAtTopLevel(*target)) {
    notice("@DragonSoulMaxLevel");
    return false;
  }
  common().setBlackBoardVariable(kUpgradeId, id);
  pages().pushPage("DragonSoulUpgrade");
  return true;
}

void Souls::showTeam() const {
  common().setBlackBoardVariable("GoToTeamPageIsShowEquip", 0);
  pages().showPage("TeamPage");
}

}  // namespace qel::dragonsoul
