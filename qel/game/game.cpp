/*
 * Installs the game's seven features on one layer, one after another, by handing the same layer to
 * each feature's own install function.
 */
#include "qel/game/game.h"

#include "qel/activities/install.h"
#include "qel/dragonsoul/install.h"
#include "qel/helltrial/install.h"
#include "qel/league/install.h"
#include "qel/planets/install.h"
#include "qel/platform/ios/AppStore/install.h"
#include "qel/shops/install.h"

namespace qel::game {

void install(FeatureLayer& layer) {
  activities::install(layer);
  shops::install(layer);
  league::install(layer);
  dragonsoul::install(layer);
  helltrial::install(layer);
  planets::install(layer);
  appstore::install(layer);
}

}  // namespace qel::game
