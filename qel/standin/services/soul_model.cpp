// The dragon souls.
#include "qel/standin/services/soul_model.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "qel/framework/common/lookup.h"
#include "qel/framework/common/text.h"
#include "qel/protocol/DragonSoulOperation_pb.pb.h"
#include "qel/protocol/codec.h"

namespace qel::standin {
namespace {

constexpr int kDiscipleType = 31000;
constexpr std::size_t kLatestSouls = 20;

// {3, 7, 12} becomes "3_7_12", and an empty list becomes an empty string.
template <class Value>
std::string joined(const std::vector<Value>& values) {
  return fmt::format("{}", fmt::join(values, "_"));
}

// The keys come out in ascending order, as the map holds them;
// `getLatestDragonSoulLimitedByTwenty` relies on this.
template <class Value, class Test>
std::vector<int> keysWhere(const std::map<int, Value>& values, Test test) {
  std::vector<int> keys;
  for (const auto& [key, value] : values) {
    if (test(value)) keys.push_back(key);
  }
  return keys;
}

/// "2:40" as its two numbers.
std::optional<std::pair<int, int>> readAttribute(std::string_view entry) {
  const auto fields = Split(entry, ":");
  const auto type = toInt(fields.front());
  const auto value = toInt(fields.back());
  // Exactly two numeric fields are required: "2", "2:40:1" and "a:40" all give nothing.
  return fields.size() == 2 && type && value ? std::optional(std::pair(*type, *value)) : std::nullopt;
}

SoulKind readKind(TableRow row) {
  SoulKind kind{.item = {row.text("name"), row.number("quality"), row.text("dynamicPic")},
                .qualityLevel = row.number("qualityLevel"),
                .maxLevel = row.number("maxLevel"),
                .order = row.number("order"),
                .exchangePrice = row.number("exchangePrice"),
                .offerExp = row.number("offerExp"),
                .levelExp = row.number("levelExp"),
                .attributes = row.text("attributes")};
  for (const auto entry : Split(row.cell("growth"), "_")) {
    // Entries that do not read as two numbers are left out, and a type without growth later counts
    // as 0.
    if (const auto growth = readAttribute(entry)) kind.growth.insert(*growth);
  }
  return kind;
}

// A snapshot of one soul. It holds copies of the record and the kind, so it stays usable after the
// soul is removed but does not follow later changes.
struct SoulView final : DragonSoulData {
  int id() const override { return record.id; }
  int itemId() const override { return record.itemId; }
  std::string name() const override { return kind.item.name; }
  int quality() const override { return kind.item.quality; }
  int qualityLevel() const override { return kind.qualityLevel; }
  int level() const override { return record.level; }
  int maxLevel() const override { return kind.maxLevel; }
  std::string dynamicPic() const override { return kind.item.dynamicPic; }

  /// The server's values if it has sent any, else the table's, grown to the level.
  std::string getAttribute() const override {
    std::vector<std::string> entries;
    for (const auto& [type, value] : record.attrs) entries.push_back(fmt::format("{}:{}", type, value));
    // Values from the server are used as they are; no growth is added to them.
    if (!entries.empty()) return joined(entries);
    for (const auto entry : Split(kind.attributes, "_")) {
      const auto base = readAttribute(entry);
      // Level 1 gives the base itself. With "2:40", a growth of 5 and level 3 the result is 40 + 5
      // * 2, so "2:50". An entry that cannot be read is passed on unchanged.
      entries.push_back(
          base ? fmt::format("{}:{:.0f}", base->first, base->second + getGrouthByKey(base->first) * (level() - 1.0))
               : std::string(entry));
    }
    return joined(entries);
  }
  double getGrouthByKey(int type) const override {
    const int* growth = valueAt(kind.growth, type);
    return growth ? *growth : 0;
  }

  int exp() const override { return record.exp; }
  float expPercentage() const override {
    // A share set by the host wins over the reckoning. Otherwise, with `levelExp` 100 at level 3
    // the need is 300, and 150 exp give 0.5. At the top level the need is 0, which counts as full
    // and avoids a division by zero.
    if (share) return *share;
    const int need = nextLevelExp(level());
    return need > 0 ? static_cast<float>(exp()) / static_cast<float>(need) : 1;
  }
  int nextLevelExp(int from) const override { return from >= 1 && from < maxLevel() ? kind.levelExp * from : 0; }
  double offerExp() const override { return kind.offerExp; }

  int getEquipedDiscipleId() const override { return discipleId; }
  std::string getEquipedDiscipleName() const override { return discipleName; }
  int getExchangePrice() const override { return kind.exchangePrice; }
  int getWhetherEquiped() const override { return discipleId != 0 ? 1 : 0; }
  int getOrder() const override { return kind.order; }
  int devourOrder() const override { return quality(); }

  UserDragonInfo record;
  SoulKind kind{.item = {.dynamicPic = "none"}};
  // 0 means that nobody wears it, which is what `getWhetherEquiped` tests.
  int discipleId = 0;
  std::string discipleName;
  std::optional<float> share;
};

/// What the message leaves out stays as it is.
void take(const DragonSoul& sent, PlayerStore& store) {
  // Creates the record if the id is new. The `has_` tests matter because an absent field reads as
  // its default and would overwrite the stored value.
  auto& soul = store.getAndCreateUserDragonInfo(sent.id());
  if (sent.has_itemid()) soul.itemId = sent.itemid();
  if (sent.has_level()) soul.level = sent.level();
  if (sent.has_exp()) soul.exp = sent.exp();
  if (sent.has_bagtype()) soul.bagType = sent.bagtype();
  for (const auto& property : sent.pinfo()) soul.insertAttr(property.type(), property.num());
}

}  // namespace

SoulModel::SoulModel(const Sample& sample, PlayerStore& store, const ResManager& resources)
    : store_(store), resources_(resources) {
  // `try_emplace` keeps the first row when an item id occurs twice.
  sample.forEachRow("DragonSouls.txt", [&](TableRow row) { kinds_.try_emplace(row.number("itemID"), readKind(row)); });
  sample.forEachRow("DragonSoulHelp.txt", [&](TableRow row) {
    help_.push_back({row.text("title"), row.text("explain")});
  });
}

bool SoulModel::apply(int opcode, std::string_view bytes) {
  // The bytes are parsed only under the matching opcode, into a local message, so a failed parse
  // touches nothing and ends in the false below. `Services` then offers the packet to the player's
  // store.
  if (OPUserDragonSoulInfoRet all; opcode == 50102 && protocol::parse(bytes, all)) {
    for (const auto& soul : all.dragonsoul()) take(soul, store_);
  } else if (OPDragonSoulStrengthRet upgrade; opcode == 50106 && protocol::parse(bytes, upgrade)) {
    if (upgrade.has_dragonsoul()) take(upgrade.dragonsoul(), store_);
  } else if (OPDragonSoulChangeRet change; opcode == 50110 && protocol::parse(bytes, change)) {
    for (const auto& slot : change.battle()) {
      // The slot is emptied before its new souls are entered, or those taken off would still count
      // as worn. If slot 2 had 7 and 8 and the message lists 8 and 9, 7 is dropped. Slots the
      // message does not name are untouched.
      std::erase_if(wearers, [&](const auto& wearer) { return wearer.second == slot.position(); });
      for (const auto& worn : slot.dragonsouls()) wearers[worn.dragonsoulid()] = slot.position();
    }
  } else {
    return false;
  }
  return true;
}

std::unique_ptr<const DragonSoulData> SoulModel::createDragonSoulData(int id, bool isItem, bool) const {
  auto view = std::make_unique<SoulView>();
  // For an item there is no record of the player's, so one is made up at level 1 with the item's
  // id.
  const UserDragonInfo item{.id = id, .itemId = id, .level = 1};
  const UserDragonInfo* record = isItem ? &item : getUserDragonSoulInfoByID(id);
  const SoulKind* kind = record ? valueAt(kinds_, record->itemId) : nullptr;
  // An unknown soul or kind gives an empty view with the picture "none", so the caller gets an
  // object in every case.
  if (!kind) return view;
  view->record = *record;
  view->kind = *kind;
  // `shares` and `wearers` are keyed by soul id. An item id could equal one by chance, so items
  // skip both lookups.
  if (const float* share = isItem ? nullptr : valueAt(shares, id)) view->share = *share;
  const int* battleIndex = isItem ? nullptr : valueAt(wearers, id);
  if (const UserBattleInfo* slot = battleIndex ? store_.getUserBattleInfo(*battleIndex) : nullptr) {
    view->discipleId = slot->discipleId;
    // The slot holds the disciple's record id; the name is found through the item id in that
    // record. Without a record or resource the name stays empty.
    if (const auto* disciple = valueAt(store_.disciples, slot->discipleId)) {
      view->discipleName =
          resources_.getResInfoByTypeAndId(kDiscipleType, disciple->itemid, 1).value_or(ResInfo{}).name;
    }
  }
  return view;
}

const UserDragonInfo* SoulModel::getUserDragonSoulInfoByID(int id) const { return valueAt(store_.dragonSouls, id); }

void SoulModel::removeDragonSoulInfoById(int id) {
  store_.dragonSouls.erase(id);
  // Otherwise a later soul with the same id would appear to be worn already.
  wearers.erase(id);
}

std::string SoulModel::getUserDragonSoulIds() const {
  return joined(keysWhere(store_.dragonSouls, [](const auto&) { return true; }));
}

std::string SoulModel::getLatestDragonSoulLimitedByTwenty() const {
  auto ids = keysWhere(store_.dragonSouls, [](const auto& soul) { return soul.bagType == 0; });
  // The highest ids are taken as the latest: of souls 1 to 25 in bag type 0, the result runs from
  // 25 down to 6. The `min` below keeps a shorter list from being padded with zeros.
  std::ranges::reverse(ids);
  ids.resize(std::min(ids.size(), kLatestSouls));
  return joined(ids);
}

// Takes a line-up index, not a disciple's id. Souls worn in other slots are included along with
// those nobody wears.
std::string SoulModel::getUserDragonSoulIdsNotEquipedOnThisDisciple(int battleIndex) const {
  return joined(keysWhere(store_.dragonSouls, [&](const auto& soul) {
    const int* wearer = valueAt(wearers, soul.id);
    return !wearer || *wearer != battleIndex;
  }));
}

// The pointer leads into `kinds_`, which is filled only in the constructor, so it holds as long as
// the model does.
const DragonSoulItem* SoulModel::getDragonSoulItemById(int itemId) const {
  const SoulKind* kind = valueAt(kinds_, itemId);
  return kind ? &kind->item : nullptr;
}

std::string SoulModel::getCanExchageItemIds() const {
  return joined(keysWhere(kinds_, [](const SoulKind& kind) { return kind.exchangePrice > 0; }));
}

}  // namespace qel::standin
