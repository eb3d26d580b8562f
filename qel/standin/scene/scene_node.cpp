// The tree, its coordinates, hit testing and the running of actions.
#include "qel/standin/scene/scene_node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "qel/standin/scene/action_run.h"
#include "qel/standin/scene/scene.h"

namespace qel::standin {
namespace {

constexpr float kLargestNumber = 1e9F;
/// Nothing on a screen of a few hundred points is drawn a thousand times its size.
constexpr float kLargestScale = 1e3F;

// Half-open: a point on the edges at the origin is inside, one on the far edges is not, so boxes
// that share an edge never both claim it.
bool contains(Rect rect, Point point) {
  const Point inside = point - rect.origin;
  return inside.x >= 0 && inside.x < rect.size.width && inside.y >= 0 && inside.y < rect.size.height;
}

// A scale of 0 has no inverse; answering 0 makes `convertToNodeSpace` land on the anchor instead
// of at infinity.
float unscaled(float value, float scale) { return scale == 0 ? 0 : value / scale; }

}  // namespace

SceneNode::SceneNode(Scene& scene, Kind kind) : scene_(scene), look_{.kind = kind} {}

SceneNode::~SceneNode() {
  // A child may have other owners and outlive this node, so its raw pointer back is cleared.
  for (const auto& child : children_) child->parent_ = nullptr;
}

Rect SceneNode::worldRect() const {
  const Point a = convertToWorldSpace({});
  const Point b = convertToWorldSpace({look_.size.width, look_.size.height});
  // A negative scale swaps the corners. At x 50 with anchor 0, width 100 and scale -1, `a.x` is 50
  // and `b.x` is -50, which gives a box from -50 that is 100 wide.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

bool SceneNode::isAttached() const { return isWithin(scene_.root()); }

bool SceneNode::isShown() const { return look_.visible && (!parent_ || parent_->isShown()); }

bool SceneNode::isWithin(const SceneNode& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

SceneNode* SceneNode::hit(Point world) {
  if (!look_.visible) return nullptr;
  if (look_.kind == Kind::Scroll && !contains(worldRect(), world)) return nullptr;
  // Last drawn comes first, and children come before the node itself. Only a scroll view cuts its
  // children off at its box; those of other nodes can be hit outside it.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (SceneNode* found = (*child)->hit(world)) return found;
  }
  return takesTouches() && contains(worldRect(), world) ? this : nullptr;
}

void SceneNode::addChild(std::shared_ptr<Node> child, int z) {
  if (child) adopt(of(*child).shared(), z);
}

void SceneNode::adopt(std::shared_ptr<SceneNode> node, int z) {
  if (!node) return;
  // Checked before anything changes: a cycle would make the walks up and down the tree endless.
  if (isWithin(*node)) return scene_.complain("a node was added to itself or to one of its children");
  node->removeFromParent();
  node->parent_ = this;
  node->z_ = z;
  // Searched only after the removal, which may have shifted this very list. A node goes behind its
  // equals in `z`: a new 0 among 0, 0, 1 lands at index 2.
  const auto place = std::ranges::upper_bound(children_, z, {}, [](const auto& other) { return other->z_; });
  children_.insert(place, std::move(node));
}

void SceneNode::removeFromParent() {
  if (!parent_) return;
  // The list may hold the last ownership, so this one bridges the gap until `retire` keeps the
  // node for the sweep.
  const auto self = shared();
  std::erase(std::exchange(parent_, nullptr)->children_, self);
  scene_.retire(self);
}

void SceneNode::removeAllChildren() {
  for (auto& child : children_) {
    child->parent_ = nullptr;
    scene_.retire(std::move(child));
  }
  children_.clear();
}

Node* SceneNode::getChildByTag(int tag) const {
  // Looks at direct children only and takes the first in drawing order. Untagged nodes have the
  // tag -1.
  const auto found = std::ranges::find(children_, tag, &SceneNode::getTag);
  return found == children_.end() ? nullptr : found->get();
}

bool SceneNode::accepts(float a, float b) const {
  // Asked this way round, NaN is refused too, as every comparison with it is false.
  if (std::abs(a) <= kLargestNumber && std::abs(b) <= kLargestNumber) return true;
  scene_.complain("a node was given a position, size or scale that is not finite, or absurd");
  return false;
}

void SceneNode::setPosition(Point position) {
  if (!accepts(position.x, position.y)) return;
  look_.position = position;
  // A scroll view's content reports here on each move, which is how its list follows.
  if (parent_) parent_->childMoved();
}

void SceneNode::setAnchorPoint(Point anchor) {
  if (accepts(anchor.x, anchor.y)) look_.anchor = anchor;
}

void SceneNode::setContentSize(Size size) {
  if (accepts(size.width, size.height)) look_.size = {std::max(size.width, 0.F), std::max(size.height, 0.F)};
}

bool SceneNode::acceptsScale(float scale) const {
  if (!accepts(scale, scale)) return false;
  if (std::abs(scale) > kLargestScale) {
    scene_.complain("a node was given a scale that is absurd");
    return false;
  }
  // A bar grows from its left end as it fills: a negative fill draws it mirrored, out of its frame.
  if (look_.kind == Kind::Bar && scale < 0) {
    scene_.complain("a bar was given a negative scale");
    return false;
  }
  return true;
}

void SceneNode::setScaleX(float scale) {
  if (acceptsScale(scale)) look_.scaleX = scale;
}

void SceneNode::setScale(float scale) {
  if (acceptsScale(scale)) look_.scaleX = look_.scaleY = scale;
}

Point SceneNode::convertToWorldSpace(Point local) const {
  // The anchor lands on the position and scaling spreads from there. With position 300, width 100,
  // anchor 0.5 and scale 2, local 0 gives 300 - 50 * 2 = 200 and local 100 gives 400.
  const Point outer = look_.position + Point{(local.x - look_.anchor.x * look_.size.width) * look_.scaleX,
                                             (local.y - look_.anchor.y * look_.size.height) * look_.scaleY};
  return parent_ ? parent_->convertToWorldSpace(outer) : outer;
}

Point SceneNode::convertToNodeSpace(Point world) const {
  const Point offset = (parent_ ? parent_->convertToNodeSpace(world) : world) - look_.position;
  return {unscaled(offset.x, look_.scaleX) + look_.anchor.x * look_.size.width,
          unscaled(offset.y, look_.scaleY) + look_.anchor.y * look_.size.height};
}

void SceneNode::runAction(Action action) {
  actions_.push_back(std::make_shared<ActionRun>(std::move(action)));
  wake();
}

void SceneNode::stopAllActions() {
  // The runs stay in the list until the next `advance` drops them: a callback may call this from
  // within its loop, which counts on a list that doesn't shrink.
  for (const auto& run : actions_) run->stop();
}

bool SceneNode::isMovingToAnEnd() const {
  return std::ranges::any_of(actions_, [](const auto& run) { return !run->isOver() && !run->isEndless(); });
}

void SceneNode::wake() {
  // A page's destructor may still talk to its dying container.
  if (weak_from_this().expired() || std::exchange(awake_, true)) return;
  scene_.awake_.push_back(shared());
}

bool SceneNode::advance(float seconds) {
  // By index: a call may add actions, which wait for the next frame.
  for (std::size_t i = 0, count = actions_.size(); i < count; ++i) actions_[i]->advance(*this, seconds);
  std::erase_if(actions_, [this](const auto& run) {
    if (run->isOver()) scene_.retire(run);
    return run->isOver();
  });
  // Counts the runs that were added during the loop, so that they get their first frame.
  return !actions_.empty();
}

}  // namespace qel::standin
