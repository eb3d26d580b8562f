// The tables that the host itself has read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

struct DiscipleItem {
  std::string name;
  int quality = 0;
  std::string iconPic;
  std::string bodyPic;
};

struct ToolItem {
  int itemID = 0;
  std::string name;
  std::string describe;
  std::string iconPic;
  int price = 0;
  int originPrice = 0;
  int displayPackage = 0;
  int pageID = 0;
  int buyCountLimit = 0;
  std::string includeStr;  ///< A gift pack's content; "none" or blank for any other tool.
};

/// A tab of the shop navigation.
struct MarketItem {
  int itemID = 0;
  std::string name;
  std::string iconPic;
  std::string qelFile;
};

struct AdventureDefinition {
  int adventureType = 0;
  std::int64_t beginTime = 0;
  std::int64_t endTime = 0;
};

struct LeagueLevelParam {
  int upgradeNeed = 0;  ///< -1 at the top level.
  int memberCount = 0;
};

struct TeamBuffItem {
  int unlockLevel = 0;
};

struct StageData {
  int nType = 0;  ///< The battle type.
};

struct PlatformRole {
  int shareSwitch = 0;
};

// Every lookup gives null when there is no such record. Records last for the whole run; indexes count from 0.

class DiscipleTableManager : public Interface {
 public:
  virtual const DiscipleItem* getDiscipleItemByID(int id) const = 0;
};

class ToolTableManager : public Interface {
 public:
  virtual int getTotalNum() const = 0;
  virtual const ToolItem* getToolItemByIdx(int index) const = 0;
  virtual const ToolItem* getToolItemByID(int id) const = 0;
};

class MarketTableManager : public Interface {
 public:
  virtual int getTotalNum() const = 0;
  virtual const MarketItem* getMarketItemByIdx(int index) const = 0;
  virtual const MarketItem* getMarketItemByID(int id) const = 0;
};

class AdventureTableManager : public Interface {
 public:
  virtual const AdventureDefinition* getAdventureItemByID(int adventureId) const = 0;
};

class LeagueLevelParamManager : public Interface {
 public:
  virtual const LeagueLevelParam* getParamByLevelAndType(int level, int buildingType) const = 0;
  /// That record's `upgradeNeed` alone.
  std::optional<int> getUpgradeNeedByLevelAndType(int level, int buildingType) const {
    const LeagueLevelParam* parameters = getParamByLevelAndType(level, buildingType);
    return parameters ? std::optional(parameters->upgradeNeed) : std::nullopt;
  }
};

class TeamBuffTableManager : public Interface {
 public:
  virtual const TeamBuffItem* getTeamBuffItemByID(int id) const = 0;
};

class CStageConfigManager : public Interface {
 public:
  virtual const StageData* GetStageData(int stageId) const = 0;
};

class PlatformRoleTableManager : public Interface {
 public:
  virtual const PlatformRole* getPlatformRoleByName(std::string_view channel) const = 0;
};

struct GameTables {
  const DiscipleTableManager& disciples;
  const ToolTableManager& tools;
  const MarketTableManager& market;
  const AdventureTableManager& adventures;
  const LeagueLevelParamManager& leagueLevels;
  const TeamBuffTableManager& teamBuffs;
  const CStageConfigManager& stages;
  const PlatformRoleTableManager& platformRoles;
};

}  // namespace qel
