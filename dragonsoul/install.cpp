/*
 * Adds the souls and then the wishstone to the given layer.
 */
#include "dragonsoul/install.h"

#include "dragonsoul/souls/install.h"
#include "dragonsoul/wishstone/install.h"

namespace qel::dragonsoul {

void install(FeatureLayer& layer) {
  installSouls(layer);
  installWishstone(layer);
}

}  // namespace qel::dragonsoul
