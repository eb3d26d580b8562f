// A game as a host holds it, on the stand-in's host with services of its own.
#pragma once

#include <utility>

#include "qel/framework/feature_layer.h"
#include "qel/game/game.h"
#include "qel/standin/driver/stand_in_host.h"

/// Made first and gone last.
struct StandInFirst {
  explicit StandInFirst(const qel::standin::Sample& sample) : standIn(sample) {}

  qel::standin::StandInHost standIn;
};

/// The stand-in's services first, then the host's own (`Own`, made from the stand-in's host and the arguments, and
/// naming in `swaps()` those that it puts in place of the stand-in's), then the layer; the pages go before all of them.
template <class Own>
struct Game : StandInFirst, Own {
  template <class... Arguments>
  explicit Game(const qel::standin::Sample& sample, Arguments&&... arguments)
      : StandInFirst(sample), Own(standIn, std::forward<Arguments>(arguments)...) {
    standIn.attach(layer);
    qel::game::install(layer);
    layer.GamePrecedure_preEnterMainMenu();
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game() { standIn.clear(); }

  qel::FeatureLayer layer{standIn.host(Own::swaps())};
};
