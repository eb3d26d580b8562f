// One action in progress on a node.
#include "qel/standin/scene/action_run.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "qel/standin/scene/scene_node.h"

namespace qel::standin {
namespace {

/// Bounds the work of a frame, however short a lap is.
constexpr int kLapsPerFrame = 64;

// Looks through nested sequences too: a move followed by a `RepeatForever` is endless, although
// its first step ends.
bool endless(const Action& action) {
  if (std::holds_alternative<RepeatForever>(action)) return true;
  const auto* sequence = std::get_if<Sequence>(&action);
  return sequence && std::ranges::any_of(sequence->steps, endless);
}

}  // namespace

// Builds a tree of progress that mirrors the action's own tree. Each step points at its action and
// does not copy it.
ActionRun::Step::Step(const Action& source) : action(&source) {
  std::visit(
      [this](const auto& held) {
        // Actions that hold `steps` get children; the rest become leaves.
        if constexpr (requires { held.steps; }) {
          for (const Action& step : held.steps) steps.emplace_back(step);
        }
      },
      source);
}

// The steps point into `action_`, so it must be declared before `root_`, and the run must stay
// where it is.
ActionRun::ActionRun(Action action) : action_(std::move(action)), root_(action_) {}

bool ActionRun::isEndless() const { return endless(action_); }

void ActionRun::advance(SceneNode& node, float seconds) {
  if (play(root_, node, seconds)) over_ = true;
}

bool ActionRun::play(Step& step, SceneNode& node, float& seconds) {
  // Checked again before each nested step, because a call in the step before may have stopped the
  // run or taken the node out of the scene.
  if (over_ || !node.isAttached()) return false;
  return std::visit(
      [&]<class A>(const A& action) {
        if constexpr (std::is_same_v<A, CallFunc>) {
          // A call uses no time, so the step after it starts in the same frame.
          if (action.function) action.function();
          return true;
        } else if constexpr (std::is_same_v<A, Sequence>) {
          return playSteps(step, node, seconds);
        } else if constexpr (std::is_same_v<A, RepeatForever>) {
          // Time left by one lap goes into the next: a frame of 0.5 s plays a 0.2 s lap twice and
          // 0.1 s of a third. A lap that uses no time, such as one of calls only, runs once a
          // frame.
          for (int lap = 0; lap < kLapsPerFrame; ++lap) {
            const float before = seconds;
            if (!playSteps(step, node, seconds) || seconds == before) break;
          }
          return false;
        } else {
          return playTimed(action, step, node, seconds);
        }
      },
      *step.action);
}

bool ActionRun::playSteps(Step& step, SceneNode& node, float& seconds) {
  for (; step.next < step.steps.size(); ++step.next) {
    // `next` stays on the unfinished step, and the following frame goes on from there.
    if (!play(step.steps[step.next], node, seconds)) return false;
  }
  step.next = 0;
  return true;
}

template <class Timed>
bool ActionRun::playTimed(const Timed& action, Step& step, SceneNode& node, float& seconds) {
  // The start is taken when the step first runs, not when the action is made, so a second move
  // begins where the first ended.
  if (!std::exchange(step.begun, true)) step.startPosition = node.getPosition();
  // A negative duration, or one that is not a number, counts as 0 and ends at once.
  const float duration = action.seconds > 0 ? action.seconds : 0;
  [[maybe_unused]] const float before = duration > 0 ? step.elapsed / duration : 0;
  const float used = std::min(seconds, duration - step.elapsed);
  seconds -= used;
  step.elapsed += used;
  const bool ended = step.elapsed >= duration - kTimeSlack;
  // Exactly 1 at the end, so a move lands on its target even when the frames add up to slightly
  // less.
  [[maybe_unused]] const float progress = ended ? 1 : step.elapsed / duration;

  if constexpr (std::is_same_v<Timed, MoveTo>) {
    node.setPosition({std::lerp(step.startPosition.x, action.position.x, progress),
                      std::lerp(step.startPosition.y, action.position.y, progress)});
  } else if constexpr (std::is_same_v<Timed, FadeOut>) {
    node.setOpacity(static_cast<std::uint8_t>(255 * toFraction(1 - progress)));
  } else if constexpr (std::is_same_v<Timed, RotateBy>) {
    // Only this frame's share is added, which keeps turns made by others: 90 degrees, going from
    // progress 0.25 to 0.5, adds 22.5.
    const float rotation = std::fmod(node.look().rotation + action.degrees * (progress - before), 360.F);
    if (std::isfinite(rotation)) node.edit().rotation = rotation;
  } else if constexpr (std::is_same_v<Timed, ExpShiftMaskToYPos>) {
    node.edit().shown.height = toFraction(std::lerp(action.from, action.to, progress));
  }

  if (ended) {
    // Cleared for the next lap, which takes a new start position and counts its time from 0.
    step.begun = false;
    step.elapsed = 0;
  }
  return ended;
}

}  // namespace qel::standin
