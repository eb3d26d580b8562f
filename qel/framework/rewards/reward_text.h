// Lists of rewards, as tables and messages give them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qel/framework/export.h"

namespace qel {

struct RewardRecord {
  int type = 0;
  int itemId = 0;
  std::int64_t count = 0;

  bool operator==(const RewardRecord&) const = default;
};

/// A malformed entry leaves its place empty, so that later entries keep their numbers.
using RewardRecords = std::vector<std::optional<RewardRecord>>;

/// Reads a reward string, "11001_1002_50,61001_5_1", up to its last good entry.
QEL_FRAMEWORK_EXPORT RewardRecords getResTable(std::string_view rewardText);

/// Reads the content of a gift pack, "11001:1001:20,61001:5:1". Nothing for "none" or a blank: no gift pack.
QEL_FRAMEWORK_EXPORT std::optional<RewardRecords> getGiftContent(std::string_view includeStr);

/// From a message's entry, which has an `itemType`, an `itemId` and a `count`.
template <class Entry>
RewardRecord toRewardRecord(const Entry& entry) {
  return {entry.itemtype(), entry.itemid(), entry.count()};
}

template <class Entries>
RewardRecords toRewardRecords(const Entries& entries) {
  RewardRecords records;
  for (const auto& entry : entries) records.push_back(toRewardRecord(entry));
  return records;
}

}  // namespace qel
