// How the host's own pages fill their layouts.
#include "qel/standin/pages/drawing.h"

#include <algorithm>

namespace qel::standin {

// These helpers build containers from layouts through the scene and reach their parts by variable
// name, passing over a part that is absent or, for a label, of another type. A button is a loaded
// layout with a caption and a press handler. The grid takes such finished containers, measures the
// first and places them all by its size.
void setText(SceneContainer& container, std::string_view label, std::string_view text) {
  if (auto* found = dynamic_cast<Label*>(container.find(label))) found->setString(text);
}

void setVisible(SceneContainer& container, std::string_view variable, bool visible) {
  if (Node* found = container.find(variable)) found->setVisible(visible);
}

std::shared_ptr<SceneContainer> loadLayout(Scene& scene, std::string_view layout) {
  auto container = scene.make<SceneContainer>();
  container->loadPtxiFile(layout);
  return container;
}

std::shared_ptr<SceneContainer> makeButton(Scene& scene, std::string_view layout, std::string_view caption,
                                           std::function<void()> pressed) {
  auto button = loadLayout(scene, layout);
  setText(*button, "hostCaption", caption);
  button->registerFunctionHandler([run = std::move(pressed)](std::string_view event) {
    if (event == "hostPress") run();
  });
  return button;
}

void fillGrid(SceneContainer& owner, std::string_view scrollView,
              const std::vector<std::shared_ptr<SceneContainer>>& cells, std::size_t columns) {
  ScrollView* scroll = owner.getVarScrollView(scrollView);
  if (!scroll) return;
  scroll->getContainer().removeAllChildren();
  // Callers pass zero columns when they have no cells, so this return also guards the division by
  // columns below.
  if (cells.empty()) return;

  const Size cell = cells.front()->getContentSize();
  const auto width = cell.width * static_cast<float>(columns);
  // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 lines.
  const std::size_t lines = (cells.size() + columns - 1) / columns;
  const auto height = cell.height * static_cast<float>(lines);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::size_t line = i / columns;
    // Y grows upwards, so the first line sits highest: 3 lines of height 50 start at 100, 50 and
    // 0.
    cells[i]->setPosition(
        {cell.width * static_cast<float>(i % columns), height - cell.height * static_cast<float>(line + 1)});
    scroll->getContainer().addChild(cells[i]);
  }
  const Size view = scroll->getViewSize();
  scroll->setContentSize({width, height});
  const float spare = view.width - width;
  // A width of 200 in a view of 300 is centred at 50; a width of 500 keeps its x within -200 to 0.
  const float x = spare >= 0 ? spare / 2 : std::clamp(scroll->getContentOffset().x, spare, 0.F);
  scroll->setContentOffset({x, view.height - height});
}

}  // namespace qel::standin
