// Handlers by the name of the host's event, for a page and for a list's rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/common/text.h"

namespace qel {

/// A handler takes the `Context`, then the number that ends the event's name: 0 unless it serves a family.
template <class... Context>
class EventTable {
 public:
  using Handler = std::function<void(const Context&..., int number)>;

  void add(std::string_view name, Handler handler) {
    entries_.push_back({std::string(name), false, std::move(handler)});
  }
  /// For every name that is the prefix and a number.
  void addFamily(std::string_view prefix, Handler handler) {
    entries_.push_back({std::string(prefix), true, std::move(handler)});
  }

  /// Runs the first handler that fits; false when there is none.
  bool run(std::string_view event, const Context&... context) const {
    for (const Entry& entry : entries_) {
      if (const auto number = entry.match(event)) {
        entry.handler(context..., *number);
        return true;
      }
    }
    return false;
  }

 private:
  struct Entry {
    std::string name;
    bool isFamily;
    Handler handler;

    std::optional<int> match(std::string_view event) const {
      if (isFamily) return numberAfter(event, name);
      return event == name ? std::optional(0) : std::nullopt;
    }
  };

  std::vector<Entry> entries_;
};

}  // namespace qel
