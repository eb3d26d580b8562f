// The real window under real clicks and keys. ctest gives it an X server of its own.
#include "qel/standin/window/window.h"

#include <chrono>
#include <cstdlib>

#include <fmt/core.h>

#include "qel/game/game.h"
#include "qel/standin/driver/captions.h"
#include "tests/window/board.h"

namespace qel::standin {
namespace {

// Plays the installed game in a window on a real display. Input goes through the X server, so its
// effect must be waited for with `soon`.
struct RealWindow : PageTest {
  RealWindow() : PageTest(game::install) {}

  // Not in the constructor, because a fatal assertion returns from its function, which GoogleTest
  // doesn't allow there.
  void SetUp() override {
    serve();
    window = Window::open(*this);
    ASSERT_TRUE(window) << "There is no display: run this through scripts/test.";
    window->frame();
  }

  /// Runs the window until the condition holds; false when it never does.
  bool soon(auto condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (window->frame() && std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
    }
    return false;
  }
  bool soonInFront(std::string_view name) {
    return soon([&] { return pages().back() == name; });
  }

  static void xdotool(const std::string& commands) { EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0); }
  // Ends in a space, so that a further xdotool command can follow in the same call.
  std::string moveTo(Point point) const {
    const auto [x, y] = window->onDesktop(point);
    return fmt::format("mousemove {} {} ", x, y);
  }
  void click(const std::string& caption) {
    wait(1);  // Lists have moved in.
    const auto* button = revealButton(standIn().scene().root(), caption);
    ASSERT_TRUE(button) << caption;
    xdotool(moveTo(centreOf(*button)) + "click 1");
  }

  std::unique_ptr<Window> window;
};

TEST_F(RealWindow, TheCumulativeLoginRoadIsPlayedWithTheMouse) {
  click("活动中心");
  ASSERT_TRUE(soon([&] { return isOpen("AdventurePage"); }));
  click("累计登录");
  ASSERT_TRUE(soon([&] { return pages().back() == "AccumulationLogin" && !rowKeys().empty(); }));
  wait(1);

  auto& list = dynamic_cast<ScrollView&>(node("mMemberContent"));
  const Point middle = centreOf(SceneNode::of(list));
  const float start = list.getContentOffset().y;
  // Button 5 is the wheel turned down, and one notch moves the list by 60.
  xdotool(moveTo(middle) + "click 5");
  ASSERT_TRUE(soon([&] { return list.getContentOffset().y == start + 60; }));
  // The content follows the pointer: dragging by -50 takes the offset from start + 60 to start +
  // 10.
  xdotool(moveTo(middle) + "mousedown 1 " + moveTo(middle - Point{0, 50}) + "mouseup 1");
  ASSERT_TRUE(soon([&] { return list.getContentOffset().y == start + 10; }));

  // Both coins together, so the check holds whichever of them the reward pays.
  const auto wealth = [&] { return player().silvercoins + player().goldcoins; };
  const auto before = wealth();
  click(tr("@GetReward"));
  ASSERT_TRUE(soonInFront("GoodsShowListPage"));
  EXPECT_GT(wealth(), before);
  xdotool("key Escape");
  EXPECT_TRUE(soonInFront("AccumulationLogin"));
}

TEST_F(RealWindow, AnIdlePageSleepsAndIsDrawnWhenItsCountDownTicks) {
  open("OnlineRewardPage");
  ASSERT_TRUE(soon([&] { return text("mTimer") == "00:00:09"; }));  // Within a second, the page has come to rest.
  const auto tick = std::chrono::steady_clock::now();
  // Counted from a page at rest, so that only the ticks to 8 and to 7 add drawings.
  const int drawn = window->drawings();
  int frames = 0;
  ASSERT_TRUE(soon([&] {
    ++frames;
    return text("mTimer") == "00:00:07";
  }));
  // Two ticks take two seconds, less a little because the 9 is noticed only after it appeared.
  EXPECT_GT(std::chrono::steady_clock::now() - tick, std::chrono::milliseconds(1900));
  EXPECT_EQ(window->drawings() - drawn, 2);
  EXPECT_LT(frames, 10) << "rather than 60 a second";
}

TEST_F(RealWindow, ACountDownIsDrawnAsEachOfItsSecondsPassesWhenEverItStarted) {
  open("OnlineRewardPage");
  ASSERT_TRUE(soon([&] { return text("mTimer") == "00:00:09"; }));
  // The next gift's count-down starts half-way through one of the clock's seconds.
  const auto& clock = standIn().services().clock;
  // Moves the clock to the middle of a second: at 0.3 past, it advances by 1.2 and stops at 0.5.
  standIn().frame(1.5F - static_cast<float>(clock.elapsed() % 1'000'000) / 1e6F);
  reply(30302, "OnlineRewardId: 2 remainTime: 30");
  const std::int64_t started = clock.elapsed();
  struct Drawn {
    int left;
    std::int64_t late;  ///< Microseconds after the count-down reached it.
  };
  std::vector<Drawn> drawn;
  ASSERT_TRUE(soon([&] {
    const std::string shown = text("mTimer");
    const int left = std::stoi(shown.substr(shown.rfind(':') + 1));
    // Notes a number only when it first shows; later frames with the same number would look late.
    if (drawn.empty() || drawn.back().left != left) {
      // 28 is due two seconds after the start, so seeing it at 2,100,000 microseconds makes it
      // 100,000 late.
      drawn.push_back({left, clock.elapsed() - started - (30 - left) * 1'000'000});
    }
    return left == 27;
  }));
  ASSERT_EQ(drawn.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn[i].left, 30 - i);
    // A display that changed only on the clock's own whole seconds would be half a second off and
    // fail here.
    EXPECT_LT(drawn[i].late, 250'000) << drawn[i].left;
  }
}

TEST_F(RealWindow, TypedTextReachesThePage) {
  const auto board = showBoard(*this, "<node/>");
  std::string received;
  board->registerFunctionHandler([&, page = board.get()](std::string_view) { received = page->getInputboxContent(); });
  board->registerLibOS();
  host().libOS.showInputbox(false);
  window->frame();

  xdotool(moveTo({320, 480}) + "type ab");
  // Waits until the typed letters are in the draft, so that the committed text is sure to come
  // after them.
  ASSERT_TRUE(soon([&] { return standIn().stage().input.draft() == "ab"; }));
  SDL_Event committed{.text = {.type = SDL_TEXTINPUT, .text = "龙魂"}};  // As an input method sends it.
  SDL_PushEvent(&committed);
  // Takes in the committed text before the keys below are sent.
  window->frame();
  xdotool("key BackSpace Return");
  ASSERT_TRUE(soon([&] { return !typing(); }));
  // BackSpace has removed one whole character, which is three bytes in UTF-8, and Return has
  // handed over the rest.
  EXPECT_EQ(received, "ab龙");
}

}  // namespace
}  // namespace qel::standin
