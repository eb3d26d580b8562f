// The dragon souls, over the player's store and the sample's tables.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qel/host/dragon_souls.h"
#include "qel/standin/export.h"
#include "qel/standin/services/player_store.h"
#include "qel/standin/services/sample.h"

namespace qel::standin {

/// A row of DragonSouls.txt.
struct SoulKind {
  DragonSoulItem item;
  int qualityLevel = 0;
  int maxLevel = 0;
  int order = 0;
  int exchangePrice = 0;  ///< 0: fragments do not buy it.
  int offerExp = 0;
  int levelExp = 0;        ///< Times the level, it is the level's need.
  std::string attributes;  ///< At level 1.
  Attributes growth;
};

class QEL_STANDIN_EXPORT SoulModel final : public DragonSoulStore,
                                           public DragonSoulTableManager,
                                           public DragonSoulDescTableManager,
                                           public ExtEquipBagManager {
 public:
  SoulModel(const Sample& sample, PlayerStore& store, const ResManager& resources);

  DragonSouls all() { return {*this, *this, *this, *this}; }
  /// Takes 50102 (all souls), 50106 (an upgrade) or 50110 (who wears what). False, with nothing changed, for any other
  /// opcode and for bytes that do not decode.
  bool apply(int opcode, std::string_view bytes);

  std::unique_ptr<const DragonSoulData> createDragonSoulData(int id, bool isItem, bool isTeamView) const override;
  const UserDragonInfo* getUserDragonSoulInfoByID(int id) const override;
  int getDragonSoulCount() const override { return static_cast<int>(store_.dragonSouls.size()); }
  void removeDragonSoulInfoById(int id) override;
  std::string getUserDragonSoulIds() const override;
  std::string getLatestDragonSoulLimitedByTwenty() const override;
  std::string getUserDragonSoulIdsNotEquipedOnThisDisciple(int battleIndex) const override;

  const DragonSoulItem* getDragonSoulItemById(int itemId) const override;
  std::string getCanExchageItemIds() const override;

  int getTotalNum() const override { return static_cast<int>(help_.size()); }
  std::string getTitleByID(int id) const override { return helpEntry(id).title; }
  std::string getExplainByID(int id) const override { return helpEntry(id).explain; }

  std::optional<ExtEquipBagItem> getItemByID(int bag) const override {
    return ExtEquipBagItem{store_.getBagTotalSizeByType(bag)};
  }

  std::map<int, int> wearers;  ///< The line-up index, by soul id.
  /// What `expPercentage` gives, by soul id, in place of the exp over the level's need: a host's own reckoning.
  std::map<int, float> shares;

 private:
  struct HelpEntry {
    std::string title;
    std::string explain;
  };

  HelpEntry helpEntry(int id) const {
    return id >= 1 && id <= getTotalNum() ? help_[static_cast<std::size_t>(id - 1)] : HelpEntry{};
  }

  PlayerStore& store_;
  const ResManager& resources_;
  std::map<int, SoulKind> kinds_;  ///< By item id.
  std::vector<HelpEntry> help_;
};

}  // namespace qel::standin
