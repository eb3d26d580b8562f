// Small operations on maps and lists.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <vector>

namespace qel {

/// Each key with the value in the same place; a key without one is left out.
template <class Key, class Value>
std::map<Key, Value> table_combine(const std::vector<Key>& keys, const std::vector<Value>& values) {
  std::map<Key, Value> table;
  for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) table.insert_or_assign(keys[i], values[i]);
  return table;
}

/// A later table's value replaces an earlier one's.
template <class Map, class... Maps>
Map table_merge(Map merged, const Maps&... later) {
  [[maybe_unused]] const auto layOver = [&merged](const auto& table) {
    for (const auto& [key, value] : table) merged.insert_or_assign(key, value);
  };
  (layOver(later), ...);
  return merged;
}

/// Replaces every value by the function's result for it.
template <class Map, class Function>
void table_map(Map& table, Function function) {
  for (auto& [key, value] : table) value = function(value);
}

template <class Map>
std::vector<typename Map::key_type> table_keys(const Map& table) {
  std::vector<typename Map::key_type> keys;
  for (const auto& [key, value] : table) keys.push_back(key);
  return keys;
}

template <class Map>
std::vector<typename Map::mapped_type> table_values(const Map& table) {
  std::vector<typename Map::mapped_type> values;
  for (const auto& [key, value] : table) values.push_back(value);
  return values;
}

/// The smallest power of two that is not below `n`; 1 below 1.
constexpr std::int64_t getPowSize(int n) { return std::bit_ceil(static_cast<std::uint32_t>(std::max(n, 1))); }

/// Containers and messages own their elements, so their copy is deep.
template <class Value>
Value deepCopy(const Value& value) {
  return value;
}

}  // namespace qel
