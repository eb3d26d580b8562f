// The tables that are read when they are first asked for.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/popups/help_text.h"
#include "qel/host/host.h"

namespace qel {

/// A cell's "type:id:count". What is missing or no number is empty, and further fields are dropped.
struct ConfigItem {
  std::optional<int> type;
  std::optional<int> id;
  std::optional<int> count;

  bool operator==(const ConfigItem&) const = default;
};

struct WishEntry {
  int from = 0;           ///< The disciple given,
  std::optional<int> to;  ///< and that of the first option.
  std::array<ConfigItem, 4> options;
  std::optional<int> isOpen;
};

struct Exchange {
  ConfigItem from;
  std::vector<ConfigItem> add;
  std::vector<ConfigItem> to;
  std::optional<int> rewardType;
};

/// Module state. Each getter reads its table once and then always gives the same object.
class ConfigManager {
 public:
  using Record = std::map<std::string, std::string>;  ///< Cells by field name.
  using Records = std::map<int, Record>;

  explicit ConfigManager(const Host& host) : host_(host) {}

  /// Keeps nothing. A record's key is the number in the key column, or failing that its row's.
  Records loadCfg(std::string_view file, const std::map<std::string, int>& columns,
                  std::optional<int> keyColumn = std::nullopt) const;

  const std::map<int, WishEntry>& getWishingTreeCfg();
  const Records& getFullDiscipleList();
  const Records& getWishTimesCfg();
  const HelpRows& getWishingTreeHelpInfo();
  const std::map<int, Exchange>& getExchanges();
  const Records& getCallOfTavorHelpInfo();

 private:
  std::string wishLines(const std::string& pattern);

  const Host& host_;
  struct {
    std::optional<std::map<int, WishEntry>> WishingTree;
    std::optional<Records> discipleList;
    std::optional<Records> wishingTreeTimes;
    std::optional<HelpRows> wishingTreeHelp;
    std::optional<std::map<int, Exchange>> exchanges;
    std::optional<Records> callOfTavorHelp;
  } configs_;
};

}  // namespace qel
