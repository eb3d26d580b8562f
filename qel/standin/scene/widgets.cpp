// Sprites, labels and buttons.
#include "qel/standin/scene/widgets.h"

#include <algorithm>
#include <utility>

#include "qel/standin/scene/action_run.h"
#include "qel/standin/scene/scene.h"

namespace qel::standin {

void SceneSprite::setTexture(std::string_view file) {
  Look& look = edit();
  look.image = file;
  // The box comes back before the new size is looked up, so it is never mistaken for an image's
  // size. A box of 80 x 80 is put aside for an image of 200 x 100 and returns with the next image
  // of unknown size.
  if (box_) look.size = *std::exchange(box_, std::nullopt);
  const auto& imageSize = scene().links().imageSize;
  if (const auto size = imageSize ? imageSize(file) : std::nullopt) box_ = std::exchange(look.size, *size);
}

Rect SceneSprite::getTextureRect() const {
  return {{}, {look().size.width * look().shown.width, look().size.height * look().shown.height}};
}

void SceneSprite::setTextureRect(Rect rect) {
  // Kept as a share of the size, not in points: 50 of 200 is 0.25. An empty side counts as fully
  // shown, which avoids a division by zero. The rectangle's origin is dropped.
  const auto share = [](float part, float whole) { return whole > 0 ? toFraction(part / whole) : 1; };
  edit().shown = {share(rect.size.width, look().size.width), share(rect.size.height, look().size.height)};
}

void SceneLabel::setString(std::string_view text) {
  edit().text = text;
  if (grows_) edit().size.height = getContentSize().height;
}

Size SceneLabel::getContentSize() const {
  return measureText(look().text, look().fontSize, look().wraps ? look().size.width : 0);
}

SceneButton::SceneButton(Scene& scene, std::weak_ptr<SceneContainer> owner, std::string selector)
    : SceneNode(scene, Kind::Button), owner_(std::move(owner)), selector_(std::move(selector)) {}

void SceneButton::tap() {
  const auto owner = owner_.lock();
  if (!owner || !look().enabled || selector_.empty()) return;
  // The handler may remove this button, so it is kept alive until `send` returns.
  const auto self = shared();
  if (const auto& report = scene().links().buttonPressed) {
    report({.ptx = std::string(owner->layoutName()) + ".ptxi", .func = selector_, .tag = getTag()});
  }
  owner->send(selector_);
}

void SceneButton::setPtxFile(std::shared_ptr<Node> face) {
  // An old face that has since moved to another parent is left there.
  if (const auto old = face_.lock(); old && of(*old).parent() == this) old->removeFromParent();
  face_ = face;
  if (!face) return;
  face->setPosition({look().size.width / 2, look().size.height / 2});
  // Below the button's other children, which have a `z` of 0 by default.
  addChild(std::move(face), -1);
}

Size measureText(std::string_view text, float fontSize, float width) {
  if (text.empty()) return {};
  float lines = 1;
  float line = 0;
  float widest = 0;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    // Continuation bytes of UTF-8 are skipped, so a character counts once, by its first byte.
    if ((byte & 0xC0) == 0x80) continue;
    const float step = character == '\n' ? 0 : fontSize * (byte < 0x80 ? 0.6F : 1);
    // Wraps between any two characters, not at words. At font size 10 and width 20, "abcd" reaches
    // 18 after three steps of 6, and the fourth starts line two. A character wider than the width
    // still gets a line, without an empty one before it.
    if (character == '\n' || (width > 0 && line > 0 && line + step > width)) {
      ++lines;
      line = 0;
    }
    line += step;
    widest = std::max(widest, line);
  }
  return {widest, lines * fontSize * kLineHeight};
}

ScenePanel::~ScenePanel() = default;

}  // namespace qel::standin
