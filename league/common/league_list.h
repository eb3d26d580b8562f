// The shape of the league's lists.
#pragma once

#include <string>
#include <utility>

#include "framework/lists/list.h"

namespace qel::league {

/// The first element lies at the bottom, and the list opens on the last.
inline ListOptions leagueList(std::string scrollView, std::string rowLayout, int views = 6) {
  return {.scrollView = std::move(scrollView),
          .rowLayout = std::move(rowLayout),
          .shown = views,
          .spare = views,
          .order = ListOrder::FirstToLast,
          .index = RowIndex::Placement,
          .recalculate = true,
          .swallow = true};
}

}  // namespace qel::league
