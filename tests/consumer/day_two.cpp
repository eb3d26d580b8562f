// A host's second day: the pages that it opens itself count down on its own clock, and a request that its network
// could not send reaches them as a failure.
#include "day_two.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qel/framework/feature_layer.h"
#include "qel/game/game.h"
#include "qel/standin/driver/stand_in_host.h"

namespace {

using qel::standin::ScenePage;

/// The engine's clock, which it moves itself: whole seconds, in UTC.
class EngineClock final : public qel::Clock {
 public:
  std::int64_t now() const override { return seconds; }
  qel::LocalTime localTime(std::int64_t time) const override {
    const auto at = static_cast<std::time_t>(time);
    std::tm parts{};
    if (!gmtime_r(&at, &parts)) return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
  }

  std::int64_t seconds = 1'750'000'000;
};

/// The engine's network: its requests travel over the stand-in's line to the stand-in's server, except those of the
/// opcode that it cannot send, which come back to the pages as a failure on the next frame.
class Network final : public qel::PacketManager {
 public:
  explicit Network(qel::PacketManager& line) : line_(line) {}

  void sendPakcet(int opcode, std::string_view bytes, bool expectReply) override {
    tried.push_back(opcode);
    if (opcode == unsendable) {
      ++unsent_;
    } else {
      line_.sendPakcet(opcode, bytes, expectReply);
    }
  }
  void registerPacketHandler(int opcode, qel::PacketScriptHandler handler) override {
    line_.registerPacketHandler(opcode, std::move(handler));
  }

  void tellFailures(qel::standin::StandInHost& standIn) {
    for (; unsent_ > 0; --unsent_) standIn.stage.connection.fail(qel::standin::Failure::SendFailed);
  }

  int unsendable = 0;
  std::vector<int> tried;

 private:
  qel::PacketManager& line_;
  int unsent_ = 0;
};

// A host that builds with -Wextra names only the services that it swaps.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wmissing-field-initializers"

/// The services first, then the layer; the pages go before both.
struct Game {
  explicit Game(const qel::standin::Sample& sample) : standIn(sample) {
    standIn.attach(layer);
    qel::game::install(layer);
    layer.GamePrecedure_preEnterMainMenu();
  }
  ~Game() { standIn.clear(); }

  void frame() {
    standIn.frame(1.0F / 60);
    network.tellFailures(standIn);
  }

  /// Made, put on the screen and entered, as the engine does with a container of its own.
  std::shared_ptr<ScenePage> open(const std::string& name, int tag = 0) {
    auto page = standIn.scene.make<ScenePage>(name);
    if (!layer.construct("qelCreat_" + name, *page)) return nullptr;
    page->setTag(tag);
    standIn.scene.root().addChild(page);
    for (const auto* event : {"qelInit", "qelLoad", "qelEnter"}) page->send(event);
    standIn.settle();
    return page;
  }

  void close(ScenePage& page) {
    for (const auto* event : {"qelExit", "qelUnLoad"}) page.send(event);
    page.removeFromParent();
    standIn.settle();
  }

  qel::standin::StandInHost standIn;
  EngineClock clock;
  Network network{standIn.stage.connection};
  qel::FeatureLayer layer{standIn.host({.packets = &network, .clock = &clock})};
};

#pragma GCC diagnostic pop

std::string textOf(const ScenePage& page, std::string_view variable) {
  const auto* label = dynamic_cast<const qel::Label*>(page.find(variable));
  return label ? label->getString() : "(no label " + std::string(variable) + ")";
}

/// Of the page's own layout.
qel::standin::SceneButton* buttonOf(const ScenePage& page, std::string_view selector) {
  const auto& buttons = page.buttons();
  const auto found = std::ranges::find(buttons, selector, &qel::standin::SceneButton::selector);
  return found == buttons.end() ? nullptr : found->get();
}

}  // namespace

std::vector<std::string> playDayTwo(const qel::standin::Sample& sample) {
  std::vector<std::string> failures;
  const auto expect = [&](bool holds, std::string what) {
    if (!holds) failures.push_back(std::move(what));
  };
  Game game(sample);

  // The mystery shop restocks in 5400 seconds. Its count-down ticks on the engine's clock, not on the frames.
  const auto shop = game.open("MysteryShopPage");
  if (!shop) return {"no MysteryShopPage"};
  game.frame();
  game.clock.seconds += 1;
  game.frame();
  expect(textOf(*shop, "mCD") == "01:29:59", "a second later the shop's count-down shows " + textOf(*shop, "mCD"));
  for (int frame = 0; frame < 120; ++frame) game.frame();
  expect(textOf(*shop, "mCD") == "01:29:59",
         "two seconds of frames moved the shop's count-down to " + textOf(*shop, "mCD"));
  game.clock.seconds += 64;
  game.frame();
  expect(textOf(*shop, "mCD") == "01:28:55",
         "64 seconds of the engine's clock later the shop's count-down shows " + textOf(*shop, "mCD"));
  game.close(*shop);

  // A draw that cannot leave locks the wheel until its failure arrives, and then it may be tried again.
  constexpr int kDraw = 333;
  game.network.unsendable = kDraw;
  const auto wheel = game.open("TurnTable", 155);
  if (!wheel) return {"no TurnTable"};
  game.frame();
  for (int tap = 1; tap <= 2; ++tap) {
    qel::standin::SceneButton* draw = buttonOf(*wheel, "onDraw1time");
    if (!draw) return {"there is no draw to press"};
    draw->tap();
    game.standIn.settle();
    draw->tap();  // Locked: the draw has not failed yet.
    game.standIn.settle();
    expect(std::ranges::count(game.network.tried, kDraw) == tap,
           "the wheel tried " + std::to_string(std::ranges::count(game.network.tried, kDraw)) + " draws by tap " +
               std::to_string(tap));
    game.frame();
  }
  game.close(*wheel);

  for (const auto& complaint : game.standIn.complaints.take())
    failures.push_back("the stand-in complains: " + complaint);
  return failures;
}
