// The tables that the host itself reads.
#include "qel/standin/services/host_tables.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "qel/framework/common/lookup.h"

namespace qel::standin {
namespace {

/// A table's records in its order. Of two with one key, the first counts.
template <class Key, class Record>
class Records {
 public:
  // Goes through the rows once and lets `read` turn each into a key and a record. Nothing is added
  // afterwards, so pointers from `at` and `find` hold as long as this object stays in place.
  template <class Read>
  Records(const Sample& sample, std::string_view file, Read read) {
    sample.forEachRow(file, [&](TableRow row) {
      std::pair<Key, Record> entry = read(row);
      // Searches the records kept so far, so keys 7, 8, 7 leave two records and the third row is
      // dropped. Sizes and indexes therefore count kept records, not rows.
      if (!find(entry.first)) entries_.push_back(std::move(entry));
    });
  }

  int size() const { return static_cast<int>(entries_.size()); }
  const Record* at(int index) const {
    const auto* entry = elementAt(entries_, index);
    return entry ? &entry->second : nullptr;
  }
  // A linear search by key, null when no record has it.
  const Record* find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &std::pair<Key, Record>::first);
    return found == entries_.end() ? nullptr : &found->second;
  }

 private:
  // A vector rather than a map, because `at` counts in the table's order and a map would sort by
  // key.
  std::vector<std::pair<Key, Record>> entries_;
};

// The ID serves as the key only; the record does not carry it. The braces fill the record by
// position, so the cells must stay in the order the record expects.
auto readDisciple(TableRow row) {
  return std::pair(row.number("itemID"),
                   DiscipleItem{row.text("name"), row.number("quality"), row.text("iconPic"), row.text("bodyPic")});
}

// Here the ID is read twice, as the key and as the record's first value, so that a tool found by
// index still tells its ID.
auto readTool(TableRow row) {
  return std::pair(row.number("itemID"),
                   ToolItem{row.number("itemID"), row.text("name"), row.text("describe"), row.text("iconPic"),
                            row.number("price"), row.number("originPrice"), row.number("displayPackage"),
                            row.number("pageID"), row.number("buyCountLimit"), row.text("includeStr")});
}

auto readMarketTab(TableRow row) {
  return std::pair(row.number("itemID"),
                   MarketItem{row.number("itemID"), row.text("name"), row.text("iconPic"), row.text("qelFile")});
}

// The key comes from the "index" column, and it is what `getAdventureItemByID` looks for.
auto readAdventure(TableRow row) {
  return std::pair(row.number("index"),
                   AdventureDefinition{row.number("adventureType"), row.number("beginTime"), row.number("endTime")});
}

// Level and type form the key together, so level 3 of type 1 and level 3 of type 2 are two
// records.
auto readLeagueLevel(TableRow row) {
  return std::pair(std::pair(row.number("level"), row.number("type")),
                   LeagueLevelParam{row.number("upgradeNeed"), row.number("memberCount")});
}

auto readTeamBuff(TableRow row) { return std::pair(row.number("id"), TeamBuffItem{row.number("unlockLevel")}); }
auto readStage(TableRow row) { return std::pair(row.number("id"), StageData{row.number("nType")}); }
// The only key that is a text.
auto readPlatformRole(TableRow row) { return std::pair(row.text("channel"), PlatformRole{row.number("shareSwitch")}); }

struct Tools final : ToolTableManager {
  explicit Tools(const Sample& sample) : records(sample, "Tools.txt", readTool) {}

  int getTotalNum() const override { return records.size(); }
  const ToolItem* getToolItemByIdx(int index) const override { return records.at(index); }
  const ToolItem* getToolItemByID(int id) const override { return records.find(id); }

  Records<int, ToolItem> records;
};

}  // namespace

/// The tools stand apart, since they and the market both have a `getTotalNum`.
struct HostTables::Managers final : DiscipleTableManager,
                                    MarketTableManager,
                                    AdventureTableManager,
                                    LeagueLevelParamManager,
                                    TeamBuffTableManager,
                                    CStageConfigManager,
                                    PlatformRoleTableManager {
  // The members are built in the order of their declaration below, which this list follows. Each
  // reads its own table and needs none of the others.
  explicit Managers(const Sample& sample)
      : tools(std::make_unique<Tools>(sample)),
        disciples(sample, "Disciples.txt", readDisciple),
        market(sample, "Market.txt", readMarketTab),
        adventures(sample, "AdventureConfig.txt", readAdventure),
        leagueLevels(sample, "LeagueLevels.txt", readLeagueLevel),
        teamBuffs(sample, "TeamBuffs.txt", readTeamBuff),
        stages(sample, "Stages.txt", readStage),
        platformRoles(sample, "PlatformRoles.txt", readPlatformRole) {}

  const DiscipleItem* getDiscipleItemByID(int id) const override { return disciples.find(id); }
  // Counts the market tabs alone; the tools are counted by their own object.
  int getTotalNum() const override { return market.size(); }
  const MarketItem* getMarketItemByIdx(int index) const override { return market.at(index); }
  const MarketItem* getMarketItemByID(int id) const override { return market.find(id); }
  const AdventureDefinition* getAdventureItemByID(int id) const override { return adventures.find(id); }
  const LeagueLevelParam* getParamByLevelAndType(int level, int type) const override {
    // The order must match the key made in `readLeagueLevel`. Swapped, level 3 and type 1 would
    // look for level 1 and type 3.
    return leagueLevels.find({level, type});
  }
  const TeamBuffItem* getTeamBuffItemByID(int id) const override { return teamBuffs.find(id); }
  const StageData* GetStageData(int id) const override { return stages.find(id); }
  const PlatformRole* getPlatformRoleByName(std::string_view channel) const override {
    // The records are keyed by `std::string`, so the view is copied for the search.
    return platformRoles.find(std::string(channel));
  }

  std::unique_ptr<const ToolTableManager> tools;
  Records<int, DiscipleItem> disciples;
  Records<int, MarketItem> market;
  Records<int, AdventureDefinition> adventures;
  Records<std::pair<int, int>, LeagueLevelParam> leagueLevels;
  Records<int, TeamBuffItem> teamBuffs;
  Records<int, StageData> stages;
  Records<std::string, PlatformRole> platformRoles;
};

HostTables::HostTables(const Sample& sample) : managers_(std::make_unique<Managers>(sample)) {}
// Defined here, where `Managers` is complete: the unique pointer has to destroy it, and the header
// only declares it.
HostTables::~HostTables() = default;

GameTables HostTables::all() const {
  const Managers& rest = *managers_;
  // One object fills seven of the eight places, each time as the base class that the place asks
  // for, and the tools fill the second. The managers stay owned by this object.
  return {rest, *rest.tools, rest, rest, rest, rest, rest, rest};
}

}  // namespace qel::standin
