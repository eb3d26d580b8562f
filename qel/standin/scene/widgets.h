// Sprites, panels, labels and buttons.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "qel/standin/export.h"
#include "qel/standin/scene/scene_node.h"

namespace qel::standin {

class SceneContainer;

/// Having no art, it takes its box for the size of any image whose size the sample does not give.
class QEL_STANDIN_EXPORT SceneSprite final : public SceneNode, public Sprite {
 public:
  explicit SceneSprite(Scene& scene) : SceneNode(scene, Kind::Sprite) {}

  void setTexture(std::string_view file) override;
  Rect getTextureRect() const override;
  void setTextureRect(Rect rect) override;

 private:
  std::optional<Size> box_;  ///< Put aside while the image has a size of its own.
};

/// A panel or a bar.
class QEL_STANDIN_EXPORT ScenePanel final : public SceneNode, public Scale9Sprite {
 public:
  explicit ScenePanel(Scene& scene) : SceneNode(scene, Kind::Panel) {}
  /// Out of line, so that the class's type information and virtual table live in qel's library alone.
  ~ScenePanel() override;
};

class QEL_STANDIN_EXPORT SceneLabel final : public SceneNode, public Label {
 public:
  /// The box of a label that `grows` is as tall as its text.
  explicit SceneLabel(Scene& scene, bool grows = false) : SceneNode(scene, Kind::BMFont), grows_(grows) {}

  const std::string& getString() const override { return look().text; }
  void setString(std::string_view text) override;
  Size getContentSize() const override;

 private:
  bool grows_;
};

/// Of either kind.
class QEL_STANDIN_EXPORT SceneButton final : public SceneNode, public MenuItemImage, public MenuItemPtx {
 public:
  SceneButton(Scene& scene, std::weak_ptr<SceneContainer> owner, std::string selector);

  const std::string& selector() const { return selector_; }
  /// If it is enabled: reports the press to the scene's link and sends the selector to the container of its layout.
  void tap() override;

  void setEnabled(bool enabled) override { edit().enabled = enabled; }
  void selected() override { edit().selected = true; }
  void unselected() override { edit().selected = false; }
  void setNormalImage(std::string_view file) override { edit().image = file; }
  void setSelectedImage(std::string_view file) override { edit().selectedImage = file; }
  void setPtxFile(std::shared_ptr<Node> face) override;

 private:
  bool takesTouches() const override { return !selector_.empty(); }

  std::weak_ptr<SceneContainer> owner_;
  std::string selector_;
  std::weak_ptr<Node> face_;
};

/// An estimate without a font: an ASCII character is 0.6 font sizes wide, any other 1. A `width` above 0 wraps.
QEL_STANDIN_EXPORT Size measureText(std::string_view text, float fontSize, float width = 0);

}  // namespace qel::standin
