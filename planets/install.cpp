/*
 * Hands the caller's layer to the plunder, radar and hunt installers, in that order.
 */
#include "planets/install.h"

#include "planets/hunt/install.h"
#include "planets/plunder/install.h"
#include "planets/radar/install.h"

namespace qel::planets {

void install(FeatureLayer& layer) {
  installPlunder(layer);
  installRadar(layer);
  installHunt(layer);
}

}  // namespace qel::planets
