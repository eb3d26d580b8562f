// A finger, or a mouse, on the scene.
#include "qel/standin/scene/pointer.h"

#include <cmath>

#include "qel/standin/scene/scroll_view.h"

namespace qel::standin {
namespace {

/// A finger that strays no further still taps.
constexpr float kSlop = 10;

// Starts at the node itself and skips views whose touch is off, so an outer one can still take the
// drag.
std::shared_ptr<SceneScroll> scrollAround(SceneNode* node) {
  for (; node; node = node->parent()) {
    auto* scroll = dynamic_cast<SceneScroll*>(node);
    if (scroll && scroll->isTouchEnabled()) return scroll->shared<SceneScroll>();
  }
  return nullptr;
}

}  // namespace

void Pointer::down(Point point) {
  release();
  SceneNode* node = root_.hit(point);
  // Set before the check for a disabled node, so a list can be dragged by a button that takes no
  // taps.
  scroll_ = scrollAround(node);
  last_ = point;
  dragging_ = false;
  if (!node || !node->look().enabled) return;
  node->edit().pressed = true;
  pressed_ = node->shared();
}

void Pointer::move(Point point) {
  const auto scroll = scroll_.lock();
  const Point distance = point - last_;
  // Until a drag begins, last_ stays where the finger went down, so small steps add up: 6 and then
  // 6 more the same way make 12, past the 10 allowed.
  if (!scroll || !(dragging_ || std::hypot(distance.x, distance.y) > kSlop)) return;
  release();
  dragging_ = true;
  last_ = point;
  scroll->dragBy(distance);
}

void Pointer::up(Point point) {
  const auto node = pressed_.lock();
  release();
  scroll_.reset();
  // A drag has already cleared the press, and the pointer held here keeps the node alive while its
  // tap runs.
  if (node && root_.hit(point) == node.get()) node->tap();
}

void Pointer::wheel(Point point, float distance) {
  const auto scroll = scrollAround(root_.hit(point));
  if (!scroll) return;
  const bool tall = scroll->getContentSize().height > scroll->getViewSize().height;
  scroll->dragBy(tall ? Point{0, distance} : Point{-distance, 0});
}

void Pointer::release() {
  if (const auto node = pressed_.lock()) node->edit().pressed = false;
  pressed_.reset();
}

}  // namespace qel::standin
