// The single goods popup, "GoodsShowSinglePage": one item, shown large.
#pragma once

#include <cstdint>
#include <string>

namespace qel {

/// Its parameters, as module state.
struct GoodsShowSingleInfo {
  int mType = 0;
  int mItemId = 0;
  std::int64_t mCount = 0;  ///< Of an item that does not stack, a count above 1 is its level.
  int mPartId = 0;
  std::string mHelp = "@DeepSeaHelp";  ///< Not shown.
};

}  // namespace qel
