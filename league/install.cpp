/*
 * Installs the league's areas into the layer one after another, from the home page to the dungeon.
 * Each area's own installer defines the pages and popups behind it.
 */
#include "league/install.h"

#include "league/buildings/install.h"
#include "league/dungeon/install.h"
#include "league/home/install.h"
#include "league/joining/install.h"
#include "league/management/install.h"
#include "league/members/install.h"
#include "league/shop/install.h"

namespace qel::league {

void install(FeatureLayer& layer) {
  installHome(layer);
  installJoining(layer);
  installMembers(layer);
  installManagement(layer);
  installBuildings(layer);
  installShop(layer);
  installDungeon(layer);
}

}  // namespace qel::league
