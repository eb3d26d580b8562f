// The blackboard.
#include "qel/standin/services/board.h"

#include "qel/framework/common/text.h"

namespace qel::standin {

// Changes, removes and reads blackboard values, which are kept as text; none of these calls
// creates a missing key.
void Board::setVarible(std::string_view key, std::string_view value) {
  if (const auto found = values_.find(key); found != values_.end()) found->second = value;
}

void Board::delVarible(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

unsigned Board::getVaribleAsUint(std::string_view key) const {
  const auto value = valueOf(key);
  // Text that toInt64 cannot read gives 0, and a negative number wraps around: -1 becomes
  // 4294967295.
  return value == "true" ? 1 : static_cast<unsigned>(toInt64(value).value_or(0));
}

std::string_view Board::valueOf(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string_view() : found->second;
}

}  // namespace qel::standin
