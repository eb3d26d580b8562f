#include "game/game.h"

#include "activities/install.h"
#include "dragonsoul/install.h"
#include "helltrial/install.h"
#include "league/install.h"
#include "planets/install.h"
#include "platform/ios/AppStore/install.h"
#include "shops/install.h"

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
