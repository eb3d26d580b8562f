// Ready-made animations.
#pragma once

#include "qel/host/node.h"

namespace qel {

class AnimMgr : public Interface {
 public:
  /// Slides a freshly built list in.
  virtual void scrollViewMoveIn(ScrollView& view) = 0;
  /// Blinks until the node's actions are stopped.
  virtual void fadeInAndOut(Node& node, float seconds) = 0;
};

class ShiftToManager : public Interface {
 public:
  /// Shows a bar's fill sprite up to a fraction of the bar's height at once; `ExpShiftMaskToYPos` takes its time.
  virtual void ExpSetMaskYPos(Sprite& fill, Rect bar, Point base, float fraction) = 0;
};

}  // namespace qel
