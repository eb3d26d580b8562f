// Handlers by the name of the host's event, for a page and for a list's rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qel/framework/common/text.h"

namespace qel {

/// Which names belong to a numbered family of buttons, and what their number is.
enum class Numbering {
  LastDigit,    ///< Any name that holds the family's word and ends in a digit.
  WholeNumber,  ///< Only the word and then a number, which may have several digits.
};

/// A handler takes the `Context`, then the number that ends the event's name: 0 unless it serves a family.
template <class... Context>
class EventTable {
 public:
  using Handler = std::function<void(const Context&..., int number)>;

  void add(std::string_view name, Handler handler) {
    entries_.push_back({std::string(name), std::nullopt, std::move(handler)});
  }
  void addFamily(std::string_view word, Numbering numbering, Handler handler) {
    entries_.push_back({std::string(word), numbering, std::move(handler)});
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
    std::optional<Numbering> family;
    Handler handler;

    std::optional<int> match(std::string_view event) const {
      if (!family) return event == name ? std::optional(0) : std::nullopt;
      if (family == Numbering::WholeNumber) return numberAfter(event, name);
      return event.find(name) != event.npos ? toInt(event.substr(event.size() - 1)) : std::nullopt;
    }
  };

  std::vector<Entry> entries_;
};

}  // namespace qel
