// The check of a text that the player has typed.
#pragma once

#include <limits>
#include <string_view>

#include "host/host.h"

namespace qel {

/// Lengths count characters and include both ends.
struct TypedTextRule {
  int minLength = 1;
  int maxLength = std::numeric_limits<int>::max();
  bool secret = false;  ///< A password, which has a filter of its own.
};

/// In the order of the tests. `Forbidden` is a character of four bytes, or the word filter's refusal.
enum class TypedText { Empty, Forbidden, WrongLength, Accepted };

inline TypedText checkTypedText(const Host& host, std::string_view text, const TypedTextRule& rule) {
  if (text.empty()) return TypedText::Empty;
  const bool allowed = rule.secret ? host.wordFilter.isSecretOK(text) : host.wordFilter.isStringOK(text);
  if (host.maths.isStringHasUTF8mb4(text) || !allowed) return TypedText::Forbidden;
  const int length = host.maths.calculateStringCharacters(text);
  return length < rule.minLength || length > rule.maxLength ? TypedText::WrongLength : TypedText::Accepted;
}

}  // namespace qel
