// A window on a content node that can be dragged.
#include "qel/standin/scene/scroll_view.h"

#include <algorithm>
#include <utility>

#include "qel/standin/scene/recycling_list.h"
#include "qel/standin/scene/scene.h"

namespace qel::standin {
namespace {

/// Along one axis, where `room` is the view's length less the content's. Content that fits only comes back into sight.
float dragged(float offset, float distance, float room) {
  return room < 0 ? std::clamp(offset + distance, room, 0.F) : std::clamp(offset, 0.F, room);
}

/// How far a span must move to lie within [0, view].
float distanceIntoSight(float start, float length, float view) {
  return start < 0 ? -start : std::min(0.F, view - start - length);
}

}  // namespace

SceneScroll::SceneScroll(Scene& scene) : SceneNode(scene, Kind::Scroll), content_(scene.make()) {
  SceneNode::adopt(content_);
}

void SceneScroll::dragBy(Point distance) {
  const Point offset = getContentOffset();
  setContentOffset({dragged(offset.x, distance.x, getViewSize().width - getContentSize().width),
                    dragged(offset.y, distance.y, getViewSize().height - getContentSize().height)});
}

void SceneScroll::reveal(Rect area) {
  const Point start = area.origin + getContentOffset();
  const Point distance{distanceIntoSight(start.x, area.size.width, getViewSize().width),
                       distanceIntoSight(start.y, area.size.height, getViewSize().height)};
  if (distance != Point{}) dragBy(distance);
}

void SceneScroll::slideIn() {
  if (std::exchange(sliding_, true)) return;
  const Point home = getPosition();
  setPosition(home + Point{20, 0});
  runAction(Sequence{{MoveTo{0.1F, home}, CallFunc{[this] { sliding_ = false; }}}});
}

void SceneScroll::setContentOffset(Point offset) {
  content_->stopAllActions();
  content_->setPosition(offset);
}

void SceneScroll::setContentOffsetInDuration(Point offset, float seconds) {
  content_->stopAllActions();
  content_->runAction(MoveTo{seconds, offset});
}

void SceneScroll::childMoved() {
  if (list_) list_->follow();
}

}  // namespace qel::standin
