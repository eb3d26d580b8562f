// How a layout's boxes find their sizes and places.
#include "qel/standin/scene/flow.h"

#include <algorithm>
#include <utility>

namespace qel::standin {
namespace {

// The members of a box, a point and a size that belong to one direction, as pointers, so that one
// set of functions lays out both.
struct Axis {
  Extent Box::*extent;
  Flow flow;  ///< The one that runs along it.
  float Point::*coordinate;
  float Size::*length;
};

constexpr Axis kAxes[] = {{&Box::x, Flow::Row, &Point::x, &Size::width},
                          {&Box::y, Flow::Column, &Point::y, &Size::height}};

// The count is unsigned, so without the test for no children zero minus one would wrap to a huge
// gap.
float gaps(const Box& box) { return box.children.empty() ? 0 : box.gap * static_cast<float>(box.children.size() - 1); }

float natural(const Box& box, const Axis& axis) {
  const Extent& extent = box.*axis.extent;
  if (extent.fixed) return *extent.fixed;
  // Lengths add up along the flow, and the longest counts across it: a row with gap 8, pad 12 and
  // children of 100 and 50 asks for a width of 182.
  const bool along = box.flow == axis.flow;
  float content = along ? gaps(box) : 0;
  for (const Box& child : box.children) {
    const float length = natural(child, axis);
    content = along ? content + length : std::max(content, length);
  }
  return std::max(extent.least, content + 2 * extent.pad);
}

void place(Box& box, const Axis& axis, float start, float length);

void placeAcross(Box& box, const Axis& axis, float pad, float room) {
  for (Box& child : box.children) {
    const Extent& extent = child.*axis.extent;
    const float length = extent.fills ? room : natural(child, axis);
    // What the child leaves free is split by `at`: a length of 50 in a room of 200 at 0.5 starts
    // 75 in.
    place(child, axis, pad + (room - length) * extent.at, length);
  }
}

void placeAlong(Box& box, const Axis& axis, float pad, float room) {
  float spare = room - gaps(box);
  float shares = 0;
  for (const Box& child : box.children) {
    shares += child.grow;
    if (child.grow == 0) spare -= natural(child, axis);
  }
  float used = shares == 0 ? spare * box.pack.value_or(0) : 0;
  // With no `pack` and no growing child, three children of 50 in a room of 300 with gap 10 leave
  // 130 spare, so each gap becomes 75.
  const bool spreads = shares == 0 && !box.pack && box.children.size() > 1;
  const float gap = box.gap + (spreads ? spare / static_cast<float>(box.children.size() - 1) : 0);
  for (Box& child : box.children) {
    const float length = child.grow == 0 ? natural(child, axis) : std::max(spare, 0.F) * child.grow / shares;
    // Places are measured from the bottom, so a column counts down from its top to keep the first
    // child uppermost.
    place(child, axis, pad + (box.flow == Flow::Row ? used : room - used - length), length);
    used += length + gap;
  }
}

void place(Box& box, const Axis& axis, float start, float length) {
  const Extent& extent = box.*axis.extent;
  Look& look = box.blueprint.look;
  look.size.*axis.length = length;
  // This places the anchor point, not the corner: start 10, no shift, length 100 and anchor 0.5
  // give 60.
  look.position.*axis.coordinate = start + extent.shift + look.anchor.*axis.coordinate * length;
  (box.flow == axis.flow ? placeAlong : placeAcross)(box, axis, extent.pad, std::max(length - 2 * extent.pad, 0.F));
}

/// Kept for as long as the stand-in runs, so each list of children holds no room to spare.
Blueprint toBlueprint(Box& box) {
  box.blueprint.children.reserve(box.children.size());
  for (Box& child : box.children) box.blueprint.children.push_back(toBlueprint(child));
  return std::move(box.blueprint);
}

}  // namespace

Blueprint arrange(Box root) {
  for (const Axis& axis : kAxes) place(root, axis, 0, natural(root, axis));
  return toBlueprint(root);
}

}  // namespace qel::standin
