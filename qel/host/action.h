// What a node can do over time, as plain values: `Sequence{{DelayTime{1}, CallFunc{done}}}`.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "qel/host/geometry.h"

namespace qel {

struct DelayTime {
  float seconds = 0;
};

/// Called on a later frame, never inside `runAction`. It may remove the node that runs it.
struct CallFunc {
  std::function<void()> function;
};

struct MoveTo {
  float seconds = 0;
  Point position;
};

struct FadeOut {
  float seconds = 0;
};

struct RotateBy {
  float seconds = 0;
  float degrees = 0;
};

/// Moves the top of a bar's fill sprite between two fractions of the bar's height; see `ShiftToManager`.
struct ExpShiftMaskToYPos {
  float seconds = 0;
  Rect bar;
  Point base;
  float from = 0;
  float to = 0;
};

struct Sequence;
struct RepeatForever;
using Action =
    std::variant<DelayTime, CallFunc, MoveTo, FadeOut, RotateBy, ExpShiftMaskToYPos, Sequence, RepeatForever>;

struct Sequence {
  std::vector<Action> steps;
};

struct RepeatForever {
  std::vector<Action> steps;
};

}  // namespace qel
