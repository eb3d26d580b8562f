// Splitting, filling and reading texts. Nothing here needs the host.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/export.h"

namespace qel {

/// A text, a whole number or a truth value, as the text that a label or a placeholder shows. For arguments only: it
/// does not own a text that it is given.
class TextArg {
 public:
  template <std::convertible_to<std::string_view> T>
  TextArg(const T& text) : text_(text) {}
  template <std::integral T>
  TextArg(T number) : digits_(std::to_string(number)) {}
  template <std::same_as<bool> T>
    requires std::integral<T>
  TextArg(T truth) : text_(truth ? "true" : "false") {}

  std::string_view view() const { return digits_.empty() ? text_ : digits_; }

 private:
  std::string_view text_;
  std::string digits_;
};

/// The fields between the separators, empty ones too; a `limit` above 0 drops the fields beyond it. The fields point
/// into `text`.
QEL_FRAMEWORK_EXPORT std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                                         int limit = 0);
inline std::vector<std::string_view> SplitEx(std::string_view text, std::string_view separator) {
  return Split(text, separator);
}

/// Without the white space at both ends.
QEL_FRAMEWORK_EXPORT std::string_view trim(std::string_view text);

/// Replaces every "#v1#" by the first value, every "#v2#" by the second, and so on, in one pass: a value is never read
/// for placeholders, so a name that holds one shows as it is. A placeholder without a value stays.
QEL_FRAMEWORK_EXPORT std::string fill(std::string_view text, std::initializer_list<TextArg> values);

/// The most bytes of an outside text that a log line shows.
inline constexpr std::size_t kMostLoggedBytes = 100;
/// An outside text (a server's, a table's, the host's) as a log line may hold it, so that it can neither start a line
/// of its own, nor turn the line around, nor pass for an escape: a control character below U+0080, the backslash and a
/// byte that is not strict UTF-8 are written as "\x" and two hexadecimal digits, and the other controls, the line and
/// paragraph separators and the bidirectional marks as "\u" and four. Other characters, Chinese ones too, stay as they
/// are. A text longer than `kMostLoggedBytes` is cut before a character and ends in "... (<length> bytes)".
QEL_FRAMEWORK_EXPORT std::string forLog(std::string_view text);

/// Breaks lines wider than `width`, a character of one byte counting half. The one after a break does not count.
QEL_FRAMEWORK_EXPORT std::string autoReturn(std::string_view text, int width);

/// "25:01:01": the hours are not split into days.
QEL_FRAMEWORK_EXPORT std::string clockText(std::int64_t seconds);

/// "mRewardNode" and 2 give "mRewardNode2".
QEL_FRAMEWORK_EXPORT std::string numbered(std::string_view name, std::int64_t number);
/// The reverse of `numbered`; nothing unless `name` is the prefix and then only digits.
QEL_FRAMEWORK_EXPORT std::optional<int> numberAfter(std::string_view name, std::string_view prefix);

/// A decimal number with an optional sign and white space around it. Nothing for any other text, or one out of range.
QEL_FRAMEWORK_EXPORT std::optional<int> toInt(std::string_view text);
QEL_FRAMEWORK_EXPORT std::optional<std::int64_t> toInt64(std::string_view text);
/// The same with a fraction or an exponent; always finite.
QEL_FRAMEWORK_EXPORT std::optional<double> toReal(std::string_view text);

/// Reads the text digit by digit, without a sign or any check. A number too long wraps around.
QEL_FRAMEWORK_EXPORT std::int64_t stringToInt(std::string_view digits);

}  // namespace qel
