// The node of the stand-in's scene, and the base of all its other kinds.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "qel/host/node.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/look.h"

namespace qel::standin {

class ActionRun;
class Scene;
class ScenePage;

/// Made by `Scene::make`. Positions, sizes and scales that are not finite, or absurd, are refused with a complaint, and
/// so is a negative scale of a bar.
class QEL_STANDIN_EXPORT SceneNode : public virtual Node {
 public:
  explicit SceneNode(Scene& scene, Kind kind = Kind::Group);
  ~SceneNode() override;

  /// Every node of the stand-in is one.
  static SceneNode& of(Node& node) { return dynamic_cast<SceneNode&>(node); }
  static const SceneNode& of(const Node& node) { return dynamic_cast<const SceneNode&>(node); }
  /// Shares the ownership of this node.
  template <class T = SceneNode>
  std::shared_ptr<T> shared() {
    return {shared_from_this(), dynamic_cast<T*>(this)};
  }

  /// This node as a page, with no cast; null for any other.
  virtual ScenePage* asPage() { return nullptr; }
  const Look& look() const { return look_; }
  /// For the stand-in's own pages.
  Look& edit() { return look_; }
  SceneNode* parent() const { return parent_; }
  /// In drawing order, all above the node itself.
  const std::vector<std::shared_ptr<SceneNode>>& children() const { return children_; }
  /// The box on the screen.
  Rect worldRect() const;
  /// Whether it hangs from the scene's root. Only then do its actions and timelines run.
  bool isAttached() const;
  /// Whether it and all its ancestors are visible.
  bool isShown() const;
  /// Whether it is `ancestor` or lies below it.
  bool isWithin(const SceneNode& ancestor) const;

  /// The topmost button, spine, scroll view or blocking node at a point of the screen, from here down; null when none.
  SceneNode* hit(Point world);
  /// Does what a finger on this very node does.
  virtual void tap() {}

  void addChild(std::shared_ptr<Node> child, int z = 0) override;
  /// The same for a child that is known to be of the stand-in, with no cast. A scroll view puts it in its content.
  virtual void adopt(std::shared_ptr<SceneNode> child, int z = 0);
  /// Room for that many children, for a node that is about to get them.
  void reserveChildren(std::size_t count) { children_.reserve(count); }
  void removeFromParent() override;
  void removeAllChildren() override;
  Node* getParent() const override { return parent_; }
  Node* getChildByTag(int tag) const override;
  int getTag() const override { return tag_; }
  void setTag(int tag) override { tag_ = tag; }
  bool isVisible() const override { return look_.visible; }
  void setVisible(bool visible) override { look_.visible = visible; }
  void setColor(Color3B color) override { look_.tint = color; }
  void setOpacity(std::uint8_t opacity) override { look_.opacity = opacity; }
  Point getPosition() const override { return look_.position; }
  void setPosition(Point position) override;
  void setAnchorPoint(Point anchor) override;
  Size getContentSize() const override { return look_.size; }
  void setContentSize(Size size) override;
  float getScaleX() const override { return look_.scaleX; }
  float getScaleY() const override { return look_.scaleY; }
  void setScaleX(float scale) override;
  void setScale(float scale) override;
  Point convertToWorldSpace(Point local) const override;
  Point convertToNodeSpace(Point world) const override;
  void runAction(Action action) override;
  void stopAllActions() override;

  /// Whether an action, a timeline or a spine's run is under way that will end, and so may change the screen yet.
  virtual bool isMovingToAnEnd() const;

 protected:
  Scene& scene() const { return scene_; }
  /// Asks for `advance` on every frame until it answers false.
  void wake();
  /// Lets time pass; true while there is more to do.
  virtual bool advance(float seconds);
  virtual void childMoved() {}
  virtual bool takesTouches() const { return look_.blocks; }

 private:
  friend class Scene;

  bool accepts(float a, float b) const;
  bool acceptsScale(float scale) const;

  Scene& scene_;
  Look look_;
  SceneNode* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneNode>> children_;
  std::vector<std::shared_ptr<ActionRun>> actions_;
  int tag_ = -1;
  int z_ = 0;
  bool awake_ = false;
};

}  // namespace qel::standin
