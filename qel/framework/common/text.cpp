/*
 * Cuts, fills, escapes and parses texts. Split and trim return views into their argument, so the
 * caller's text must outlive the result, while the other functions that return text build a new
 * string. toInt, toInt64 and toReal share toNumber, and fill recognises its placeholders through
 * numberAfter, which itself ends in toInt. forLog walks its text one character at a time with
 * firstCharacter, so a bad byte costs one step and the rest is still read.
 */
#include "qel/framework/common/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "qel/framework/common/bit.h"

namespace qel {
namespace {

template <class Number>
std::optional<Number> toNumber(std::string_view text) {
  text = trim(text);
  // from_chars takes a minus but no plus, so one plus is removed here. "+-5" keeps its plus and so
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must have been read: "12a" stops before the end and gives nothing.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

/// The character that starts `text` and its length in bytes; no character and one byte where the bytes are not a
/// character of strict UTF-8 (cut short, overlong, a surrogate or beyond U+10FFFF), which a lenient reader might still
/// take for a line break.
std::pair<std::optional<char32_t>, std::size_t> firstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start an overlong one, and
  // from 0xF5 on the code would pass U+10FFFF, so all of these get length 0.
  const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || text.size() < length) return {std::nullopt, 1};
  // The shift leaves the lead's own bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E4 B8 AD
  // gives 4, then 4 * 64 + 0x38 = 312, then 312 * 64 + 0x2D = 0x4E2D.
  char32_t code = bit::band(lead, 0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if (bit::band(next, 0xC0) != 0x80) return {std::nullopt, 1};
    code = code * 64 + bit::band(next, 0x3F);
  }
  // Indexed by length. E0 80 80 decodes to 0, which is below 0x800 and so refused as overlong.
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {std::nullopt, 1};
  return {code, length};
}

/// A character that a log viewer may take for the end of a line or for an order of writing: the controls from U+0080
/// to U+009F (NEL among them), the line and paragraph separators, and the marks, embeddings, overrides and isolates of
/// bidirectional text.
bool misleadsAViewer(char32_t code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0x61C || code == 0x200E || code == 0x200F ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separator, int limit) {
  std::vector<std::string_view> fields;
  while (limit < 1 || std::ssize(fields) < limit) {
    // An empty separator would be found at 0 again and again without shortening the text, so the
    // whole text becomes one field. An empty text also gives one field, an empty one.
    const auto end = separator.empty() ? text.npos : text.find(separator);
    fields.push_back(text.substr(0, end));
    if (end == text.npos) break;
    text.remove_prefix(end + separator.size());
  }
  return fields;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string fill(std::string_view text, std::initializer_list<TextArg> values) {
  std::string filled;
  filled.reserve(text.size());
  for (auto mark = text.find("#v"); mark != text.npos; mark = text.find("#v")) {
    filled.append(text.substr(0, mark));
    text.remove_prefix(mark);
    // "#v", the place as `std::to_string` writes it, "#".
    const auto end = text.find('#', 2);
    const auto place = end == text.npos ? std::nullopt : numberAfter(text.substr(0, end), "#v");
    // The comparison with the written number turns away "#v01#", which numberAfter reads as 1.
    if (place && *place >= 1 && *place <= std::ssize(values) && text.substr(2, end - 2) == std::to_string(*place)) {
      filled.append(values.begin()[*place - 1].view());
      text.remove_prefix(end + 1);
    } else {
      // Only the "#" is passed on, so a placeholder that begins inside a failed one is still
      // found: "#v#v1#" gives "#v" and the first value.
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled.append(text);
}

std::string forLog(std::string_view text) {
  std::string logged;
  std::size_t done = 0;
  while (done < text.size()) {
    const auto [code, length] = firstCharacter(text.substr(done));
    // The limit counts bytes of the source, not of the escaped output, which can be longer.
    if (done + length > kMostLoggedBytes) break;
    if (!code) {
      logged += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[done]));
    } else if (*code < 0x20 || *code == '\\' || *code == 0x7F) {
      logged += fmt::format("\\x{:02x}", static_cast<unsigned>(*code));
    } else if (misleadsAViewer(*code)) {
      logged += fmt::format("\\u{:04x}", static_cast<unsigned>(*code));
    } else {
      logged += text.substr(done, length);
    }
    done += length;
  }
  if (done < text.size()) logged += fmt::format("... ({} bytes)", text.size());
  return logged;
}

std::string autoReturn(std::string_view text, int width) {
  std::string wrapped;
  std::int64_t halves = 0;
  for (const char byte : text) {
    const auto highBits = bit::band(static_cast<unsigned char>(byte), 0xC0);
    // Only a character's first byte counts, and continuation bytes add nothing, which keeps a
    // break from falling inside a character. With width 2, "abcdef" reaches 5 halves at "e" and
    // becomes "abcd", a break and "ef".
    if (highBits != 0x80) halves += highBits == 0xC0 ? 2 : 1;
    if (halves > std::int64_t{width} * 2) {
      wrapped += '\n';
      halves = 0;
    }
    wrapped += byte;
  }
  return wrapped;
}

std::string clockText(std::int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string numbered(std::string_view name, std::int64_t number) {
  return std::string(name).append(std::to_string(number));
}

std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  // The test for digits keeps out the signs and white space that toInt would accept. A bare prefix
  // leaves an empty text, which toInt refuses.
  return name.find_first_not_of("0123456789") == name.npos ? toInt(name) : std::nullopt;
}

std::optional<int> toInt(std::string_view text) { return toNumber<int>(text); }

std::optional<std::int64_t> toInt64(std::string_view text) { return toNumber<std::int64_t>(text); }

std::optional<double> toReal(std::string_view text) {
  const auto number = toNumber<double>(text);
  // from_chars also reads "inf" and "nan", which are dropped here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::int64_t stringToInt(std::string_view digits) {
  std::uint64_t value = 0;
  // Unsigned arithmetic gives overflow a defined result. An empty text gives 0.
  for (const unsigned char digit : digits) value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  return static_cast<std::int64_t>(value);
}

}  // namespace qel
