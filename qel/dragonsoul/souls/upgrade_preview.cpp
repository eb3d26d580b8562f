/*
 * Draws what a chosen amount of exp would give the target soul, without changing the soul. show()
 * lets the exp bar work out the levels gained, caps them at the levels left, and hands that one
 * number to the level and attribute labels. Gains turn green and blink through setBlinking, which
 * also puts a node back to rest when there is no gain.
 */
#include "qel/dragonsoul/souls/upgrade_preview.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "qel/dragonsoul/souls/soul_look.h"
#include "qel/dragonsoul/souls/souls.h"
#include "qel/dragonsoul/souls/upgrade_rules.h"

namespace qel::dragonsoul {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr Color3B kGainColor{0, 150, 0};
constexpr Color3B kWhite{255, 255, 255};

}  // namespace

void UpgradePreview::show(std::int64_t getExp) const {
  const std::int64_t levelsToTop = std::int64_t{target_.maxLevel()} - target_.level();
  // A target at level 8 of 10 is shown 2 levels even if the exp would carry it 5. Reaching this
  // cap also turns the need in the exp text into "---".
  const std::int64_t getLevel = std::min<std::int64_t>(updateExpBar(getExp), levelsToTop);
  view_.setText("mExp", expText(target_, getExp, getLevel == levelsToTop));
  view_.setColor("mExp", getExp > 0 ? kGainColor : kWhite);
  setBlinking("mExp", getExp > 0);
  updateLevel(getLevel);
  updateAttribute(getLevel);
}

/// Gives the levels gained: none without the bar.
int UpgradePreview::updateExpBar(std::int64_t getExp) const {
  if (!view_.node("mExpBar")) return 0;
  const LevelWalk walk = walkLevels(target_, getExp);
  setBlinking("mExpBar", getExp > 0);
  view_.setScaleX("mExpBar", walk.fill);
  return walk.levels;
}

void UpgradePreview::updateLevel(std::int64_t getLevel) const {
  view_.setText("mAddlevel", fmt::format("+{}", getLevel));
  view_.setColor("mAddlevel", getLevel > 0 ? kGainColor : kWhite);
  view_.setVisible("mAddlevel", getLevel > 0);
  setBlinking("mAddlevel", false);  // This blink alone starts afresh.
  if (getLevel > 0) setBlinking("mAddlevel", true);
}

void UpgradePreview::updateAttribute(std::int64_t getLevel) const {
  for (int number = 0; const auto& attribute : readAttributes(target_.getAttribute())) {
    // An attribute without a value still uses up its number, so later labels keep their places.
    // Its gain of 0 hides its own label.
    const std::string label = numbered("mAddAttributeNum", ++number);
    const double gain = attribute ? target_.getGrouthByKey(attribute->type) * static_cast<double>(getLevel) : 0;
    const bool shown = gain != 0 && !isAtTopLevel(target_);
    view_.setText(label, fmt::format("+{}", attribute ? host_.resources.attrValToString(attribute->type, gain) : ""));
    view_.setVisible(label, shown);
    setBlinking(label, shown);
  }
}

void UpgradePreview::setBlinking(std::string_view variable, bool blinking) const {
  Node* node = view_.node(variable);
  if (!node) return;
  if (blinking) return host_.animations.fadeInAndOut(*node, kBlinkSeconds);
  // Stopping a fade can leave the node half transparent, so the opacity has to be put back as
  // well.
  node->stopAllActions();
  node->setOpacity(255);
}

}  // namespace qel::dragonsoul
