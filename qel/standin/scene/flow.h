// How a layout's boxes find their sizes and places.
#pragma once

#include <optional>
#include <vector>

#include "qel/standin/scene/layout.h"

namespace qel::standin {

enum class Flow { Row, Column, Stack };

/// What a box asks for along one axis. Fractions run from the left, and from the bottom.
struct Extent {
  std::optional<float> fixed;
  float least = 0;  ///< Its length without children.
  bool fills = false;
  float at = 0.5F;
  float shift = 0;
  float pad = 0;
};

struct Box {
  Blueprint blueprint;
  Extent x;
  Extent y;
  float grow = 0;
  Flow flow = Flow::Stack;
  float gap = 0;
  std::optional<float> pack;  ///< The share of the spare room before the first child; nothing spreads it between them.
  std::vector<Box> children;
};

/// Gives the root the size that it asks for, with its bottom left corner at the origin, and places all within it.
Blueprint arrange(Box root);

}  // namespace qel::standin
