// The player's state.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "qel/host/server_date_manager.h"
#include "qel/standin/export.h"
#include "qel/standin/services/journal.h"

namespace qel::standin {

/// Its records are open to the stage and to tests.
class QEL_STANDIN_EXPORT PlayerStore final : public ServerDateManager {
 public:
  struct Bag {
    int size = 0;
    int capacity = 100;
  };

  explicit PlayerStore(Journal& calls) : calls_(calls) {}

  /// Takes a reply that fills the store: 4 (the player), 6 (disciples), 106 (activities). Ignores any other opcode.
  /// False, with nothing changed, when the bytes do not decode.
  bool apply(int opcode, std::string_view bytes);
  /// Sets how many of a tool the player holds; with 0 there is no record of it.
  void setToolCount(int itemId, int count);

  UserBasicInfo& getUserBasicInfo() override { return player; }
  UserDiscipleInfo& getAndCreatDiscipleInfo(int id) override { return recordOf(disciples, id); }
  UserSoulInfo& getAndCreatSoulInfo(int id) override { return recordOf(souls, id); }
  UserToolInfo& getAndCreatToolInfo(int id) override { return recordOf(tools, id); }
  UserSkillInfo& getAndCreatSkillInfo(int id) override { return recordOf(skills, id); }
  UserEquipInfo& getAndCreatUserEquipInfo(int id) override { return recordOf(equipment, id); }
  UserTreasureInfo& getAndCreateUserTreasureInfo(int id) override { return recordOf(treasures, id); }
  UserDragonInfo& getAndCreateUserDragonInfo(int id) override { return recordOf(dragonSouls, id); }
  ResInfo& getAndCreateResInfo(int line) override { return packPreview[packPreviewEnd = line]; }

  void creatUserToolKeyMapByToolItem(const UserToolInfo& tool) override { toolIds_[tool.itemid] = tool.id; }
  UserToolInfo* getUserToolInfoByItemId(int itemId) override;
  int getDiscipleInfoTotalNum() const override { return static_cast<int>(disciples.size()); }
  const UserDiscipleInfo* getUserDiscipleInfoByIndex(int index) const override;
  int getSoulInfoTotalNum() const override { return static_cast<int>(souls.size()); }
  const UserSoulInfo* getUserSoulInfoByIndex(int index) const override;

  int getFragmentMergeInfoMapTotalNum() const override { return fragmentMerges; }
  int getFragmentBookInfoMapTotalNum() const override { return fragmentBooks; }
  void syncFragmentBookItemByFragmentId(int id, int fragmentId, int totalCount, int increaseCount) override;

  int getBattleArraySize() const override { return static_cast<int>(lineUp.size()); }
  int getBattleEnableSize() const override { return lineUpSlots; }
  const UserBattleInfo* getUserBattleInfo(int slot) const override;

  int getAdventureItemInfoMapTotalNum() const override { return static_cast<int>(activities.size()); }
  const AdventureItemInfo* getAdventureItemInfoByIndex(int index) const override;
  const AdventureItemInfo* getAdventureItemInfoByID(int tag) const override;
  const AdventureItemInfo* getAdventureItemByAdventureId(int adventureId) const override;
  void removeAdventureItemInfoByAdventureId(int adventureId) override;
  void deductTipCountByAdventureID(int adventureId) override;

  int getBagFullFlagByResMainType(ResMainType kind) const override;
  int getBagCurrentSizeByType(int bag) const override { return bagOf(bag).size; }
  int getBagTotalSizeByType(int bag) const override { return bagOf(bag).capacity; }

  void setRedFlagByType(int type, int value) override;
  void refreshRedFlagByNetWork() override { calls_.add("refreshRedFlagByNetWork"); }
  bool isBuyVipGift(int giftId) const override;
  bool buyMonthCard(std::string_view goodsId) override;

  UserBasicInfo player;
  // By record id.
  std::map<int, UserDiscipleInfo> disciples;
  std::map<int, UserSoulInfo> souls;
  std::map<int, UserToolInfo> tools;
  std::map<int, UserSkillInfo> skills;
  std::map<int, UserEquipInfo> equipment;
  std::map<int, UserTreasureInfo> treasures;
  std::map<int, UserDragonInfo> dragonSouls;
  std::map<int, ResInfo> packPreview;         ///< By line.
  int packPreviewEnd = 0;                     ///< Lines beyond it are left from an earlier preview.
  std::vector<AdventureItemInfo> activities;  ///< In the server's order.
  std::vector<UserBattleInfo> lineUp;
  int lineUpSlots = 6;
  int fragmentMerges = 0;
  int fragmentBooks = 0;
  std::map<int, Bag> bags;  ///< 1 equipment, 2 skills, 3 treasures, 4 disciples, 5 dragon souls.
  std::map<int, bool> vipGiftsBought;
  bool paymentStarts = true;
  std::function<void(std::string_view goodsId)> onPayment;  ///< The stage tells the server.

 private:
  template <class Record>
  static Record& recordOf(std::map<int, Record>& records, int id) {
    const auto [place, added] = records.try_emplace(id);
    if (added) place->second.id = id;
    return place->second;
  }
  Bag bagOf(int bag) const;

  Journal& calls_;
  std::map<int, int> toolIds_;  ///< By item id.
};

}  // namespace qel::standin
