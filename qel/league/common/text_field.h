// A label that the player fills through the system's input box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qel/framework/common/typed_text.h"
#include "qel/framework/page/page.h"

namespace qel::league {

struct TextFieldOptions {
  std::string_view label;
  std::string_view prompt;  ///< A text key.
  TypedTextRule rule;
  std::string_view lengthNotice;
  std::optional<int> wrapWidth = std::nullopt;  ///< None: the text is not wrapped.
};

inline constexpr TextFieldOptions kLeagueNameField{
    "mLeagueName", "@InputLeagueName", {.minLength = 2, .maxLength = 6}, "@LeagueNameCountError"};

constexpr TextFieldOptions passwordField(std::string_view label, std::string_view prompt) {
  return {label, prompt, {.minLength = 4, .maxLength = 8, .secret = true}, "@LeagueSecretLengthError"};
}

/// A member of its page, which opens the input box and hands the confirmed text to `accept`.
class TextField {
 public:
  TextField(const Page& page, const TextFieldOptions& options) : page_(page), options_(options) {}

  /// On entering: shows the prompt and holds nothing.
  void showPrompt();
  /// Holds and shows a text that passes the field's tests; any other gets one notice and changes nothing.
  void accept(std::string text);
  /// Holds and shows a text untested: wrapped, or masked if it is a password.
  void assign(std::string text);
  /// On leaving.
  void clear() { value_.clear(); }

  /// As it was typed. Empty until a text has been accepted.
  const std::string& value() const { return value_; }
  /// For the button that uses the text: false, with the notice, while there is none.
  bool require(std::string_view emptyNotice) const;

 private:
  const Page& page_;
  TextFieldOptions options_;
  std::string value_;
};

}  // namespace qel::league
