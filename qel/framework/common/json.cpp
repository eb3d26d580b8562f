/*
 * Turns a JSON object into two maps by name, which `number` and `text` read without inserting
 * missing names.
 */
#include "qel/framework/common/json.h"

#include <nlohmann/json.hpp>

#include "qel/framework/common/lookup.h"

namespace qel::json {

std::optional<double> Object::number(std::string_view name) const {
  const auto* found = valueAt(numbers, name);
  return found ? std::optional(*found) : std::nullopt;
}

std::optional<std::string_view> Object::text(std::string_view name) const {
  const auto* found = valueAt(texts, name);
  return found ? std::optional<std::string_view>(*found) : std::nullopt;
}

std::optional<Object> decode(std::string_view text) {
  // With exceptions off, malformed text parses to a discarded value, which is no object and so
  // fails the next test.
  const auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) return std::nullopt;
  Object object;
  for (const auto& [name, member] : value.items()) {
    if (member.is_string()) {
      object.texts[name] = member.get<std::string>();
    } else if (member.is_number()) {
      object.numbers[name] = member.get<double>();
      // A member 5 is thus kept both as 5.0 and as "5".
      object.texts[name] = member.dump();
    }
  }
  return object;
}

}  // namespace qel::json
