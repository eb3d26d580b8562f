// A host's second day: the pages that it opens itself count down on its own clock, and a request that its network
// could not send, or that got no answer in time, reaches them as a failure; the notice sent at the start never does.
#include "day_two.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game.h"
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

/// The engine's network: its requests travel over the stand-in's line to the stand-in's server, which answers a
/// request N on N + 1. As docs/host.md says, one sent with `expectReply` that has no answer after `kTimeout` seconds
/// of the engine's clock fails with "qelTimeout", but the start-up notice, which nothing awaits. Requests of the
/// opcode that it cannot send fail on the next frame; those of the slow opcode reach the server `latency` late.
class Network final : public qel::PacketManager {
 public:
  static constexpr std::int64_t kTimeout = 10;
  static constexpr int kStartUpNotice = 3011;

  Network(qel::standin::Connection& line, const EngineClock& clock) : line_(line), clock_(clock) {
    line_.onReply = [this](int opcode) {
      const auto request = std::ranges::find(due_, opcode - 1, &Due::opcode);
      if (request != due_.end()) due_.erase(request);
    };
  }
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;
  ~Network() override { line_.onReply = nullptr; }

  void sendPakcet(int opcode, std::string_view bytes, bool expectReply) override {
    tried.push_back(opcode);
    if (opcode == unsendable) {
      unsent_.push_back(opcode);
      return;
    }
    if (expectReply && opcode != kStartUpNotice) due_.push_back({opcode, clock_.seconds + kTimeout});
    if (opcode == slow) {
      held_.push_back({opcode, std::string(bytes), expectReply, clock_.seconds + latency});
    } else {
      line_.sendPakcet(opcode, bytes, expectReply);
    }
  }
  void registerPacketHandler(int opcode, qel::PacketScriptHandler handler) override {
    line_.registerPacketHandler(opcode, std::move(handler));
  }
  void registerFailureHandler(qel::FailureScriptHandler handler) override {
    line_.registerFailureHandler(std::move(handler));
  }

  /// Each frame: the slow requests whose time has come leave, and the pages hear of those that failed.
  void tick() {
    for (auto request = held_.begin(); request != held_.end();) {
      if (clock_.seconds < request->leaves) {
        ++request;
        continue;
      }
      line_.sendPakcet(request->opcode, request->bytes, request->expectReply);
      request = held_.erase(request);
    }
    for (const int opcode : std::exchange(unsent_, {})) line_.fail(qel::standin::Failure::SendFailed, opcode);
    while (!due_.empty() && due_.front().by <= clock_.seconds) {
      const int opcode = due_.front().opcode;
      timedOut.push_back(opcode);
      due_.erase(due_.begin());
      line_.fail(qel::standin::Failure::Timeout, opcode);
    }
  }

  int unsendable = 0;
  int slow = 0;
  std::int64_t latency = 0;
  std::vector<int> tried;
  std::vector<int> timedOut;

 private:
  struct Due {
    int opcode;
    std::int64_t by;
  };
  struct Held {
    int opcode;
    std::string bytes;
    bool expectReply;
    std::int64_t leaves;
  };

  qel::standin::Connection& line_;
  const EngineClock& clock_;
  std::vector<Due> due_;  ///< In the order sent, which is the order in which they fall due.
  std::vector<Held> held_;
  std::vector<int> unsent_;  ///< Requests that could not be sent, by opcode.
};

// A host that builds with -Wextra names only the services that it swaps.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wmissing-field-initializers"

/// The host's own services: its clock and its network.
struct EngineServices {
  explicit EngineServices(qel::standin::StandInHost& standIn) : network(standIn.stage.connection, clock) {}
  qel::standin::Swaps swaps() { return {.packets = &network, .clock = &clock}; }

  EngineClock clock;
  Network network;
};

#pragma GCC diagnostic pop

struct DayTwo : Game<EngineServices> {
  using Game::Game;

  void frame() {
    standIn.frame(1.0F / 60);
    network.tick();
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
};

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

constexpr int kDraw = 333;

std::string listOf(const std::vector<int>& opcodes) {
  std::string text;
  for (const int opcode : opcodes) text += (text.empty() ? "" : ", ") + std::to_string(opcode);
  return text.empty() ? "nothing" : text;
}

/// Taps the wheel's single draw, and tells how many draws the wheel has sent so far.
std::ptrdiff_t tapDraw(DayTwo& game, const ScenePage& wheel) {
  if (qel::standin::SceneButton* draw = buttonOf(wheel, "onDraw1time")) draw->tap();
  game.standIn.settle();
  return std::ranges::count(game.network.tried, kDraw);
}

using Expect = std::function<void(bool holds, std::string what)>;

/// The mystery shop counts down on the engine's clock, and a draw that cannot leave, or that is lost, locks the wheel
/// until its failure arrives.
void playClockAndFailures(DayTwo& game, const Expect& expect) {
  // The mystery shop restocks in 5400 seconds. Its count-down ticks on the engine's clock, not on the frames.
  const auto shop = game.open("MysteryShopPage");
  if (!shop) return expect(false, "no MysteryShopPage");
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
  game.network.unsendable = kDraw;
  const auto wheel = game.open("TurnTable", 155);
  if (!wheel) return expect(false, "no TurnTable");
  game.frame();
  for (int tap = 1; tap <= 2; ++tap) {
    tapDraw(game, *wheel);
    const auto tried = tapDraw(game, *wheel);  // Locked: the draw has not failed yet.
    expect(tried == tap, "the wheel tried " + std::to_string(tried) + " draws by tap " + std::to_string(tap));
    game.frame();
  }

  // One that gets no answer times out.
  game.network.unsendable = 0;
  game.network.slow = kDraw;
  game.network.latency = 2 * Network::kTimeout;
  tapDraw(game, *wheel);
  game.clock.seconds += Network::kTimeout - 1;
  game.frame();
  expect(tapDraw(game, *wheel) == 3, "the wheel was free again before its lost draw timed out");
  game.clock.seconds += 1;
  game.frame();
  expect(game.network.timedOut == std::vector{kDraw},
         "the network timed out " + listOf(game.network.timedOut) + ", not the lost draw alone");
  expect(tapDraw(game, *wheel) == 4, "the lost draw's timeout left the wheel locked");
  game.close(*wheel);
}

/// The notice sent at the start awaits nothing, so the network never times it out: a draw sent before its timeout
/// would fall due, and answered after it, keeps the wheel locked until its own reply.
void playDrawAcrossStartUp(DayTwo& game, const Expect& expect) {
  const auto wheel = game.open("TurnTable", 155);
  if (!wheel) return expect(false, "no TurnTable");
  game.frame();
  game.network.slow = kDraw;
  game.network.latency = Network::kTimeout - 1;
  game.clock.seconds += 2;
  tapDraw(game, *wheel);
  // When a timeout of the notice would fall due, the draw is still on its way.
  game.clock.seconds += Network::kTimeout - 2;
  game.frame();
  expect(tapDraw(game, *wheel) == 1, "the wheel sent a second draw once the notice's timeout would have fallen due");
  // A second later the draw reaches the server, a second before its own timeout, and its reply spins the wheel.
  game.clock.seconds += 1;
  game.frame();
  game.frame();
  expect(wheel->runningTimeline().starts_with("Praze"), "the draw's late reply did not spin the wheel");
  expect(tapDraw(game, *wheel) == 1, "the wheel sent a second draw while it spun");
  expect(game.network.timedOut.empty(), "the network timed out " + listOf(game.network.timedOut) + " across start-up");
  game.close(*wheel);
}

}  // namespace

std::vector<std::string> playDayTwo(const qel::standin::Sample& sample) {
  std::vector<std::string> failures;
  const Expect expect = [&](bool holds, std::string what) {
    if (!holds) failures.push_back(std::move(what));
  };
  for (const auto play : {playClockAndFailures, playDrawAcrossStartUp}) {
    DayTwo game(sample);
    play(game, expect);
    for (const auto& complaint : game.standIn.complaints.take())
      failures.push_back("the stand-in complains: " + complaint);
  }
  return failures;
}
