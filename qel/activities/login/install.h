// The rewards for logging in and for staying online, and the follow-us page.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installAccumulationLogin(FeatureLayer& layer);
void installContinueCheckinLoginPage(FeatureLayer& layer);
void installAccumulateLogin(FeatureLayer& layer);
void installOnlineRewardPage(FeatureLayer& layer);
void installAttentionWXPage(FeatureLayer& layer);

inline void installLogin(FeatureLayer& layer) {
  installAccumulationLogin(layer);
  installContinueCheckinLoginPage(layer);
  installAccumulateLogin(layer);
  installOnlineRewardPage(layer);
  installAttentionWXPage(layer);
}

}  // namespace qel::activities
