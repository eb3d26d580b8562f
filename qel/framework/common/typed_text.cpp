/*
 * Sorts a typed text by returning at the first test that fails, so one that is both forbidden and
 * too long is reported as Forbidden.
 */
#include "qel/framework/common/typed_text.h"

#include <utf8.h>

namespace qel {

TypedText checkTypedText(const Host& host, std::string_view text, const TypedTextRule& rule) {
  if (text.empty()) return TypedText::Empty;
  if (!utf8::is_valid(text.begin(), text.end())) return TypedText::Forbidden;
  // The flag picks the one filter that is asked.
  const bool allowed = rule.secret ? host.wordFilter.isSecretOK(text) : host.wordFilter.isStringOK(text);
  if (host.maths.isStringHasUTF8mb4(text) || !allowed) return TypedText::Forbidden;
  const int length = host.maths.calculateStringCharacters(text);
  return length < rule.minLength || length > rule.maxLength ? TypedText::WrongLength : TypedText::Accepted;
}

}  // namespace qel
