/*
 * Passes one layer to the installer of each included folder in turn; a new folder needs both its
 * include and its call here.
 */
#include "qel/shops/install.h"

#include "qel/shops/cards/install.h"
#include "qel/shops/exchange/install.h"
#include "qel/shops/market/install.h"
#include "qel/shops/sales/install.h"
#include "qel/shops/slots/install.h"
#include "qel/shops/turntable/install.h"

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
