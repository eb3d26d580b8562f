// A reward that an answer carries, kept whether or not its page hears the answer.
#pragma once

#include <functional>
#include <string_view>

#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/rewards/reward_manager_logic.h"

namespace qel {

/// In a page's install, once: the reward that `field` of the answer gives is the player's whatever page is open. The
/// page reads the answer as it does (its handler calls `heard` of `layer.state<UnheardAnswer<M>>()`, and its entry
/// `applyUnheard`); one that no visit heard is granted without a popup, as the page that would list it has gone.
template <class M, class Field>
void keepUnheardReward(FeatureLayer& layer, Reply<M> reply, std::string_view name, Field field) {
  UnheardAnswer<M>::wire(
      layer, reply, name, [](FeatureLayer& of) -> UnheardAnswer<M>& { return of.state<UnheardAnswer<M>>(); },
      [field](FeatureLayer& of, const M& answer) {
        RewardManagerLogic(of).setRewardLogic(std::invoke(field, answer));
      });
}

}  // namespace qel
