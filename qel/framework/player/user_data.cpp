/*
 * Looks up the player's records in the host's store. The list getters walk the store's indices
 * through one shared template, the soul search filters such a list, and the lookup by type chooses
 * between that search and the tool lookup.
 */
#include "qel/framework/player/user_data.h"

namespace qel {
namespace {

// The member pointer picks the getter, so one loop serves disciples and souls. An index that gives
// null is skipped, so the result may be shorter than `count`.
template <class Record>
std::vector<Record> allRecords(const ServerDateManager& store, int count,
                               const Record* (ServerDateManager::*byIndex)(int) const) {
  std::vector<Record> records;
  for (int index = 0; index < count; ++index) {
    if (const Record* record = (store.*byIndex)(index)) records.push_back(*record);
  }
  return records;
}

}  // namespace

int getToolsCount(ServerDateManager& store, int itemId) {
  const UserToolInfo* tool = store.getUserToolInfoByItemId(itemId);
  return tool ? tool->count : 0;
}

std::vector<UserDiscipleInfo> UserDiscipleManager::getAllUserDisciple(const ServerDateManager& store) {
  return allRecords(store, store.getDiscipleInfoTotalNum(), &ServerDateManager::getUserDiscipleInfoByIndex);
}

std::vector<UserSoulInfo> UserSoulManager::getAllUserSoul(const ServerDateManager& store) {
  return allRecords(store, store.getSoulInfoTotalNum(), &ServerDateManager::getUserSoulInfoByIndex);
}

// Copies all the souls before it searches; the first match in index order wins.
std::optional<UserSoulInfo> UserSoulManager::getUserSoulInfoByItemID(const ServerDateManager& store, int itemId) {
  for (const UserSoulInfo& soul : getAllUserSoul(store)) {
    if (soul.itemid == itemId) return soul;
  }
  return std::nullopt;
}

auto UserDataManager::getUserDataByTypeAndItemId(ServerDateManager& store, const ResManager& resources, int type,
                                                 int itemId) -> std::optional<Record> {
  const ResMainType kind = resources.getResMainType(type);
  if (kind == ResMainType::DISCIPLE_TYPE) return UserSoulManager::getUserSoulInfoByItemID(store, itemId);
  // Only a tool type asks the store here; any other kind leaves null, which becomes an empty
  // result.
  const UserToolInfo* tool = kind == ResMainType::TOOLS_TYPE ? store.getUserToolInfoByItemId(itemId) : nullptr;
  return tool ? std::optional<Record>(*tool) : std::nullopt;
}

}  // namespace qel
