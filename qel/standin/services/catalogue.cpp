// The item catalogue.
#include "qel/standin/services/catalogue.h"

#include <fmt/core.h>

#include "qel/framework/common/text.h"

namespace qel::standin {
namespace {

using enum ResMainType;

// Loads the sample's tables into two maps on construction and answers lookups from them. Items are
// stored under their main kind and id, so getResMainType reduces a full type number both when
// Items.txt is loaded and when an item is asked for. A bag is text that is split anew on each
// call, and a well-formed entry ends in the same item lookup.
std::string typeName(ResMainType kind) {
  switch (kind) {
    case USER_PROPERTY_TYPE:
      return "资源";
    case DISCIPLE_TYPE:
      return "弟子";
    case SOUL_TYPE:
      return "魂魄";
    case DISCIPLE_BOOK:
      return "弟子残卷";
    case SKILL_TYPE:
      return "武功";
    case SKILL_BOOK:
      return "武功残卷";
    case EQUIP_TYPE:
      return "装备";
    case TOOLS_TYPE:
      return "道具";
    case DRAGON_SOUL_TYPE:
      return "龙魂";
    case TREASURE_TYPE:
      return "宝物";
  }
  // Reached for numbers that getResMainType casts to a kind without a case above.
  return {};
}

std::vector<std::string_view> entriesOf(std::string_view bag) {
  if (bag.empty() || bag == "none") return {};
  return Split(bag, ",");
}

}  // namespace

Catalogue::Catalogue(const Sample& sample) {
  const auto add = [&](ResMainType kind, TableRow row, std::string_view suffix = {}) {
    // The first row for a key wins, so the order of the tables below matters. Type, id and count
    // are left for the lookup to fill in.
    items_.try_emplace({kind, row.number("itemID")}, ResInfo{.quality = row.number("quality"),
                                                             .name = row.text("name").append(suffix),
                                                             .icon = row.text("iconPic"),
                                                             .typeName = typeName(kind),
                                                             .describe = row.text("describe")});
  };
  sample.forEachRow("Items.txt", [&](TableRow row) { add(getResMainType(row.number("type")), row); });
  sample.forEachRow("Tools.txt", [&](TableRow row) { add(TOOLS_TYPE, row); });
  sample.forEachRow("Disciples.txt", [&](TableRow row) {
    // One row makes three items that share an id and differ in kind.
    add(DISCIPLE_TYPE, row);
    add(SOUL_TYPE, row, "魂魄");
    add(DISCIPLE_BOOK, row, "残卷");
  });
  sample.forEachRow("Attributes.txt", [&](TableRow row) {
    attributes_.try_emplace(row.number("type"), Attribute{row.text("name"), row.text("unit")});
  });
}

std::optional<ResInfo> Catalogue::getResInfoByTypeAndId(int type, int itemId, std::int64_t count, int) const {
  const auto found = items_.find({getResMainType(type), itemId});
  if (found == items_.end()) return std::nullopt;
  // A copy, so that the type and count of one request do not stay in the catalogue.
  ResInfo info = found->second;
  info.type = type;
  info.itemId = itemId;
  info.count = count;
  return info;
}

ResMainType Catalogue::getResMainType(int type) const {
  if (type < 10'000) return static_cast<ResMainType>(type);
  const int thousands = type / 1000;
  if (thousands == 30 || thousands == 40) return static_cast<ResMainType>(thousands + 1);
  const bool hasSubKinds = thousands > 30 && thousands < 50;
  // 31005 gives 31 and 30500 gives 31 by the line above, while 52000 is rounded down to 50.
  return static_cast<ResMainType>(hasSubKinds ? thousands : thousands / 10 * 10);
}

int Catalogue::getResInfoListByResBagStrCount(std::string_view bag) const {
  // Malformed entries count too, so an index below this count can still give nothing.
  return static_cast<int>(entriesOf(bag).size());
}

std::optional<ResInfo> Catalogue::getResInfoListByResBagStrByIndex(std::string_view bag, int index) const {
  const auto entries = entriesOf(bag);
  if (index < 0 || index >= std::ssize(entries)) return std::nullopt;
  // An entry without a colon is split at underscores: "3:15:2" and "3_15_2" both mean type 3, item
  // 15, count 2.
  const auto fields = Split(entries[index], entries[index].find(':') == std::string_view::npos ? "_" : ":");
  if (fields.size() != 3) return std::nullopt;
  const auto type = toInt(fields[0]);
  const auto itemId = toInt(fields[1]);
  const auto count = toInt64(fields[2]);
  return type && itemId && count ? getResInfoByTypeAndId(*type, *itemId, *count) : std::nullopt;
}

std::string Catalogue::attrToString(int type) const {
  const auto found = attributes_.find(type);
  return found == attributes_.end() ? fmt::format("属性{}:", type) : found->second.name + ":";
}

std::string Catalogue::attrToString(int type, double value) const {
  return attrToString(type) + attrValToString(type, value);
}

std::string Catalogue::attrValToString(int type, double value) const {
  const auto found = attributes_.find(type);
  // At most ten significant digits and no trailing zeros: 2.50 prints as 2.5 and 3.0 as 3.
  return fmt::format("{:.10g}{}", value, found == attributes_.end() ? "" : found->second.unit);
}

std::string Catalogue::getFrameNormalSpirte(int quality) const { return fmt::format("frame/quality{}.png", quality); }

std::string Catalogue::getFrameSelectedSpirte(int quality) const {
  return fmt::format("frame/quality{}_selected.png", quality);
}

std::string Catalogue::getQualityImageFile(int quality) const { return fmt::format("badge/quality{}.png", quality); }

void Catalogue::setTabLabelAdapte(std::span<MenuItem* const> tabs, int selected) {
  int number = 0;
  for (MenuItem* tab : tabs) {
    // Tabs count from 1 and a null one uses up its number, so a selected 0 leaves none selected.
    ++number;
    if (tab) number == selected ? tab->selected() : tab->unselected();
  }
}

}  // namespace qel::standin
