// The check of a text that the player has typed.
#pragma once

#include <limits>
#include <string_view>

#include "qel/framework/export.h"
#include "qel/host/host.h"

namespace qel {

/// Lengths count characters and include both ends.
struct TypedTextRule {
  int minLength = 1;
  int maxLength = std::numeric_limits<int>::max();
  bool secret = false;  ///< A password, which has a filter of its own.
};

/// In the order of the tests. `Forbidden` is a text that is not valid UTF-8, a character of four bytes, or the word
/// filter's refusal.
enum class TypedText { Empty, Forbidden, WrongLength, Accepted };

/// The host's checks are not trusted to see broken UTF-8, which is refused before they are asked.
QEL_FRAMEWORK_EXPORT TypedText checkTypedText(const Host& host, std::string_view text, const TypedTextRule& rule);

}  // namespace qel
