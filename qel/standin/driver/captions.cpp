// Finding labels and buttons by what they say.
#include "qel/standin/driver/captions.h"

#include <algorithm>

#include "qel/standin/scene/scroll_view.h"

namespace qel::standin {
namespace {

// Finds buttons through the labels that are visible in the scene. `revealButton` lists the shown
// labels, keeps the enabled buttons whose label has the caption, then scrolls to one after another
// until a hit test at the button's centre returns that button. A hidden node takes its whole
// subtree out of the list, and a parent is listed before its children.
void collectLabels(SceneNode& node, std::vector<SceneNode*>& labels) {
  if (!node.isVisible()) return;
  if (node.look().kind == Kind::BMFont || node.look().kind == Kind::TTF) labels.push_back(&node);
  for (const auto& child : node.children()) collectLabels(*child, labels);
}

bool isButton(const SceneNode& node) { return node.look().kind == Kind::Button || node.look().kind == Kind::PtxButton; }

SceneNode* buttonOf(const SceneNode& label) {
  for (auto* node = label.parent(); node; node = node->parent()) {
    if (isButton(*node)) return node;
  }
  // A label that is in no button takes the first button among its siblings. The parent is never
  // null here, because `shownLabels` starts at the root's children and so never lists the root.
  const auto& siblings = label.parent()->children();
  const auto found = std::ranges::find_if(siblings, [](const auto& node) { return isButton(*node); });
  return found == siblings.end() ? nullptr : found->get();
}

}  // namespace

std::vector<SceneNode*> shownLabels(SceneNode& root) {
  std::vector<SceneNode*> labels;
  for (const auto& child : root.children()) collectLabels(*child, labels);
  return labels;
}

SceneNode* revealButton(SceneNode& root, std::string_view caption) {
  // Scrolling redraws rows, which may replace nodes: hold the candidates first.
  std::vector<std::shared_ptr<SceneNode>> buttons;
  for (const auto* label : shownLabels(root)) {
    auto* button = label->look().text == caption ? buttonOf(*label) : nullptr;
    // Inserting at the front reverses the order: of two buttons with one caption, the one listed
    // last is tried first.
    if (button && button->look().enabled) buttons.insert(buttons.begin(), button->shared());
  }
  for (const auto& button : buttons) {
    scrollIntoSight(*button);
    if (root.hit(centreOf(*button)) == button.get()) return button.get();
  }
  return nullptr;
}

void scrollIntoSight(const SceneNode& node) {
  for (SceneNode* above = node.parent(); above; above = above->parent()) {
    auto* scroll = dynamic_cast<SceneScroll*>(above);
    if (!scroll) continue;
    // Read afresh for each scroll view, since scrolling an inner one may have moved the node.
    const auto [origin, size] = node.worldRect();
    const Point from = scroll->getContainer().convertToNodeSpace(origin);
    const Point to = scroll->getContainer().convertToNodeSpace(origin + Point{size.width, size.height});
    scroll->reveal({from, {to.x - from.x, to.y - from.y}});
  }
}

Point centreOf(const SceneNode& node) {
  const Rect box = node.worldRect();
  return box.origin + Point{box.size.width / 2, box.size.height / 2};
}

}  // namespace qel::standin
