/*
 * Installs the whole planets feature on one layer: plunder first, then radar, then hunt.
 */
#include "qel/planets/install.h"

#include "qel/planets/hunt/install.h"
#include "qel/planets/plunder/install.h"
#include "qel/planets/radar/install.h"

namespace qel::planets {

void install(FeatureLayer& layer) {
  installPlunder(layer);
  installRadar(layer);
  installHunt(layer);
}

}  // namespace qel::planets
