// The player's state as the server last sent it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace qel {

// Plain value records of the player's state, which `ServerDateManager` hands out by reference or
// pointer. Numbers start at 0 and texts and maps start empty, so a newly made record reads as
// zeros until a caller fills it. Records with attributes take them one type at a time through
// their setters; the rest are written field by field. Equality is memberwise, so two records match
// only when each of their fields does.
struct UserBasicInfo {
  int playerId = 0;
  std::string name;
  // Having no value is distinct from holding 0, so test for presence before reading it.
  std::optional<int> sex;  ///< 1 is male.
  int level = 0;
  int exp = 0;
  int viplevel = 0;
  int rechargenum = 0;
  int goldcoins = 0;
  std::int64_t silvercoins = 0;  ///< Changed only through `ScriptMathToQel::modifySilverCoins`.
  int power = 0;
  int maxpower = 0;
  int vitality = 0;
  int maxvitality = 0;
  int fightValue = 0;
  int heroSoul = 0;
  int SoulJade = 0;
  int dragonSoulFragment = 0;
  int allianceId = 0;
  int personalAllianceContribution = 0;
  std::int64_t servertime = 0;  ///< Seconds since the epoch.

  /// True when the silver falls *short* of the cost.
  bool isBiggerOrEqualSilvercoins(std::int64_t cost) const { return silvercoins < cost; }
  // `servertime` counts too: two snapshots that differ by one second are unequal.
  bool operator==(const UserBasicInfo&) const = default;
};

/// Attribute values by attribute type.
using Attributes = std::map<int, int>;

struct UserDiscipleInfo {
  int id = 0;
  int itemid = 0;
  int level = 0;
  int preLevel = 0;
  int exp = 0;
  int health = 0;
  int attack = 0;
  int theurgyDefence = 0;
  int physicsDefence = 0;
  int upgradelevel = 0;
  int potentiality = 0;
  int skill1 = 0;
  int skill2 = 0;
  int battleid = 0;
  int stage = 0;
  int physique = 0;
  int stength = 0;
  int armor = 0;
  bool isMain = false;
  int healthPercentage = 0;
  int attackPercentage = 0;
  int physicsDefencePercentage = 0;
  int theurgyDefencePercentage = 0;
  int rp = 0;

  bool operator==(const UserDiscipleInfo&) const = default;
};

struct UserSoulInfo {
  int id = 0;
  int itemid = 0;
  int count = 0;

  bool operator==(const UserSoulInfo&) const = default;
};

// `id` is the key under which the store makes the record. Lookup by `itemid` goes through a
// separate index, which `creatUserToolKeyMapByToolItem` renews.
struct UserToolInfo {
  int id = 0;
  int itemid = 0;
  int count = 0;

  bool operator==(const UserToolInfo&) const = default;
};

struct UserSkillInfo {
  int id = 0;
  int itemId = 0;
  int level = 0;

  bool operator==(const UserSkillInfo&) const = default;
};

struct UserEquipInfo {
  int id = 0;
  int itemid = 0;
  int level = 0;
  int refinexp = 0;
  int refinelevel = 0;
  std::string buffvalue;
  Attributes properties;
  Attributes baptizeProperties;
  // Kept apart from `baptizeProperties`: after `setBaptizePropertyInfoByKey(1, 20)` and
  // `setTmpBaptizePropertyInfoByKey(1, 35)`, type 1 reads 20 there and 35 here.
  Attributes tmpBaptizeProperties;
  std::map<int, int> stones;  ///< By position, from 1.

  void setPropertyInfoByKey(int type, int num) { properties[type] = num; }
  void setBaptizePropertyInfoByKey(int type, int num) { baptizeProperties[type] = num; }
  void setTmpBaptizePropertyInfoByKey(int type, int num) { tmpBaptizeProperties[type] = num; }
  // Storing 0 still leaves an entry for the position, so the record no longer equals one whose
  // `stones` is empty.
  void setStoneInfoByPosition(int position, int stone) { stones[position] = stone; }
  bool operator==(const UserEquipInfo&) const = default;
};

struct UserTreasureInfo {
  int id = 0;
  int itemId = 0;
  int level = 0;
  int exp = 0;
  int refineLevel = 0;
  Attributes currentAttrs;
  Attributes refineAttrs;

  // Overwrites, unlike `std::map::insert`: type 2 given 10 and then 15 ends at 15.
  void insertCurrentAttr(int type, int num) { currentAttrs[type] = num; }
  void insertRefineAttr(int type, int num) { refineAttrs[type] = num; }
  bool operator==(const UserTreasureInfo&) const = default;
};

struct UserDragonInfo {
  int id = 0;
  int itemId = 0;
  int level = 0;
  int exp = 0;
  int bagType = 0;
  Attributes attrs;

  void insertAttr(int type, int num) { attrs[type] = num; }
  bool operator==(const UserDragonInfo&) const = default;
};

/// One slot of the line-up.
struct UserBattleInfo {
  int discipleId = 0;  ///< 0 for an empty slot.

  bool operator==(const UserBattleInfo&) const = default;
};

/// One activity on offer.
struct AdventureItemInfo {
  int tag = 0;  ///< The key under which the hub keeps it.
  // A second key beside `tag`: `getAdventureItemByAdventureId` searches by this one,
  // `getAdventureItemInfoByID` by `tag`.
  int adventureId = 0;
  int tipCount = 0;  ///< Rewards waiting, shown as a badge.

  bool operator==(const AdventureItemInfo&) const = default;
};

}  // namespace qel
