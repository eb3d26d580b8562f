#include "league/install.h"

#include "league/home/install.h"

namespace qel::league {

void install(FeatureLayer& layer) {
  installEntry(layer);
  installHomePage(layer);
}

}  // namespace qel::league
