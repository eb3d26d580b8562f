// A scene alone, with layouts given as text.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "qel/standin/scene/scene.h"

namespace qel::standin {

// Runs a scene without host or server. A complaint that the test has not taken by its end fails
// it, so a test that expects some must take them.
struct SceneFixture : testing::Test {
  ~SceneFixture() override { EXPECT_THAT(complaints.take(), testing::IsEmpty()); }

  /// A page on the screen that records its events.
  std::shared_ptr<ScenePage> show(std::string xml) {
    // Each page gets a layout name of its own, so one test can show several.
    const std::string name = "Page" + std::to_string(++shown);
    layouts[name] = std::move(xml);
    auto page = scene.make<ScenePage>(name);
    page->registerFunctionHandler([this](std::string_view event) { events.emplace_back(event); });
    // The handler is set before this, so it is already there for whatever the load reports.
    page->loadPtxiFile(name + ".ptxi");
    scene.root().addChild(page);
    return page;
  }

  std::map<std::string, std::string> layouts;
  std::vector<std::string> events;
  int shown = 0;
  Complaints complaints;
  // Declared after the layouts and complaints that it uses, so it is destroyed before them.
  Scene scene{complaints,
              {.layout = [this](std::string_view name) -> std::optional<LayoutSource> {
                 // Looked up when the scene asks, so a test may add layouts at any time before
                 // they are needed.
                 const auto found = layouts.find(std::string(name));
                 if (found == layouts.end()) return std::nullopt;
                 return LayoutSource{found->first + ".xml", found->second};
               },
               .text = [](std::string_view key) { return "text of " + std::string(key); },
               .qualityColor =
                   [](int) {
                     return Color3B{1, 2, 3};
                   }}};
};

}  // namespace qel::standin
