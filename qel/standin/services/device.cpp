// The device's services.
#include "qel/standin/services/device.h"

namespace qel::standin {

// Stands in for device services: it records calls, looks up stored texts, draws repeatable numbers
// and logs faults.
void Device::showInputbox(bool multiline) {
  calls_.add(multiline ? "showInputbox multiline" : "showInputbox");
  if (onInputbox) onInputbox(multiline);
}

std::string Defaults::getString(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? std::string() : found->second;
}

int Dice::between(int low, int high) {
  // Returns without a draw, so the sequence does not advance.
  if (high <= low) return low;
  state_ = state_ * 6364136223846793005U + 1442695040888963407U;  // A linear congruence; its high half is the draw.
  const auto draw = static_cast<std::int64_t>(state_ >> 32);
  // For 1 to 6, the remainder is 0 to 5. The 64-bit span cannot overflow.
  return static_cast<int>(low + draw % (std::int64_t{high} - low + 1));
}

void LogLines::fault(std::string_view line) {
  write(line);
  complaints_.add("fault: " + std::string(line));
}

Sound::~Sound() = default;

}  // namespace qel::standin
