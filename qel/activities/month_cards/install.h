// The month cards, in two generations. They share their opcodes, so a server offers one of the two.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installMonthCard(FeatureLayer& layer);
void installMonthCard2(FeatureLayer& layer);
void installMonthCard2PopPage(FeatureLayer& layer);

inline void installMonthCards(FeatureLayer& layer) {
  installMonthCard(layer);
  installMonthCard2(layer);
  installMonthCard2PopPage(layer);
}

}  // namespace qel::activities
