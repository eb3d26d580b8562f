// Planet plunder: the map, a planet's details and the report mails.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::planets {

void installPlanetPlunderPage(FeatureLayer& layer);
void installPlanetPlunderPopUpPage(FeatureLayer& layer);
void installPlanetPlunderFightReport(FeatureLayer& layer);

inline void installPlunder(FeatureLayer& layer) {
  installPlanetPlunderPage(layer);
  installPlanetPlunderPopUpPage(layer);
  installPlanetPlunderFightReport(layer);
}

}  // namespace qel::planets
