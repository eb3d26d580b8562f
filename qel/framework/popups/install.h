// The popups that every feature may open.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel {

void installGoodsShowListPage(FeatureLayer& layer);
void installGoodsShowSinglePage(FeatureLayer& layer);
void installRewardViewPage(FeatureLayer& layer);
void installCommonHelpPage(FeatureLayer& layer);
void installConfirmPopup(FeatureLayer& layer);
void installMessageBoxPopupPage(FeatureLayer& layer);
void installSimpleMessagePage(FeatureLayer& layer);
void installAddCountPage(FeatureLayer& layer);
void installConnectFailedPage(FeatureLayer& layer);
void installCommonLoadingPage(FeatureLayer& layer);

// Runs each installer declared above on one layer. A popup added to the declarations needs its
// call here too, or this function leaves its page undefined in the layer. The name that an
// installer gives to definePage, such as "GoodsShowListPage", is the one that openers pass to
// pushPage.
inline void installCommonPopups(FeatureLayer& layer) {
  installGoodsShowListPage(layer);
  installGoodsShowSinglePage(layer);
  installRewardViewPage(layer);
  installCommonHelpPage(layer);
  installConfirmPopup(layer);
  installMessageBoxPopupPage(layer);
  installSimpleMessagePage(layer);
  installAddCountPage(layer);
  installConnectFailedPage(layer);
  installCommonLoadingPage(layer);
}

}  // namespace qel
