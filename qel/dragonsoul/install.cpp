/*
 * Installs the feature on one layer, the souls first and then the Wishstone.
 */
#include "qel/dragonsoul/install.h"

#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/wishstone/install.h"

namespace qel::dragonsoul {

void install(FeatureLayer& layer) {
  installSouls(layer);
  installWishstone(layer);
}

}  // namespace qel::dragonsoul
