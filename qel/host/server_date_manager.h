// The store of the player's state.
#pragma once

#include <string_view>

#include "qel/host/interface.h"
#include "qel/host/player_records.h"
#include "qel/host/res_manager.h"

namespace qel {

/// A lookup gives null when there is no such record; a record is valid until its store next changes.
class ServerDateManager : public Interface {
 public:
  /// One object for the whole run. What is assigned to it is what the game shows.
  virtual UserBasicInfo& getUserBasicInfo() = 0;

  /// The record of that id, made empty when there is none.
  virtual UserDiscipleInfo& getAndCreatDiscipleInfo(int id) = 0;
  virtual UserSoulInfo& getAndCreatSoulInfo(int id) = 0;
  virtual UserToolInfo& getAndCreatToolInfo(int id) = 0;
  virtual UserSkillInfo& getAndCreatSkillInfo(int id) = 0;
  virtual UserEquipInfo& getAndCreatUserEquipInfo(int id) = 0;
  virtual UserTreasureInfo& getAndCreateUserTreasureInfo(int id) = 0;
  virtual UserDragonInfo& getAndCreateUserDragonInfo(int id) = 0;
  /// A line, from 1, of the host's pack preview page. A preview is filled in order and ends with the last line taken.
  virtual ResInfo& getAndCreateResInfo(int line) = 0;

  /// Renews the index by which `getUserToolInfoByItemId` finds the tool.
  virtual void creatUserToolKeyMapByToolItem(const UserToolInfo& tool) = 0;
  virtual UserToolInfo* getUserToolInfoByItemId(int itemId) = 0;
  /// Indexes count from 0.
  virtual int getDiscipleInfoTotalNum() const = 0;
  virtual const UserDiscipleInfo* getUserDiscipleInfoByIndex(int index) const = 0;
  virtual int getSoulInfoTotalNum() const = 0;
  virtual const UserSoulInfo* getUserSoulInfoByIndex(int index) const = 0;

  virtual int getFragmentMergeInfoMapTotalNum() const = 0;
  virtual int getFragmentBookInfoMapTotalNum() const = 0;
  virtual void syncFragmentBookItemByFragmentId(int id, int fragmentId, int totalCount, int increaseCount) = 0;

  /// The line-up: its members, the slots that the player may use, and a slot from 0.
  virtual int getBattleArraySize() const = 0;
  virtual int getBattleEnableSize() const = 0;
  virtual const UserBattleInfo* getUserBattleInfo(int slot) const = 0;

  /// The activities. The host has applied the activity list reply before any page hears of it.
  virtual int getAdventureItemInfoMapTotalNum() const = 0;
  virtual const AdventureItemInfo* getAdventureItemInfoByIndex(int index) const = 0;
  virtual const AdventureItemInfo* getAdventureItemInfoByID(int tag) const = 0;
  virtual const AdventureItemInfo* getAdventureItemByAdventureId(int adventureId) const = 0;
  bool hasAdventureId(int adventureId) const { return getAdventureItemByAdventureId(adventureId) != nullptr; }
  virtual void removeAdventureItemInfoByAdventureId(int adventureId) = 0;
  virtual void deductTipCountByAdventureID(int adventureId) = 0;

  /// 0 while there is room for goods of the kind, else the index of the full bag.
  virtual int getBagFullFlagByResMainType(ResMainType kind) const = 0;
  virtual int getBagCurrentSizeByType(int bag) const = 0;
  virtual int getBagTotalSizeByType(int bag) const = 0;

  /// Switches a feature's red dot off (0) or on.
  virtual void setRedFlagByType(int type, int value) = 0;
  /// Has the host fetch the red dots again.
  virtual void refreshRedFlagByNetWork() = 0;

  virtual bool isBuyVipGift(int giftId) const = 0;
  /// Starts the payment; false when it did not start. The server pushes the card once it is paid.
  virtual bool buyMonthCard(std::string_view goodsId) = 0;
};

}  // namespace qel
