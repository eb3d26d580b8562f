// The kinds of node in the scene graph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qel/host/action.h"
#include "qel/host/geometry.h"
#include "qel/host/interface.h"

namespace qel {

/// A parent owns its children. A node removed inside a handler lives until that handler has returned.
class Node : public Interface, public std::enable_shared_from_this<Node> {
 public:
  /// Takes the child from its former parent, if it has one. Children draw in order of `z`, then of adding.
  virtual void addChild(std::shared_ptr<Node> child, int z = 0) = 0;
  virtual void removeFromParent() = 0;
  virtual void removeAllChildren() = 0;
  /// Null for a node that is not attached.
  virtual Node* getParent() const = 0;
  /// Null when no child has the tag.
  virtual Node* getChildByTag(int tag) const = 0;
  virtual int getTag() const = 0;
  virtual void setTag(int tag) = 0;

  /// The node's own flag, whatever its parents'.
  virtual bool isVisible() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void setColor(Color3B color) = 0;
  virtual void setOpacity(std::uint8_t opacity) = 0;

  /// Where the anchor point lies in the parent.
  virtual Point getPosition() const = 0;
  virtual void setPosition(Point position) = 0;
  /// In fractions of the content size.
  virtual void setAnchorPoint(Point anchor) = 0;
  /// Unscaled. A label's is that of its text; a scroll view's that of its content.
  virtual Size getContentSize() const = 0;
  virtual void setContentSize(Size size) = 0;
  virtual float getScaleX() const = 0;
  virtual float getScaleY() const = 0;
  virtual void setScaleX(float scale) = 0;
  virtual void setScale(float scale) = 0;
  virtual Point convertToWorldSpace(Point local) const = 0;
  virtual Point convertToNodeSpace(Point world) const = 0;

  /// Runs beside the actions already running, and ends with the node.
  virtual void runAction(Action action) = 0;
  virtual void stopAllActions() = 0;
};

class Sprite : public virtual Node {
 public:
  virtual void setTexture(std::string_view file) = 0;
  /// The part of the image that shows; a narrower one cuts the sprite short.
  virtual Rect getTextureRect() const = 0;
  virtual void setTextureRect(Rect rect) = 0;
};

/// A nine-slice sprite: a panel or a bar.
class Scale9Sprite : public virtual Node {};

class Label : public virtual Node {
 public:
  virtual const std::string& getString() const = 0;
  virtual void setString(std::string_view text) = 0;
};

/// A button. A press sends its selector, as an event, to the container of its layout.
class MenuItem : public virtual Node {
 public:
  virtual void setEnabled(bool enabled) = 0;
  /// Holds the pressed look, as a tab does. Independent of being enabled.
  virtual void selected() = 0;
  virtual void unselected() = 0;
};

class MenuItemImage : public virtual MenuItem {
 public:
  virtual void setNormalImage(std::string_view file) = 0;
  virtual void setSelectedImage(std::string_view file) = 0;
};

/// A button whose face is an animated layout.
class MenuItemPtx : public virtual MenuItem {
 public:
  /// Replaces the face; null leaves the button without one.
  virtual void setPtxFile(std::shared_ptr<Node> face) = 0;
};

class ScrollView : public virtual Node {
 public:
  /// The inner node that holds the content. Its position is the content offset.
  virtual Node& getContainer() = 0;
  virtual Size getViewSize() const = 0;
  virtual Point getContentOffset() const = 0;
  /// Takes the offset as given, even one that a drag could not reach.
  virtual void setContentOffset(Point offset) = 0;
  virtual void setContentOffsetInDuration(Point offset, float seconds) = 0;
  virtual void setTouchEnabled(bool enabled) = 0;
  virtual void forceRecaculateChildren() = 0;
};

}  // namespace qel
