/*
 * Writes the records and totals of a reward message into the player's state. The item records go
 * first, each to the method for its kind, which fetches the store's record by id and overwrites
 * its fields; fragments are instead synced or requested. The totals follow. Tool and soul counts
 * are assigned rather than added, so a repeated record leaves the same number, while addSoul does
 * add.
 */
#include "qel/framework/rewards/player_stores.h"

#include <cmath>

#include "qel/framework/common/numbers.h"

namespace qel {
namespace {

constexpr Request<OPGetUserFragmentInfo> OPCODE_ACTIVITY_GET_USER_FRAGMENTINFO_C{30101};

/// Hands each property that has a type to one of the store record's setters.
template <class Properties, class Record>
void copyProperties(const Properties& properties, Record& record, void (Record::*set)(int, int)) {
  // A property without a type has no key to be stored under and is skipped. No setter is called
  // for a type that the message leaves out, so this loop clears nothing.
  for (const auto& property : properties) {
    if (property.has_type()) (record.*set)(property.type(), property.num());
  }
}

/// Digits are read exactly. A number with a fraction or an exponent, "1.5E7", gives its whole part.
std::optional<std::int64_t> readSilver(std::string_view text) {
  // Whole numbers must not pass through a double, which holds each of them exactly only up to
  // 2^53: 9007199254740993 would come back as 9007199254740992.
  if (const auto whole = toInt64(text)) return whole;
  const auto real = toReal(text);
  // From 2^63 on, a value does not fit into 64 bits and the cast below would be undefined. The
  // cast cuts toward zero, so "-2.7" gives -2.
  if (!real || std::abs(*real) >= 0x1p63) return std::nullopt;
  return static_cast<std::int64_t>(*real);
}

}  // namespace

void PlayerStores::apply(const OPUserRewardRet& reward) const {
  for (const auto& record : reward.discipleinfo()) gotDisciple(record);
  for (const auto& record : reward.soulinfo()) gotSoul(record);
  for (const auto& record : reward.toolinfo()) gotTool(record);
  for (const auto& record : reward.equipinfo()) gotEquipment(record);
  for (const auto& record : reward.treasureinfo()) gotTreasureInfo(record);
  for (const auto& record : reward.dragonsoul()) gotDragonSoulInfo(record);
  for (const auto& record : reward.fragmentitem()) gotFragmentBook(record);
  applyTotals(reward);
}

// Presence is tested field by field because an absent protobuf field reads as its default. Without
// the tests, a message that carries only gold would overwrite the level, the power and the other
// totals.
void PlayerStores::applyTotals(const OPUserRewardRet& reward) const {
  UserBasicInfo& totals = player();
  if (reward.has_goldcoins()) totals.goldcoins = reward.goldcoins();
  // Silver arrives as text and has no presence test of its own: where readSilver finds no number,
  // the player's silver is left alone.
  if (const auto silver = readSilver(reward.silvercoins())) host().scriptMath.modifySilverCoins(*silver);
  if (reward.has_power()) totals.power = reward.power();
  if (reward.has_vitality()) totals.vitality = reward.vitality();
  if (reward.has_herosoul()) totals.heroSoul = reward.herosoul();
  if (reward.has_souljade()) totals.SoulJade = reward.souljade();
  if (reward.has_exp()) totals.exp = reward.exp();
  if (reward.has_level()) totals.level = reward.level();
  if (reward.has_viplevel()) totals.viplevel = reward.viplevel();
  if (reward.has_leaguepoint()) totals.personalAllianceContribution = reward.leaguepoint();
  if (reward.has_dragonsoulfragment()) {
    log("get dragonSoul total is {}", reward.dragonsoulfragment());
    totals.dragonSoulFragment = reward.dragonsoulfragment();
  }
}

// The fields are copied without presence tests, so the record has to be complete: one that the
// server leaves out is stored as its default. preLevel and rp are not taken from the record and go
// back to 0 on every call, for a disciple already in the store too.
void PlayerStores::gotDisciple(const OPUserDiscipleInfoRet::DiscipleInfo& record) const {
  UserDiscipleInfo& disciple = serverData().getAndCreatDiscipleInfo(record.id());
  disciple.itemid = record.itemid();
  disciple.level = record.level();
  disciple.preLevel = 0;
  disciple.exp = record.exp();
  disciple.health = record.health();
  disciple.attack = record.attack();
  disciple.theurgyDefence = record.theurgydefence();
  disciple.physicsDefence = record.physicsdefence();
  disciple.upgradelevel = record.upgradelevel();
  disciple.potentiality = record.potentiality();
  disciple.skill1 = record.skill1();
  disciple.skill2 = record.skill2();
  disciple.battleid = record.battleid();
  disciple.stage = record.stage();
  disciple.physique = record.physique();
  disciple.stength = record.strength();
  disciple.armor = record.armor();
  disciple.isMain = record.ismain();
  disciple.healthPercentage = record.healthpercentage();
  disciple.attackPercentage = record.attackpercentage();
  disciple.physicsDefencePercentage = record.physicsdefencepercentage();
  disciple.theurgyDefencePercentage = record.theurgydefencepercentage();
  disciple.rp = 0;
}

void PlayerStores::gotSoul(const OPUserSoulInfoRet::SoulInfo& record) const {
  UserSoulInfo& soul = serverData().getAndCreatSoulInfo(record.id());
  soul.itemid = record.itemid();
  soul.count = record.count();
}

void PlayerStores::addSoul(const OPUserSoulInfoRet::SoulInfo& record) const {
  UserSoulInfo& soul = serverData().getAndCreatSoulInfo(record.id());
  soul.itemid = record.itemid();
  // Added in 64 bits before saturated narrows the sum: 2147483000 + 1000 is 2147484000, more than
  // a 32-bit int can hold.
  soul.count = saturated(std::int64_t{soul.count} + record.count());
}

void PlayerStores::gotTool(const OPUserToolInfoRet::ToolInfo& record) const {
  UserToolInfo& tool = serverData().getAndCreatToolInfo(record.id());
  tool.itemid = record.itemid();
  tool.count = record.count();
  // Comes after the assignments because it is given the tool itself, and a newly created one has
  // its item id only from then on.
  serverData().creatUserToolKeyMapByToolItem(tool);
}

// Finds the tool by item id, where gotTool goes by record id. The count replaces the old one.
void PlayerStores::updateToolCount(int itemId, int count) const {
  if (UserToolInfo* tool = serverData().getUserToolInfoByItemId(itemId)) tool->count = count;
}

void PlayerStores::gotEquipment(const OPUserEquipInfoRet::EquipInfo& record) const {
  UserEquipInfo& equip = serverData().getAndCreatUserEquipInfo(record.id());
  equip.itemid = record.itemid();
  equip.level = record.level();
  equip.refinexp = record.refinexp();
  equip.refinelevel = record.refinelevel();
  equip.buffvalue = record.buffvalue();
  copyProperties(record.pinfo(), equip, &UserEquipInfo::setPropertyInfoByKey);
  copyProperties(record.baptizeinfo(), equip, &UserEquipInfo::setBaptizePropertyInfoByKey);
  copyProperties(record.tempbaptizeinfo(), equip, &UserEquipInfo::setTmpBaptizePropertyInfoByKey);
  // Positions start at 1 and follow the order of the message: stones {501, 0, 503} go to positions
  // 1, 2 and 3, so a 0 still takes up its place.
  for (int position = 0; const int stone : record.stoneinfo()) equip.setStoneInfoByPosition(++position, stone);
}

void PlayerStores::gotTreasureInfo(const OPUserTreasureInfoRet::TreasureInfo& record) const {
  UserTreasureInfo& treasure = serverData().getAndCreateUserTreasureInfo(record.id());
  treasure.itemId = record.itemid();
  treasure.level = record.level();
  treasure.exp = record.exp();
  treasure.refineLevel = record.refinelevel();
  copyProperties(record.currentinfo(), treasure, &UserTreasureInfo::insertCurrentAttr);
  copyProperties(record.refineinfo(), treasure, &UserTreasureInfo::insertRefineAttr);
}

void PlayerStores::gotDragonSoulInfo(const DragonSoul& record) const {
  UserDragonInfo& soul = serverData().getAndCreateUserDragonInfo(record.id());
  soul.itemId = record.itemid();
  soul.level = record.level();
  soul.exp = record.exp();
  soul.bagType = record.bagtype();
  for (const auto& property : record.pinfo()) soul.insertAttr(property.type(), property.num());
}

void PlayerStores::gotFragmentBook(const FragmentItem& record) const {
  // There are three cases. With merge data, the record is synced into it. With neither merge nor
  // book data, the player's fragment data is requested and the record itself is not stored. With
  // book data alone, nothing happens.
  if (serverData().getFragmentMergeInfoMapTotalNum() != 0) {
    serverData().syncFragmentBookItemByFragmentId(record.id(), record.fragmentid(), record.totalcount(),
                                                  record.increasecount());
  } else if (serverData().getFragmentBookInfoMapTotalNum() == 0) {
    send(OPCODE_ACTIVITY_GET_USER_FRAGMENTINFO_C, versioned<OPGetUserFragmentInfo>(1));
  }
}

}  // namespace qel
