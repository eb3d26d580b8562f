/*
 * Sets up the shops on one feature layer by handing it to the installer of each group in turn, the
 * card draw first.
 */
#include "shops/install.h"

#include "shops/cards/install.h"
#include "shops/exchange/install.h"
#include "shops/market/install.h"
#include "shops/sales/install.h"
#include "shops/slots/install.h"
#include "shops/turntable/install.h"

namespace qel::shops {

void install(FeatureLayer& layer) {
  installCardDraw(layer);
  installMarket(layer);
  installSales(layer);
  installSlotShops(layer);
  installSuperExchange(layer);
  installTurnTable(layer);
}

}  // namespace qel::shops
