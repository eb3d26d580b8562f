// Where layouts come from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel::standin {

struct LayoutSource {
  std::string path;  ///< Named in errors.
  std::string text;
};

/// Takes a name without ".ptxi"; gives nothing when there is no such layout.
using LayoutFinder = std::function<std::optional<LayoutSource>(std::string_view name)>;

}  // namespace qel::standin
