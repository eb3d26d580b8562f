// What the Wishstone pages share, as module state.
#pragma once

#include <vector>

#include "qel/protocol/RepairWishstone_pb.pb.h"

namespace qel::dragonsoul {

inline constexpr int kWishstoneRewardSlots = 4;

using AwardItem = OPGetRankAwardListRet::AwardItem;

struct WishstoneCollectedData {
  int termId = 1;
  OPGetWishstoneRankInfoRet WishstoneRankInfo;  ///< Its rows from the last rank to the first.
  std::vector<AwardItem> WishstoneRewardInfo;

  /// A request about the running term.
  template <class M>
  M request() const {
    M message;
    message.set_termid(termId);
    return message;
  }
};

}  // namespace qel::dragonsoul
