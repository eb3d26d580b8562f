// A finger, or a mouse, on the scene.
#pragma once

#include <memory>

#include "qel/standin/scene/scene_node.h"

namespace qel::standin {

class SceneScroll;

/// Points are the screen's, from its bottom left corner. A press that drags a scroll view is no tap.
class Pointer {
 public:
  explicit Pointer(SceneNode& root) : root_(root) {}

  void down(Point point);
  void move(Point point);
  void up(Point point);
  /// Drags the scroll view under the point: a positive distance shows what lies further down, or to the right.
  void wheel(Point point, float distance);

 private:
  void release();

  SceneNode& root_;
  std::weak_ptr<SceneNode> pressed_;
  std::weak_ptr<SceneScroll> scroll_;
  Point last_;
  bool dragging_ = false;
};

}  // namespace qel::standin
