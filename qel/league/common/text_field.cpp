/*
 * Checks text from the input box, holds it as typed and shows it wrapped or masked. `accept` tests
 * and then calls `assign`, which pages may also call directly to skip the tests.
 */
#include "qel/league/common/text_field.h"

#include <utility>

namespace qel::league {

void TextField::showPrompt() {
  clear();
  page_.view().setText(options_.label, page_.text(options_.prompt));
}

void TextField::accept(std::string text) {
  const bool secret = options_.rule.secret;
  const TypedText verdict = checkTypedText(page_.host(), text, options_.rule);
  if (verdict == TypedText::Empty || verdict == TypedText::Forbidden) {
    return page_.noticeText(secret ? "@LeagueSecretError" : "@NameHaveForbbidenChar");
  }
  const bool hasLabel = page_.view().label(options_.label) != nullptr;
  // Without its label a field takes no text: a plain one then ignores a wrong length silently,
  // while a password still gets the notice.
  if (verdict == TypedText::WrongLength && (hasLabel || secret)) return page_.notice(options_.lengthNotice);
  if (hasLabel) assign(std::move(text));
}

void TextField::assign(std::string text) {
  value_ = std::move(text);
  const GameMaths& maths = page_.host().maths;
  // One star for each character counted, so the label gives away the length but not the text.
  std::string shown = options_.rule.secret ? std::string(maths.calculateStringCharacters(value_), '*') : value_;
  if (options_.wrapWidth) shown = maths.stringAutoReturnForQel(shown, *options_.wrapWidth);
  page_.view().setText(options_.label, shown);
}

bool TextField::require(std::string_view emptyNotice) const {
  if (value_.empty()) page_.notice(emptyNotice);
  return !value_.empty();
}

}  // namespace qel::league
