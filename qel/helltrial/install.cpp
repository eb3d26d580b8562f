/*
 * Puts the six groups of trial pages on the layer, each defined in its own install function.
 */
#include "qel/helltrial/install.h"

#include "qel/helltrial/pages.h"

namespace qel::helltrial {

void install(FeatureLayer& layer) {
  installHellTrialPage(layer);
  installScreens(layer);
  installAnimations(layer);
  installPopups(layer);
  installHandbook(layer);
  installRankings(layer);
}

}  // namespace qel::helltrial
