// How the host's own pages fill their layouts.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "qel/standin/scene/scene.h"

namespace qel::standin {

/// These skip a variable that the layout lacks.
void setText(SceneContainer& container, std::string_view label, std::string_view text);
void setVisible(SceneContainer& container, std::string_view variable, bool visible);

std::shared_ptr<SceneContainer> loadLayout(Scene& scene, std::string_view layout);
/// A layout whose label "hostCaption" shows the caption and whose button "hostPress" runs the function.
std::shared_ptr<SceneContainer> makeButton(Scene& scene, std::string_view layout, std::string_view caption,
                                           std::function<void()> pressed);
/// Replaces the content of a scroll view by equal cells in that many columns. It shows the top, and keeps its x
/// unless the cells fit, when it centres them.
void fillGrid(SceneContainer& owner, std::string_view scrollView,
              const std::vector<std::shared_ptr<SceneContainer>>& cells, std::size_t columns);

}  // namespace qel::standin
