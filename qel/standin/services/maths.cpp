// The host's functions on times, texts, colours and silver.
#include "qel/standin/services/maths.h"

#include <algorithm>

#include <fmt/core.h>

#include "qel/framework/common/text.h"
#include "qel/standin/services/words.h"

namespace qel::standin {
namespace {

// Formats times, wraps and fills texts, reads colours and passes stage requests on to callbacks.
// Texts are taken as UTF-8: a byte of the form 10xxxxxx continues a character, and any other
// begins one, which is how wrapping and counting go by characters instead of bytes. Dates come
// from the clock that `Maths` was given.
bool beginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string Maths::formatSecondsToTime(std::int64_t seconds) const {
  seconds = std::max<std::int64_t>(seconds, 0);
  // Hours do not roll over into days: 90061 seconds give "25:01:01".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Maths::formatTimeToDate(std::int64_t time) const {
  const auto [year, month, day, hour, minute, second] = clock_.localTime(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

// The width counts full-width characters, and `offset` is the room already used on the first line.
// With width 2, "abcde" becomes "abcd", a line break and "e". A width of zero or less wraps
// nothing.
std::string Maths::stringAutoReturnForQel(std::string_view text, int width, int offset) const {
  if (width <= 0) return std::string(text);
  std::string wrapped;
  std::int64_t used = std::int64_t{offset} * 2;  // In halves: an ASCII character is half as wide as any other.
  for (const char byte : text) {
    if (byte == '\n') {
      used = 0;
    } else if (beginsCharacter(byte)) {
      const int halves = static_cast<unsigned char>(byte) < 0x80 ? 1 : 2;
      used += halves;
      // The break goes before the character that would not fit, which then opens the new line.
      if (used > std::int64_t{width} * 2) {
        wrapped += '\n';
        used = halves;
      }
    }
    wrapped += byte;
  }
  return wrapped;
}

std::string Maths::replaceStringOneForQel(std::string_view text, std::string_view value) const {
  return fill(std::string(text), {value});
}

std::string Maths::replaceStringTwoForQel(std::string_view text, std::string_view first,
                                          std::string_view second) const {
  return fill(std::string(text), {first, second});
}

bool Maths::isStringHasUTF8mb4(std::string_view text) const {
  // Only the first byte of a four-byte character is this high; continuation bytes end at 0xBF.
  return std::ranges::any_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0xF0; });
}

int Maths::calculateStringCharacters(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(text, beginsCharacter));
}

Color3B Converter::parseColor3B(std::string_view text) const {
  std::string numbers(text);
  std::ranges::replace(numbers, ',', ' ');
  std::vector<std::uint8_t> channels;
  for (const auto& word : splitWords(numbers)) {
    const int channel = toInt(word).value_or(-1);
    // A word that is no number became -1 and ends here too, giving the default colour, as does any
    // count but three.
    if (channel < 0 || channel > 255) return {};
    channels.push_back(static_cast<std::uint8_t>(channel));
  }
  return channels.size() == 3 ? Color3B{channels[0], channels[1], channels[2]} : Color3B{};
}

void ScriptMath::setSwallowsTouches(ScrollView& view) {
  if (onSwallowTouches) onSwallowTouches(view);
}

void ScriptMath::showTeamBattleView(int playerId, int battleType, bool isNpc) {
  // Recorded before the callback, and also when none is set.
  calls_.add(fmt::format("showTeamBattleView {} {} {}", playerId, battleType, isNpc));
  if (onTeamBattleView) onTeamBattleView(playerId, battleType, isNpc);
}

}  // namespace qel::standin
