// All that a host calls. This one has no services to offer, so it only proves that the calls compile and link.
#include "game/game.h"

void play(const qel::Host& host, qel::PtxScriptContainer& container) {
  qel::FeatureLayer layer(host);
  qel::game::install(layer);
  layer.GamePrecedure_preEnterMainMenu();
  layer.construct("qelCreat_AccumulationLogin", container);
  layer.GamePrecedure_update();
}

int main() {}
