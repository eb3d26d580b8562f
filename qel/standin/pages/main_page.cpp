// The host's main page.
#include "qel/standin/pages/main_page.h"

#include <fmt/core.h>

#include "qel/standin/pages/drawing.h"
#include "qel/standin/pages/stage.h"

namespace qel::standin {
namespace {

// Builds the main page and keeps its player texts current. PageStack::open calls construct, which
// makes one button for each entry of the sample's menu and lays them out in a grid, and then sends
// the opening events. The page's own handler holds the StatusBar, which fills the texts at
// "qelEnter" and looks for changes at each "qelExecute". A button only hands its action to
// Stage::perform, which queues it, so no page changes while the click is still running.
constexpr std::size_t kColumns = 4;

}  // namespace

// The empty optional makes the first call draw whatever the player holds. After that, one changed
// field sets all four texts again.
void StatusBar::update(SceneContainer& page, const UserBasicInfo& player) {
  const auto same = [&player](const Shown& shown) {
    return shown.level == player.level && shown.viplevel == player.viplevel && shown.power == player.power &&
           shown.maxpower == player.maxpower && shown.goldcoins == player.goldcoins &&
           shown.silvercoins == player.silvercoins && shown.name == player.name;
  };
  if (drawn_ && same(*drawn_)) return;
  // The values are matched by position, so their order must be that of the fields in Shown. Two
  // swapped ints would still compile.
  drawn_ = Shown{player.level,     player.viplevel,    player.power, player.maxpower,
                 player.goldcoins, player.silvercoins, player.name};
  setText(page, "hostPlayer", fmt::format("{}  Lv{}  VIP{}", player.name, player.level, player.viplevel));
  setText(page, "hostPower", fmt::format("{}/{}", player.power, player.maxpower));
  setText(page, "hostSilver", std::to_string(player.silvercoins));
  setText(page, "hostGold", std::to_string(player.goldcoins));
}

void MainPage::construct(ScenePage& page) {
  page.loadPtxiFile("HostMainPage");
  std::vector<std::shared_ptr<SceneContainer>> cells;
  for (const MenuEntry& entry : stage_.sample.menu()) {
    // The action is captured by value, since a click comes long after the loop's `entry` is gone.
    cells.push_back(makeButton(stage_.scene, "HostMenuEntry", entry.caption,
                               [this, action = entry.action] { stage_.perform(action); }));
    if (Sprite* icon = cells.back()->getVarSprite("hostIcon")) icon->setTexture(entry.caption);
  }
  fillGrid(page, "hostMenu", cells, kColumns);
  // The lambda is mutable because the bar it owns remembers what it drew from one event to the
  // next. A page constructed anew starts with a fresh bar.
  page.registerFunctionHandler([this, &page, status = StatusBar{}](std::string_view event) mutable {
    if (event == "qelEnter" || event == "qelExecute") status.update(page, stage_.services.serverData.player);
  });
}

}  // namespace qel::standin
