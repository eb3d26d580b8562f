// Reading the host's souls, and the ways from one soul page to another.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "qel/framework/page/services.h"

namespace qel::dragonsoul {

using Soul = std::unique_ptr<const DragonSoulData>;
using SoulIds = std::vector<int>;

/// Whose soul an id names: a soul id one of the player's, an item id one of the table's.
enum class SoulSource { Player, Table };

/// Souls are sorted by rising keys, so a falling one is negated.
using SortKey = std::array<std::int64_t, 3>;
constexpr std::int64_t falling(int key) { return -std::int64_t{key}; }

// The blackboard's variables that one soul page leaves for another.
inline constexpr std::string_view kCommonId = "DragonSoulCommonId";
inline constexpr std::string_view kCommonIsItem = "DragonSoulCommonIsItem";
inline constexpr std::string_view kCommonTeamView = "DragonSoulCommonTeamView";
inline constexpr std::string_view kUpgradeId = "DragonSoulUpGradeId";
inline constexpr std::string_view kEquipBattleIndex = "DragonSoulEquipPageBattleIndex";
inline constexpr std::string_view kEquipSlot = "DragonSoulEquipPageEquipIndex";

/// The numbers of a list that the host has joined with "_".
SoulIds readIds(std::string_view joined);

inline bool isAtTopLevel(const DragonSoulData& soul) { return soul.level() >= soul.maxLevel(); }

/// Holds nothing but the layer.
class Souls : private Services {
 public:
  using Services::Services;

  DragonSoulStore& store() const { return host().dragonSouls.store; }
  /// Never null.
  Soul soul(int id, SoulSource source = SoulSource::Player) const;
  /// Null when the store lacks it.
  Soul owned(int id) const;
  int bagCapacity() const;
  /// Equal souls keep their order.
  SoulIds sorted(const SoulIds& ids, SortKey (*keyOf)(const DragonSoulData&),
                 SoulSource source = SoulSource::Player) const;

  /// Hands the soul to an information popup.
  void showInfo(int id, SoulSource source, std::string_view popup = "DragonSoulCommonInfo") const;
  /// False when the upgrade page does not open: there is no such soul, or it is at its top level.
  bool openUpgrade(int id) const;
  /// Changes to the line-up, which is to show the disciples' souls.
  void showTeam() const;
};

}  // namespace qel::dragonsoul
