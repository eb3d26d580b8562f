/*
 * Plays a chest's animations and restarts them by hand, so each ending decides what runs next.
 * Idle follows idle until a tap starts the shake; the shake's end leads to the open animation,
 * which then follows itself. A tap during a shake is ignored.
 */
#include "qel/activities/month_cards/chest.h"

#include <utility>

#include "qel/framework/common/common.h"

namespace qel::activities {
namespace {

constexpr std::string_view kIdle = "MilkShake";
constexpr std::string_view kShake = "ShakeTheChest";
constexpr std::string_view kOpen = "TheThirdStage";
constexpr int kLoopTrack = 0;
constexpr int kShakeTrack = 1;

}  // namespace

void Chest::load(Node* holder, EventHandler handler) {
  spine_ = host_.engine.createSpine("spine/MonthCard", "MonthCardSpine");
  spine_->registerFunctionHandler(std::move(handler));
  isSpineAniDone_ = true;
  if (!holder) return;
  holder->addChild(spine_);
  run(kLoopTrack, kIdle);
}

void Chest::onTapped() {
  if (!spine_ || !isSpineAniDone_) return;
  host_.sound.playEffect(Common(host_).getSettingVar("MonthCardClickEffect"));
  // Both tracks are stopped first, so no idle or open loop plays on under the shake.
  spine_->stopAnimationByIndex(kLoopTrack);
  spine_->stopAnimationByIndex(kShakeTrack);
  run(kShakeTrack, kShake);
  isSpineAniDone_ = false;
}

void Chest::onAnimationDone() {
  if (!spine_) return;
  const std::string_view ended = spine_->getCurAnimationDoneName();
  if (ended == kShake) isSpineAniDone_ = true;
  run(kLoopTrack, ended == kShake || ended == kOpen ? kOpen : kIdle);
}

}  // namespace qel::activities
