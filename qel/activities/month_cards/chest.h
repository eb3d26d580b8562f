// The treasure chest on the month card page: it idles until a tap shakes it, and then stays open.
#pragma once

#include <memory>
#include <string_view>

#include "qel/host/host.h"

namespace qel::activities {

class Chest {
 public:
  explicit Chest(const Host& host) : host_(host) {}

  /// Makes a new chest, whose events go to `handler`. Without a holder it is neither shown nor run.
  void load(Node* holder, EventHandler handler);
  void onTapped();
  void onAnimationDone();

 private:
  void run(int track, std::string_view animation) { spine_->runAnimation(track, animation, 1, 0); }

  const Host& host_;
  std::shared_ptr<ScriptSpineContainer> spine_;
  bool isSpineAniDone_ = true;  ///< No shake is under way, so a tap is taken.
};

}  // namespace qel::activities
