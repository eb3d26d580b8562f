// How goods and treasures look on the rows of the league shop.
#pragma once

#include <optional>
#include <string>

#include "qel/framework/page/services.h"
#include "qel/framework/page/view.h"
#include "qel/protocol/Alliance_pb.pb.h"

namespace qel::league {

using Good = OPAllianceShopNormalListRet::ItemInfo;
using Treasure = OPAllianceShopHighListRet::ItemInfo;

/// A row of either table. It belongs to the element at the position of its ID, whatever that element's `id`.
struct ShopConfig {
  std::optional<int> Level;  ///< The shop level that the element needs.
  std::string GoodsId;       ///< "type_id_count": one exchange gives that count.
};

/// Lives for one drawing. `config` is null for a position that the table lacks.
class ShopRowPainter : private Services {
 public:
  ShopRowPainter(FeatureLayer& layer, View row, const ShopConfig* config, int shopLevel)
      : Services(layer), row_(row), config_(config), shopLevel_(shopLevel) {}

  void draw(const Good& good) const;
  void draw(const Treasure& treasure, bool auctionRuns) const;

 private:
  void drawBidState(int bid, bool auctionRuns) const;
  /// The level that the element needs, if the shop has not reached it.
  std::optional<int> lackingLevel() const;

  View row_;
  const ShopConfig* config_;
  int shopLevel_;
};

}  // namespace qel::league
