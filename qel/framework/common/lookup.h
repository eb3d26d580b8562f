// Lookups that outside numbers cannot break: each gives null when there is no such element.
#pragma once

#include <cstdint>
#include <iterator>

namespace qel {

/// The element at an index from 0, in a vector, an array or a repeated field.
template <class Range>
auto* elementAt(Range& range, std::int64_t index) {
  return index >= 0 && index < std::ssize(range) ? &*std::next(std::begin(range), index) : nullptr;
}

/// The value under a key of a map.
template <class Map, class Key>
auto* valueAt(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

/// The first element that passes the test.
template <class Range, class Test>
auto findIf(Range& range, Test test) -> decltype(&*std::begin(range)) {
  for (auto& element : range) {
    if (test(element)) return &element;
  }
  return nullptr;
}

}  // namespace qel
