// The bag-full check, which every shop and draw runs before it asks the server for goods.
#pragma once

#include "qel/host/host.h"

namespace qel::shops {

inline constexpr int kDiscipleBag = 4;

// Each gives 0 when there is room. Otherwise it opens the host's bag-full popup and gives the index of the full bag;
// the caller then does nothing more.

/// For the bag that holds goods of that resource type.
[[nodiscard]] inline int checkBagFullByResType(const Host& host, int resType) {
  const int fullBag = host.serverData.getBagFullFlagByResMainType(host.resources.getResMainType(resType));
  host.log.write(fullBag != 0 ? "the bag's size is full." : "the bag's size not full. send packet");
  if (fullBag != 0) host.popups.showFull_AndSellPage(fullBag);
  return fullBag;
}

[[nodiscard]] inline int checkBagFullByBagType(const Host& host, int bag) {
  if (host.serverData.getBagCurrentSizeByType(bag) < host.serverData.getBagTotalSizeByType(bag)) return 0;
  host.popups.showFull_AndSellPage(bag);
  return bag;
}

}  // namespace qel::shops
