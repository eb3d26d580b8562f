// The host's main page: the player's title bar and the sample's menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "qel/host/player_records.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/containers.h"

namespace qel::standin {

class Stage;

/// Keeps the fragment "HostStatus" of a layout in step with the player.
class QEL_STANDIN_EXPORT StatusBar {
 public:
  void update(SceneContainer& page, const UserBasicInfo& player);

 private:
  /// What the bar shows of the player: a frame compares only that, the numbers first.
  struct Shown {
    int level = 0;
    int viplevel = 0;
    int power = 0;
    int maxpower = 0;
    int goldcoins = 0;
    std::int64_t silvercoins = 0;
    std::string name;
  };
  std::optional<Shown> drawn_;
};

class QEL_STANDIN_EXPORT MainPage {
 public:
  static constexpr std::string_view kName = "MainPage";

  explicit MainPage(Stage& stage) : stage_(stage) {}

  void construct(ScenePage& page);

 private:
  Stage& stage_;
};

}  // namespace qel::standin
