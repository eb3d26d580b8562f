// Stands in for a skeletal animation.
#include "qel/standin/scene/spine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "qel/standin/scene/action_run.h"

namespace qel::standin {

SceneSpine::SceneSpine(Scene& scene, std::string_view name) : SceneNode(scene, Kind::Spine) {
  edit().image = name;
  edit().size = {140, 140};
  edit().anchor = {0.5F, 0.5F};
}

void SceneSpine::runAnimation(int track, std::string_view name, int times, float delay) {
  // Three runs with a delay of 0.5 take 3.5 seconds. An endless run stays at infinity however much
  // is subtracted.
  const float seconds = times < 1 ? std::numeric_limits<float>::infinity() : static_cast<float>(times);
  edit().text = name;
  // Replaces what ran on the track, with no event for it.
  tracks_[track] = {look().text, seconds + (delay > 0 ? delay : 0)};
  wake();
}

bool SceneSpine::isMovingToAnEnd() const {
  return SceneNode::isMovingToAnEnd() ||
         std::ranges::any_of(tracks_, [](const auto& track) { return std::isfinite(track.second.secondsLeft); });
}

bool SceneSpine::advance(float seconds) {
  const bool acting = SceneNode::advance(seconds);
  for (auto& [track, run] : tracks_) run.secondsLeft -= seconds;
  // Searched anew each time, as the handler may start and stop tracks.
  while (isAttached()) {
    const auto ended =
        std::ranges::find_if(tracks_, [](auto& track) { return track.second.secondsLeft <= kTimeSlack; });
    if (ended == tracks_.end()) break;
    // Name and removal come before the event: the handler can then ask which animation ended, and
    // a run that it starts on the same track isn't erased.
    done_ = std::move(ended->second.name);
    tracks_.erase(ended);
    send("qelOnSpineAnimationDone");
  }
  return acting || !tracks_.empty();
}

void SceneSpine::send(std::string_view event) {
  // The handler may remove the spine or register another handler, so both the node and a copy of
  // the handler are held during the call.
  const auto self = shared();
  if (const EventHandler handler = handler_) handler(event);
}

}  // namespace qel::standin
