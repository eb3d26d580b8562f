// The five-column grid of the main page and the upgrade page.
#pragma once

#include <string>
#include <utility>

#include "qel/framework/lists/list.h"

namespace qel::dragonsoul {

inline constexpr int kGridColumns = 5;
inline constexpr const char* kCellLayout = "DragonSoulItem.ptxi";

inline ListOptions soulGrid(std::string scrollView, float widthFactor = 1) {
  return {.scrollView = std::move(scrollView),
          .rowLayout = kCellLayout,
          .shown = 50,
          .spare = 5,
          .shape = ListShape::Grid,
          .order = ListOrder::FirstToLast,
          .columns = kGridColumns,
          .widthFactor = widthFactor,
          .recalculate = Recalculate::After,
          .swallow = true};
}

inline Size measureCell(const Host& host) { return host.engine.createRow(kCellLayout)->getContentSize(); }

/// A grid opens on its last rows, but one of less than a row at the top of the view.
constexpr Point gridOffset(int souls, float viewHeight, float cellHeight) {
  return {0, souls < kGridColumns ? viewHeight - cellHeight : 0};
}

}  // namespace qel::dragonsoul
