// The month cards, in two generations. They share their opcodes, so a server offers one of the two.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

/// Which of the two month card pages was entered last. Their answers share their numbers and not their fields, so
/// only the newer page's, in use, keeps one that no visit heard.
struct MonthCardInUse {
  bool newer = false;
};

void installMonthCard(FeatureLayer& layer);
void installMonthCard2(FeatureLayer& layer);
void installMonthCard2PopPage(FeatureLayer& layer);

inline void installMonthCards(FeatureLayer& layer) {
  installMonthCard(layer);
  installMonthCard2(layer);
  installMonthCard2PopPage(layer);
}

}  // namespace qel::activities
