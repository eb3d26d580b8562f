// The dragon souls: those that the player holds, their tables and the size of their bag.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "qel/host/interface.h"
#include "qel/host/player_records.h"

namespace qel {

/// One soul as it was when the view was made. Every call answers, even when there is no such soul.
class DragonSoulData : public Interface {
 public:
  /// 0 when there is no such soul.
  virtual int id() const = 0;
  virtual int itemId() const = 0;
  virtual std::string name() const = 0;
  /// From 1, the best, to 4.
  virtual int quality() const = 0;
  /// The grade number.
  virtual int qualityLevel() const = 0;
  virtual int level() const = 0;
  virtual int maxLevel() const = 0;
  /// The layout of the animated icon, or "none".
  virtual std::string dynamicPic() const = 0;
  /// At most two entries "type:value", joined by "_".
  virtual std::string getAttribute() const = 0;
  /// An attribute's gain with each level.
  virtual double getGrouthByKey(int type) const = 0;

  /// Within the level, and as a share of the level's need.
  virtual int exp() const = 0;
  virtual float expPercentage() const = 0;
  /// From that level to the next; 0 from the top level on.
  virtual int nextLevelExp(int level) const = 0;
  int nextLevelExp() const { return nextLevelExp(level()); }
  /// What swallowing the soul gives while it is at level 1 without exp.
  virtual double offerExp() const = 0;

  /// 0 and empty while no disciple wears it.
  virtual int getEquipedDiscipleId() const = 0;
  virtual std::string getEquipedDiscipleName() const = 0;
  /// In fragments.
  virtual int getExchangePrice() const = 0;

  /// Sort keys, which pages only compare.
  virtual int getWhetherEquiped() const = 0;
  virtual int getOrder() const = 0;
  virtual int devourOrder() const = 0;
};

/// The souls of `ServerDateManager`, which the reward logic writes. A list is of ids joined by "_". The host applies
/// the replies to an upgrade and to a change of souls itself, and then posts `MsgMainFrameRefreshPage`.
class DragonSoulStore : public Interface {
 public:
  /// Never null. With `isItem`, `id` is an item id and the soul is the table's.
  virtual std::unique_ptr<const DragonSoulData> createDragonSoulData(int id, bool isItem = false,
                                                                     bool isTeamView = false) const = 0;
  /// Null when the player has no such soul; valid until the store next changes.
  virtual const UserDragonInfo* getUserDragonSoulInfoByID(int id) const = 0;
  virtual int getDragonSoulCount() const = 0;
  /// An absent id is ignored.
  virtual void removeDragonSoulInfoById(int id) = 0;

  virtual std::string getUserDragonSoulIds() const = 0;
  /// The newest of bag type 0.
  virtual std::string getLatestDragonSoulLimitedByTwenty() const = 0;
  virtual std::string getUserDragonSoulIdsNotEquipedOnThisDisciple(int battleIndex) const = 0;
};

struct DragonSoulItem {
  std::string name;
  int quality = 0;
  std::string dynamicPic;
};

class DragonSoulTableManager : public Interface {
 public:
  /// Null when there is no such record.
  virtual const DragonSoulItem* getDragonSoulItemById(int itemId) const = 0;
  /// The item ids that fragments buy, joined by "_".
  virtual std::string getCanExchageItemIds() const = 0;
};

/// The help. Its ids count from 1, and "_" parts the paragraphs of a text.
class DragonSoulDescTableManager : public Interface {
 public:
  virtual int getTotalNum() const = 0;
  virtual std::string getTitleByID(int id) const = 0;
  virtual std::string getExplainByID(int id) const = 0;
};

struct ExtEquipBagItem {
  int initCount = 0;  ///< The capacity.
};

class ExtEquipBagManager : public Interface {
 public:
  /// Bag 5 holds the dragon souls.
  virtual std::optional<ExtEquipBagItem> getItemByID(int bag) const = 0;
};

struct DragonSouls {
  DragonSoulStore& store;
  const DragonSoulTableManager& table;
  const DragonSoulDescTableManager& help;
  const ExtEquipBagManager& bags;
};

}  // namespace qel
