// The scene as someone sees it who can only read the screen.
#pragma once

#include <string_view>
#include <vector>

#include "qel/standin/scene/scene_node.h"

namespace qel::standin {

/// The labels that are not hidden, in drawing order.
std::vector<SceneNode*> shownLabels(SceneNode& root);

/// Scrolls the button with that caption, on it or beside it, into sight. Null when a finger could reach none.
SceneNode* revealButton(SceneNode& root, std::string_view caption);

/// Drags each scroll view around the node as little as shows it.
void scrollIntoSight(const SceneNode& node);

Point centreOf(const SceneNode& node);

}  // namespace qel::standin
