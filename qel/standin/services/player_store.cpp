// The player's state.
#include "qel/standin/services/player_store.h"

#include <algorithm>

#include <fmt/core.h>

#include "qel/framework/common/lookup.h"
#include "qel/protocol/AdventureInfo_pb.pb.h"
#include "qel/protocol/UserBasicInfo_pb.pb.h"
#include "qel/protocol/UserDiscipleInfo_pb.pb.h"
#include "qel/protocol/codec.h"

namespace qel::standin {
namespace {

// Keeps the player's state, which server replies and the game's own calls change, and answers
// lookups on it. `apply` picks the reply type by opcode, `parseAndTake` decodes the bytes, and the
// `take` overload for that type copies them into the store. Many lookups return pointers into the
// containers held here, so a later change to a container can end them. Some calls are written to
// the journal, and a few do nothing beyond that.
void take(const OPUserBasicInfoRet& reply, PlayerStore& store) {
  auto& player = store.player;
  player.playerId = reply.playerid();
  player.name = reply.name();
  player.level = reply.level();
  player.exp = reply.exp();
  player.viplevel = reply.viplevel();
  player.rechargenum = reply.rechargenum();
  player.goldcoins = reply.goldcoins();
  player.silvercoins = reply.silvercoins();
  player.power = reply.power();
  player.maxpower = reply.maxpower();
  player.vitality = reply.vitality();
  player.maxvitality = reply.maxvitality();
  player.fightValue = reply.fightvalue();
  player.heroSoul = reply.herosoul();
  player.SoulJade = reply.souljade();
  player.dragonSoulFragment = reply.dragonsoulfragment();
  player.allianceId = reply.allianceid();
  player.servertime = reply.servertime();
}

// Adds or updates disciples by ID. Those that the reply does not mention stay, unlike the
// activities, which each reply replaces as a whole.
void take(const OPUserDiscipleInfoRet& reply, PlayerStore& store) {
  for (const auto& sent : reply.disciple()) {
    auto& disciple = store.getAndCreatDiscipleInfo(sent.id());
    disciple.itemid = sent.itemid();
    disciple.level = sent.level();
    disciple.isMain = sent.ismain();
  }
}

void take(const OPAdventureInfoRet& reply, PlayerStore& store) {
  store.activities.clear();
  for (const auto& item : reply.adventureitem()) {
    store.activities.push_back({item.id(), item.adventureid(), item.itemcount()});
  }
}

template <class Reply>
bool parseAndTake(std::string_view bytes, PlayerStore& store) {
  Reply reply;
  // Decodes into a local reply first, so bytes that do not parse leave the store untouched.
  if (!protocol::parse(bytes, reply)) return false;
  take(reply, store);
  return true;
}

// The index counts entries in ascending order of their keys; it is not a key itself.
template <class Record>
const Record* recordAt(const std::map<int, Record>& records, int index) {
  const auto* entry = elementAt(records, index);
  return entry ? &entry->second : nullptr;
}

/// 0 for goods that take no room.
int bagFor(ResMainType kind) {
  switch (kind) {
    case ResMainType::EQUIP_TYPE:
      return 1;
    case ResMainType::SKILL_TYPE:
      return 2;
    case ResMainType::TREASURE_TYPE:
      return 3;
    case ResMainType::DISCIPLE_TYPE:
      return 4;
    case ResMainType::DRAGON_SOUL_TYPE:
      return 5;
    default:
      return 0;
  }
}

}  // namespace

bool PlayerStore::apply(int opcode, std::string_view bytes) {
  switch (opcode) {
    case 4:
      return parseAndTake<OPUserBasicInfoRet>(bytes, *this);
    case 6:
      return parseAndTake<OPUserDiscipleInfoRet>(bytes, *this);
    case 106:
      return parseAndTake<OPAdventureInfoRet>(bytes, *this);
    default:
      // An opcode that carries nothing for the store is no failure; false means only that the
      // bytes did not parse.
      return true;
  }
}

void PlayerStore::setToolCount(int itemId, int count) {
  const auto* held = getUserToolInfoByItemId(itemId);
  // A held tool keeps its own ID, and a new one takes its item ID. The ID is copied here because
  // `held` points into `tools`, and erasing the entry would end it.
  const UserToolInfo tool{held ? held->id : itemId, itemId, count};
  // A count of 0 means not held, so the entry goes instead of staying with 0.
  if (count == 0) {
    if (held) tools.erase(tool.id);
    return;
  }
  // The assignment yields the entry in `tools`, so that one is passed on and not the local copy.
  creatUserToolKeyMapByToolItem(tools[tool.id] = tool);
}

UserToolInfo* PlayerStore::getUserToolInfoByItemId(int itemId) {
  const auto id = toolIds_.find(itemId);
  const auto tool = id == toolIds_.end() ? tools.end() : tools.find(id->second);
  // `setToolCount` erases from `tools` without touching `toolIds_`, so an ID found there may have
  // lost its tool. The item ID is compared as well, in case the ID now belongs to another item.
  return tool != tools.end() && tool->second.itemid == itemId ? &tool->second : nullptr;
}

const UserDiscipleInfo* PlayerStore::getUserDiscipleInfoByIndex(int index) const { return recordAt(disciples, index); }
const UserSoulInfo* PlayerStore::getUserSoulInfoByIndex(int index) const { return recordAt(souls, index); }
const UserBattleInfo* PlayerStore::getUserBattleInfo(int slot) const { return elementAt(lineUp, slot); }
const AdventureItemInfo* PlayerStore::getAdventureItemInfoByIndex(int index) const {
  return elementAt(activities, index);
}

// Only recorded; no count in the store changes.
void PlayerStore::syncFragmentBookItemByFragmentId(int id, int fragmentId, int totalCount, int increaseCount) {
  calls_.add(fmt::format("syncFragmentBookItemByFragmentId {} {} {} {}", id, fragmentId, totalCount, increaseCount));
}

// Searches by tag, whereas the next method searches by adventure ID; the two may differ for one
// activity.
const AdventureItemInfo* PlayerStore::getAdventureItemInfoByID(int tag) const {
  return findIf(activities, [&](const auto& item) { return item.tag == tag; });
}

const AdventureItemInfo* PlayerStore::getAdventureItemByAdventureId(int adventureId) const {
  return findIf(activities, [&](const auto& item) { return item.adventureId == adventureId; });
}

void PlayerStore::removeAdventureItemInfoByAdventureId(int adventureId) {
  calls_.add(fmt::format("removeAdventureItemInfoByAdventureId {}", adventureId));
  std::erase_if(activities, [&](const auto& item) { return item.adventureId == adventureId; });
}

void PlayerStore::deductTipCountByAdventureID(int adventureId) {
  calls_.add(fmt::format("deductTipCountByAdventureID {}", adventureId));
  for (auto& item : activities) {
    // Stops at 0, so a repeated call cannot make the count negative.
    if (item.adventureId == adventureId && item.tipCount > 0) --item.tipCount;
  }
}

int PlayerStore::getBagFullFlagByResMainType(ResMainType kind) const {
  const int bag = bagFor(kind);
  // The flag is the number of the full bag: skills with 30 of 30 places taken give 2, with 29 they
  // give 0. Goods without a bag give 0 either way.
  return bagOf(bag).size >= bagOf(bag).capacity ? bag : 0;
}

// Uses `find`, so that asking about a missing bag does not add it.
PlayerStore::Bag PlayerStore::bagOf(int bag) const {
  const auto found = bags.find(bag);
  return found == bags.end() ? Bag{} : found->second;
}

void PlayerStore::setRedFlagByType(int type, int value) {
  calls_.add(fmt::format("setRedFlagByType {} {}", type, value));
}

bool PlayerStore::isBuyVipGift(int giftId) const {
  const auto found = vipGiftsBought.find(giftId);
  // An entry may be there and still say no, so its value counts and not just its presence.
  return found != vipGiftsBought.end() && found->second;
}

bool PlayerStore::buyMonthCard(std::string_view goodsId) {
  calls_.add(fmt::format("buyMonthCard {}", goodsId));
  // The callback runs before the method returns, and only if payments are set to start. The call
  // is in the journal in either case.
  if (paymentStarts && onPayment) onPayment(goodsId);
  return paymentStarts;
}

}  // namespace qel::standin
