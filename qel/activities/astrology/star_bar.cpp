/*
 * Shows a star total as the height of a masked sprite, and sends a turning effect to the point
 * where that height ends. `showAtOnce` measures the sprite and its base node; `growth` and
 * `flyFrom` only reuse those measurements, so they depend on it having run.
 */
#include "qel/activities/astrology/star_bar.h"

#include "qel/activities/astrology/rules.h"

namespace qel::activities {
namespace {

constexpr std::string_view kBase = "mRedExp";
constexpr float kFadeSeconds = 0.1F;
constexpr float kFullTurn = 360;

}  // namespace

void StarBar::showAtOnce(int total) {
  oriRect_ = host_.engine.createSprite("u_AstrologyExpBlue.png")->getTextureRect();
  if (const Node* base = view_.node(kBase)) oriPos_ = base->getPosition();
  if (Sprite* sprite = fill()) host_.masks.ExpSetMaskYPos(*sprite, oriRect_, oriPos_, barFraction(total));
}

Action StarBar::growth(float seconds, int from, int to) const {
  return ExpShiftMaskToYPos{seconds, oriRect_, oriPos_, barFraction(from), barFraction(to)};
}

void StarBar::flyFrom(std::string_view icon, float seconds, int total) const {
  const Node* start = view_.sprite(icon);
  const Node* base = view_.node(kBase);
  if (!start || !start->getParent() || !base || !base->getParent()) return;
  Node& holder = *start->getParent();
  // Half the width across and the filled share of the height up: a bar 200 high at a fraction of
  // 0.25 ends 50 above its base.
  const Point top = base->getParent()->convertToWorldSpace(base->getPosition()) +
                    Point{oriRect_.size.width / 2, oriRect_.size.height * barFraction(total)};

  const auto effect = host_.engine.createSprite("u_AstrologyAniexplosion00.png");
  // Held weakly, so that the effect's own action does not keep it alive.
  const auto remove = [weak = std::weak_ptr(effect)] {
    if (const auto faded = weak.lock()) faded->removeFromParent();
  };
  holder.addChild(effect);
  effect->runAction(RepeatForever{{RotateBy{seconds, kFullTurn}}});
  effect->runAction(
      Sequence{{MoveTo{seconds, holder.convertToNodeSpace(top)}, FadeOut{kFadeSeconds}, CallFunc{remove}}});
}

}  // namespace qel::activities
