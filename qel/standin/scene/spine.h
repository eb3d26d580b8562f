// Stands in for a skeletal animation: every run takes a second.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "qel/host/container.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/scene_node.h"

namespace qel::standin {

/// Its look's `image` is its name, and its `text` the animation that was started last.
class QEL_STANDIN_EXPORT SceneSpine final : public SceneNode, public ScriptSpineContainer {
 public:
  SceneSpine(Scene& scene, std::string_view name);

  void tap() override { send("onclicked"); }

  void registerFunctionHandler(EventHandler handler) override { handler_ = std::move(handler); }
  /// With `times` below 1 it runs for ever.
  void runAnimation(int track, std::string_view name, int times, float delay) override;
  void stopAnimationByIndex(int track) override { tracks_.erase(track); }
  std::string_view getCurAnimationDoneName() const override { return done_; }
  bool isMovingToAnEnd() const override;

 private:
  struct Run {
    std::string name;
    float secondsLeft = 0;
  };

  bool advance(float seconds) override;
  bool takesTouches() const override { return true; }
  void send(std::string_view event);

  EventHandler handler_;
  std::map<int, Run> tracks_;
  std::string done_;
};

}  // namespace qel::standin
