// The league shop and its treasure auction.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

void installShopPage(FeatureLayer& layer);
void installTreasurePopups(FeatureLayer& layer);

}  // namespace qel::league
