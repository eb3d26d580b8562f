/*
 * Turns the host's tables into records on first request and hands out references to the kept
 * result. Each getter gives `cached` its own slot in `configs_` and a loader. The loaders use
 * readKeyed with a row reader for typed entries, loadCfg for cells by field name, or a loop of
 * their own for the wish help. That help also draws on the wish table, so its first call can read
 * both.
 */
#include "qel/framework/config/config_manager.h"

#include <fmt/format.h>

#include "qel/framework/common/config_table.h"

namespace qel {
namespace {

// Column 0 of the help table. Only REFER changes how a row is read; any other number keeps its
// text as it stands.
enum class WishHelpKind { COMMON = 1, TAROT = 2, REFER = 3 };

template <class Config, class Load>
const Config& cached(std::optional<Config>& config, Load load) {
  // A loader that throws leaves the slot empty, so the next call tries again.
  if (!config) config = load();
  return *config;
}

/// By the number in column 0. A row without one is left out, and the last row of a number wins.
template <class Record>
std::map<int, Record> readKeyed(const Host& host, std::string_view file, Record (*read)(const TableRow&)) {
  std::map<int, Record> records;
  for (const TableRow& row : readTable(host, file)) {
    if (const auto key = row.number(0)) records[*key] = read(row);
  }
  return records;
}

ConfigItem readItem(std::string_view text) {
  auto fields = Split(text, ":");
  // Pads a short cell, so that the three reads below stay in range: "3:1001" gives type 3, id 1001
  // and no count.
  fields.resize(3);
  return {toInt(fields[0]), toInt(fields[1]), toInt(fields[2])};
}

std::vector<ConfigItem> readItems(std::string_view text) {
  std::vector<ConfigItem> items;
  // An empty cell, or the end of one after a last ";", still gives an item, with all three parts
  // empty.
  for (const auto item : Split(text, ";")) items.push_back(readItem(item));
  return items;
}

WishEntry readWish(const TableRow& row) {
  WishEntry wish{.from = row.number(0).value_or(0), .isOpen = row.number(5)};
  // The column is raised before each read, so the options come from columns 1 to 4.
  for (int column = 0; ConfigItem & option : wish.options) option = readItem(row.text(++column));
  wish.to = wish.options.front().id;
  return wish;
}

Exchange readExchange(const TableRow& row) {
  return {readItem(row.text(1)), readItems(row.text(2)), readItems(row.text(3)), row.number(4)};
}

}  // namespace

ConfigManager::Records ConfigManager::loadCfg(std::string_view file, const std::map<std::string, int>& columns,
                                              std::optional<int> keyColumn) const {
  Records records;
  for (const TableRow& row : readTable(host_, file)) {
    // Rows with the same key share one record, in which the later row overwrites the fields.
    Record& record = records[keyColumn ? row.number(*keyColumn).value_or(row.row) : row.row];
    for (const auto& [field, column] : columns) record[field] = row.text(column);
  }
  return records;
}

const std::map<int, WishEntry>& ConfigManager::getWishingTreeCfg() {
  return cached(configs_.WishingTree, [this] { return readKeyed(host_, "WishingTreeList.txt", readWish); });
}

const ConfigManager::Records& ConfigManager::getFullDiscipleList() {
  return cached(configs_.discipleList, [this] { return loadCfg("Disciples.txt", {{"id", 0}}, 0); });
}

const ConfigManager::Records& ConfigManager::getWishTimesCfg() {
  return cached(configs_.wishingTreeTimes, [this] {
    // Without a key column the records are keyed by row, so a level has to be looked for in the
    // field "vipLevel".
    return loadCfg("WishingTreeVipData.txt", {{"vipLevel", 0}, {"freeTimes", 1}, {"totalTimes", 2}});
  });
}

const HelpRows& ConfigManager::getWishingTreeHelpInfo() {
  return cached(configs_.wishingTreeHelp, [this] {
    HelpRows help;
    for (const TableRow& row : readTable(host_, "WishingTreeHelp.txt")) {
      const auto kind = row.number(0);
      if (!kind) continue;
      // In a REFER row, column 2 is a pattern, which wishLines repeats for the open wishes.
      help.push_back({row.text(1), WishHelpKind{*kind} == WishHelpKind::REFER ? wishLines(row.text(2)) : row.text(2)});
    }
    return help;
  });
}

/// One line for each open wish whose two disciples are known.
std::string ConfigManager::wishLines(const std::string& pattern) {
  const DiscipleTableManager& disciples = host_.tables.disciples;
  std::vector<std::string> lines;
  for (const auto& [key, wish] : getWishingTreeCfg()) {
    // A wish without a number in its open column counts as closed.
    if (wish.isOpen.value_or(0) == 0 || !wish.to) continue;
    const DiscipleItem* from = disciples.getDiscipleItemByID(wish.from);
    const DiscipleItem* to = disciples.getDiscipleItemByID(*wish.to);
    // "#v1#" in the pattern stands for the disciple given and "#v2#" for the one received.
    if (from && to) lines.push_back(fill(pattern, {from->name, to->name}));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

const std::map<int, Exchange>& ConfigManager::getExchanges() {
  return cached(configs_.exchanges, [this] { return readKeyed(host_, "Exchanges.txt", readExchange); });
}

const ConfigManager::Records& ConfigManager::getCallOfTavorHelpInfo() {
  return cached(configs_.callOfTavorHelp, [this] {
    return loadCfg("CallOfTavorHelp.txt", {{"title", 0}, {"content", 1}});
  });
}

}  // namespace qel
