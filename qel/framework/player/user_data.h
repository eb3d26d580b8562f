// Lookups in the player's state. Each reads the store anew and gives copies.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "qel/framework/export.h"
#include "qel/host/server_date_manager.h"

namespace qel {

/// 0 when the player has none.
QEL_FRAMEWORK_EXPORT int getToolsCount(ServerDateManager& store, int itemId);

namespace UserDiscipleManager {
QEL_FRAMEWORK_EXPORT std::vector<UserDiscipleInfo> getAllUserDisciple(const ServerDateManager& store);
}  // namespace UserDiscipleManager

namespace UserSoulManager {
QEL_FRAMEWORK_EXPORT std::vector<UserSoulInfo> getAllUserSoul(const ServerDateManager& store);
QEL_FRAMEWORK_EXPORT std::optional<UserSoulInfo> getUserSoulInfoByItemID(const ServerDateManager& store, int itemId);
}  // namespace UserSoulManager

namespace UserDataManager {
using Record = std::variant<UserSoulInfo, UserToolInfo>;
/// The souls of a disciple, or the stack of a tool; nothing for any other kind of item.
QEL_FRAMEWORK_EXPORT std::optional<Record> getUserDataByTypeAndItemId(ServerDateManager& store,
                                                                      const ResManager& resources, int type,
                                                                      int itemId);
}  // namespace UserDataManager

}  // namespace qel
