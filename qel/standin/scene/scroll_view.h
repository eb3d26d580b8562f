// A window on a content node that can be dragged.
#pragma once

#include <memory>

#include "qel/standin/export.h"
#include "qel/standin/scene/scene_node.h"

namespace qel::standin {

class RecyclingList;

class QEL_STANDIN_EXPORT SceneScroll final : public SceneNode, public ScrollView {
 public:
  explicit SceneScroll(Scene& scene);

  /// The list that fills it; null when there is none.
  RecyclingList* list() const { return list_; }
  bool isTouchEnabled() const { return touchEnabled_; }
  /// Moves the content as a finger does: no further than its edges, and not along an axis on which it fits.
  void dragBy(Point distance);
  /// Drags as little as brings a rectangle of the content into sight, even with touches off.
  void reveal(Rect area);
  /// Comes in from a little to the right.
  void slideIn();

  /// Its children are those of its content.
  void addChild(std::shared_ptr<Node> child, int z = 0) override { content_->addChild(std::move(child), z); }
  void adopt(std::shared_ptr<SceneNode> child, int z = 0) override { content_->adopt(std::move(child), z); }
  void removeAllChildren() override { content_->removeAllChildren(); }
  Node& getContainer() override { return *content_; }
  Size getViewSize() const override { return look().size; }
  Size getContentSize() const override { return content_->getContentSize(); }
  void setContentSize(Size size) override { content_->setContentSize(size); }
  Point getContentOffset() const override { return content_->getPosition(); }
  void setContentOffset(Point offset) override;
  void setContentOffsetInDuration(Point offset, float seconds) override;
  void setTouchEnabled(bool enabled) override { touchEnabled_ = enabled; }
  void forceRecaculateChildren() override { childMoved(); }

 private:
  friend class RecyclingList;

  void childMoved() override;
  bool takesTouches() const override { return touchEnabled_; }

  std::shared_ptr<SceneNode> content_;
  RecyclingList* list_ = nullptr;
  bool touchEnabled_ = true;
  bool sliding_ = false;
};

}  // namespace qel::standin
