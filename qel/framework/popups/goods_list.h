// The goods popup, "GoodsShowListPage": a titled list of rewards or of a gift pack's content.
#pragma once

#include <string>
#include <vector>

#include "qel/host/host.h"

namespace qel {

/// Its parameters, as module state. `RewardManagerLogic` fills them and opens it.
struct GoodsViewPage {
  std::string mTitle = "@PackPreviewTitleView";
  std::string mMsgContent = "@PackPreviewMsgView";
  std::vector<ResInfo> mViewGoodsListInfo;  ///< From the top. The frame of a row whose `itemId` is 0 opens nothing.
};

}  // namespace qel
