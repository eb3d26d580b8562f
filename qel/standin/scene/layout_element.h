// A layout's XML with its fragments, repeats, conditions and parameters worked out.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "qel/standin/scene/layout_source.h"

namespace qel::standin {

/// "file:line: why".
struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reading an attribute takes it, so that those left over are the unknown ones.
struct Element {
  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
  std::string place;     ///< "file:line".
  std::string includer;  ///< For an element of a fragment: the place of the outermost use.

  [[noreturn]] void fail(std::string_view why) const;
  /// Empty when it is not given.
  std::string take(std::string_view name);
  std::optional<float> takeNumber(std::string_view name);
  bool takeFlag(std::string_view name);
  float toNumber(std::string_view text) const;
  /// Fails if an attribute has not been taken.
  void finish() const;
};

/// Throws `LayoutError`.
Element expandLayout(const LayoutSource& source, const LayoutFinder& fragments);

}  // namespace qel::standin
