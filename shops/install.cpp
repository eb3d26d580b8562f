#include "shops/install.h"

#include "shops/market/install.h"
#include "shops/sales/install.h"
#include "shops/slots/install.h"

namespace qel::shops {

void install(FeatureLayer& layer) {
  installMarket(layer);
  installSales(layer);
  installSlotShops(layer);
}

}  // namespace qel::shops
