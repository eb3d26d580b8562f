// What the league shop hands to its popups.
#pragma once

#include <optional>

#include "qel/league/common/price_entry.h"

namespace qel::league {

/// The treasure last pressed. A press writes only the fields that its popup reads.
struct LeagueShopValue {
  std::optional<BidMode> itemId;  ///< The bid popup's mode.
  std::optional<int> id;
  std::optional<int> value;  ///< The least that a first bid may be.
  std::optional<int> bid;    ///< The member's own.
};

}  // namespace qel::league
