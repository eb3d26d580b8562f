// The named set-ups of tours and of `--page`; see docs/tours.md.
#pragma once

#include "standin/driver/tour.h"

namespace qel::standin {

void addFrameworkSetups(Setups& setups);
void addActivitiesSetups(Setups& setups);
void addShopsSetups(Setups& setups);
void addLeagueSetups(Setups& setups);
void addDragonSoulSetups(Setups& setups);
void addHellTrialSetups(Setups& setups);
void addPlanetsSetups(Setups& setups);

inline Setups allSetups() {
  Setups setups;
  // The functions run in this order on one shared object. A new area needs its declaration above
  // and its entry here, with the same signature, since the list deduces a single function pointer
  // type.
  for (const auto add : {addFrameworkSetups, addActivitiesSetups, addShopsSetups, addLeagueSetups, addDragonSoulSetups,
                         addHellTrialSetups, addPlanetsSetups}) {
    add(setups);
  }
  return setups;
}

}  // namespace qel::standin
