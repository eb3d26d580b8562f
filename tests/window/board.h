// A layout of a test's own, above the main page.
#pragma once

#include <memory>
#include <string_view>

#include "qel/standin/pages/stage.h"
#include "tests/support/page_test.h"

namespace qel::standin {

inline std::shared_ptr<ScenePage> showBoard(Driver& driver, std::string_view xml) {
  driver.setLayout("Board", xml);
  auto& scene = driver.standIn().scene();
  auto board = scene.make<ScenePage>("Board");
  board->loadPtxiFile("Board");
  board->setAnchorPoint({});
  scene.root().addChild(board, kStackDepth);
  return board;
}

}  // namespace qel::standin
