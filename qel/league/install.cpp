/*
 * Builds up the feature by passing the same layer to the seven installers below, one after
 * another; a new area of the League joins by adding its call here.
 */
#include "qel/league/install.h"

#include "qel/league/buildings/install.h"
#include "qel/league/dungeon/install.h"
#include "qel/league/home/install.h"
#include "qel/league/joining/install.h"
#include "qel/league/management/install.h"
#include "qel/league/members/install.h"
#include "qel/league/shop/install.h"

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
