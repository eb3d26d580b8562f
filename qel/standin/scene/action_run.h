// One action in progress on a node.
#pragma once

#include <cstddef>
#include <vector>

#include "qel/host/action.h"
#include "qel/standin/export.h"

namespace qel::standin {

class SceneNode;

/// Frames add up to a duration only nearly; so much may be missing.
inline constexpr float kTimeSlack = 1e-4F;

/// The value within [0, 1]; 0 for one that is not a number.
inline float toFraction(float value) { return value > 1 ? 1 : value > 0 ? value : 0; }

class QEL_STANDIN_EXPORT ActionRun {
 public:
  explicit ActionRun(Action action);
  ActionRun(const ActionRun&) = delete;
  ActionRun& operator=(const ActionRun&) = delete;

  void advance(SceneNode& node, float seconds);
  /// Safe from inside the action's own call.
  void stop() { over_ = true; }
  bool isOver() const { return over_; }
  /// Whether it repeats for ever, alone or at the end of a sequence.
  bool isEndless() const;

 private:
  struct Step {
    explicit Step(const Action& source);

    const Action* action;
    std::vector<Step> steps;
    std::size_t next = 0;
    bool begun = false;
    float elapsed = 0;
    Point startPosition;
  };

  /// Each takes the time that it uses out of `seconds`, and tells whether the step has ended, ready to run again.
  bool play(Step& step, SceneNode& node, float& seconds);
  bool playSteps(Step& step, SceneNode& node, float& seconds);
  template <class Timed>
  static bool playTimed(const Timed& action, Step& step, SceneNode& node, float& seconds);

  Action action_;
  Step root_;
  bool over_ = false;
};

}  // namespace qel::standin
