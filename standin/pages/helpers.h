// What the host's own pages share.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "standin/scene/scene.h"

namespace qel::standin {

/// What stands before the first separator and what after it, both without blanks at their ends.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator);
/// 0 for a text that is no number.
int numberIn(std::string_view text);

/// These skip a variable that the layout lacks.
void setText(SceneContainer& container, std::string_view label, std::string_view text);
void setVisible(SceneContainer& container, std::string_view variable, bool visible);

std::shared_ptr<SceneContainer> loadLayout(Scene& scene, std::string_view layout);
/// A layout whose label "hostCaption" shows the caption and whose button "hostPress" runs the function.
std::shared_ptr<SceneContainer> makeButton(Scene& scene, std::string_view layout, std::string_view caption,
                                           std::function<void()> pressed);
/// Replaces the content of a scroll view by equal cells in that many columns. It shows the top, and keeps its x.
void fillGrid(SceneContainer& owner, std::string_view scrollView,
              const std::vector<std::shared_ptr<SceneContainer>>& cells, std::size_t columns);

}  // namespace qel::standin
