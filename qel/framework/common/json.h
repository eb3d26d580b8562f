// The JSON texts that some replies carry: flat objects of numbers and texts.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "qel/framework/export.h"

namespace qel::json {

/// The numbers and texts among an object's members. Members of other kinds read as absent.
struct QEL_FRAMEWORK_EXPORT Object {
  std::map<std::string, double, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> texts;  ///< A number is here too, as it is written.

  std::optional<double> number(std::string_view name) const;
  std::optional<std::string_view> text(std::string_view name) const;
};

/// Nothing unless the text is one JSON object.
QEL_FRAMEWORK_EXPORT std::optional<Object> decode(std::string_view text);

}  // namespace qel::json
