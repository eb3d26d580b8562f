// The shape of the league's lists.
#pragma once

#include <string_view>

#include "qel/framework/lists/list.h"

namespace qel::league {

/// The first element lies at the bottom, and the list opens on the last.
inline ListOptions leagueList(std::string_view scrollView, std::string_view rowLayout, int views = 6) {
  return bottomUpList(scrollView, rowLayout, RowIndex::Placement, views, views);
}

}  // namespace qel::league
