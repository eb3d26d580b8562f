/*
 * Turns the two text forms of a reward list into records through one parser, told apart only by
 * the mark between an entry's three numbers. Entries that do not parse keep their place as empty
 * ones, except at the end of the list.
 */
#include "qel/framework/rewards/reward_text.h"

#include "qel/framework/common/text.h"

namespace qel {
namespace {

std::optional<RewardRecord> readEntry(std::string_view entry, std::string_view separator) {
  const auto fields = Split(entry, separator);
  if (fields.size() != 3) return std::nullopt;
  const auto type = toInt(fields[0]);
  const auto itemId = toInt(fields[1]);
  const auto count = toInt64(fields[2]);
  if (!type || !itemId || !count) return std::nullopt;
  return RewardRecord{*type, *itemId, *count};
}

RewardRecords readEntries(std::string_view text, std::string_view separator) {
  RewardRecords records;
  // From "1_2_3,x,4_5_6,x" come three places, the second of them empty.
  for (const auto entry : Split(text, ",")) records.push_back(readEntry(entry, separator));
  while (!records.empty() && !records.back()) records.pop_back();
  return records;
}

}  // namespace

RewardRecords getResTable(std::string_view rewardText) { return readEntries(rewardText, "_"); }

std::optional<RewardRecords> getGiftContent(std::string_view includeStr) {
  const auto content = trim(includeStr);
  if (content.empty() || content == "none") return std::nullopt;
  return readEntries(content, ":");
}

}  // namespace qel
