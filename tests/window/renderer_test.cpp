// What is drawn where, and what a frame costs.
#include <limits>

#include "qel/standin/window/camera.h"
#include "tests/window/board.h"

namespace qel::standin {
namespace {

// Compares shots of the whole stage, pixel by pixel, to find where a change shows.
struct Drawing : PageTest {
  SDL_Surface& shoot() { return camera.shoot(standIn().scene()); }
  std::vector<Uint32> pixels() {
    // Reads the surface as one run of 640 by 960 pixels, which needs four bytes a pixel and no
    // padding between rows. The copy keeps a shot for comparison with a later one.
    const auto* first = static_cast<const Uint32*>(shoot().pixels);
    return {first, first + 640 * 960};
  }
  /// The rectangle around the pixels that `change` alters; y grows downwards.
  SDL_Rect changedBy(auto change) {
    const auto before = pixels();
    change();
    const auto after = pixels();
    std::vector<SDL_Point> points;
    for (int index = 0; index < 640 * 960; ++index) {
      // Rows lie one after another, so index 1290 is the point 10, 2.
      if (before.data()[index] != after.data()[index]) points.push_back({index % 640, index / 640});
    }
    // Stays all zero when no pixel differs, as SDL then leaves it alone. A change that draws
    // nothing thus fails the checks on width and on `liesIn`.
    SDL_Rect area{};
    SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &area);
    return area;
  }
  // An area lies within the bounds when cutting it to them leaves it as it was. An empty area
  // doesn't pass, since SDL reports no intersection for it.
  static bool liesIn(SDL_Rect area, SDL_Rect bounds) {
    SDL_Rect common{};
    return SDL_IntersectRect(&area, &bounds, &common) && SDL_RectEquals(&common, &area);
  }

  Camera camera;
};

TEST_F(Drawing, TextStaysInItsBox) {
  const auto board = showBoard(*this, R"(<stack style="page" w="640" h="960">
    <label var="mLine" w="200" h="40" at="center"/><label var="mBlock" w="200" h="90" lines="3" at="center"/></stack>)");
  const std::string poem = "床前明月光，疑是地上霜。举头望明月，低头思故乡。床前明月光，疑是地上霜。";
  const auto line = changedBy([&] { board->getVarLabelBMFont("mLine")->setString(poem); });
  // A centred box of 200 by 40 starts at 220, 460; two pixels more are allowed on each side. The
  // block of 200 by 90 starts at 220, 435 and gets the same margin.
  EXPECT_TRUE(liesIn(line, {218, 458, 204, 44}));
  // The lower limits here and below make sure that the text fills its box rather than vanishing.
  EXPECT_GT(line.w, 180);
  const auto block = changedBy([&] { board->getVarLabelBMFont("mBlock")->setString(poem); });
  EXPECT_TRUE(liesIn(block, {218, 433, 204, 94}));
  EXPECT_GT(block.h, 60);
}

TEST_F(Drawing, AScrollViewClipsAndEachStateAndImageLooksDifferent) {
  const auto board = showBoard(*this, R"(<stack style="page" w="640" h="960">
    <scroll var="mView" w="40" h="20" at="center"/><button var="mButton" at="top"/></stack>)");
  const auto sprite = host().engine.createSprite("a.png");
  sprite->setContentSize({160, 160});
  // Where the view of 40 by 20 lies when centred. The sprite is far larger, so anything unclipped
  // would show outside.
  const SDL_Rect view{300, 470, 40, 20};
  EXPECT_TRUE(liesIn(changedBy([&] { board->getVarScrollView("mView")->getContainer().addChild(sprite); }), view));
  EXPECT_TRUE(liesIn(changedBy([&] { sprite->setTexture("b.png"); }), view));

  auto& button = board->find("mButton")->edit();
  EXPECT_GT(changedBy([&] { button.enabled = false; }).w, 100);
  // Reset between the measurements, so that each compares one state with the plain button.
  button.enabled = true;
  EXPECT_GT(changedBy([&] { button.pressed = true; }).w, 100);
  button.pressed = false;
  EXPECT_GT(changedBy([&] { button.selected = true; }).w, 100);
}

TEST_F(Drawing, TextIsRasterisedOnceInABoundedCache) {
  const auto board = showBoard(*this, R"(<stack w="640" h="960"><label var="mText"/></stack>)");
  shoot();
  // The shot above has painted all that is there, so from here on only the new text may add to the
  // count: neither the move nor the second shot does.
  const auto painted = camera.renderer().texts().painted();
  EXPECT_GT(painted, 0);
  board->setPosition({3, 5});
  board->getVarLabelBMFont("mText")->setString("新");
  shoot();
  shoot();
  EXPECT_EQ(camera.renderer().texts().painted(), painted + 1);

  const Owned<SDL_Renderer, SDL_DestroyRenderer> target(SDL_CreateSoftwareRenderer(&shoot()));
  TextureCache cache(*target, 100'000);
  // 50 by 50 pixels of 32 bits take 10,000 bytes, so a hundred of these can't all stay within the
  // limit.
  const auto paint = [] { return Surface(SDL_CreateRGBSurface(0, 50, 50, 32, 0, 0, 0, 0)); };
  for (int second = 0; second < 100; ++second) {
    cache.get("the title", paint);
    cache.get(std::to_string(second), paint);
    ASSERT_LE(cache.bytes(), 100'000);
  }
  // The title once and the hundred numbers once each. Had the title been dropped in between, it
  // would have been painted again.
  EXPECT_EQ(cache.painted(), 101) << "what every frame uses is never dropped";
}

TEST_F(Drawing, ScrollingTenThousandRowsCostsWhatAHundredDo) {
  setLayout("Line", R"(<ListRow h="100"><label var="mName"/></ListRow>)");
  const auto scrollThrough = [&](int rows) {
    const auto board = showBoard(*this, R"(<PageFrame><scroll var="mView"/></PageFrame>)");
    auto& view = *board->getVarScrollView("mView");
    const auto list = host().engine.createListFacade(view);
    list->init(6, 6);
    int bound = 0;
    for (int index = 0; index < rows; ++index) {
      // Only the first items bring a row of their own; the others are added as data with a null
      // row.
      auto row = index < list->getMaxDynamicControledItemViewsNum() ? host().engine.createRow("Line") : nullptr;
      if (row) {
        // The handler takes a plain pointer, since an owning one would let the row keep itself
        // alive.
        row->registerFunctionHandler([&bound, self = row.get()](std::string_view) {
          self->getVarLabelBMFont("mName")->setString(std::to_string(self->getItemDate()->mID));
          ++bound;
        });
      }
      list->addItem({index, index, {0, 100.F * static_cast<float>(index)}}, row);
    }
    view.setContentSize({600, 100.F * static_cast<float>(rows)});
    list->setDynamicItemsStartPosition(0);

    // A camera for each run, so that its text cache starts empty and the counts can be compared.
    Camera own;
    int visited = 0;
    // Thirty steps of one row each, which stay inside even the shorter list of 10,000 pixels.
    for (float offset = 0; offset < 3000; offset += 100) {
      view.setContentOffset({0, -offset});
      frames();
      own.shoot(standIn().scene());
      visited += own.renderer().visited();
    }
    // Otherwise this board would still be in the scene, and be visited, in the next run.
    board->removeFromParent();
    return std::tuple(bound, visited, own.renderer().texts().painted());
  };
  const auto cost = scrollThrough(100);
  // Guards the comparison below, which two runs that bind nothing would pass as well.
  EXPECT_GT(std::get<0>(cost), 30);
  EXPECT_EQ(scrollThrough(10'000), cost);
}

TEST_F(Drawing, HostileLooksDoNoHarm) {
  const auto board = showBoard(*this, R"(<stack w="640" h="960">
    <label var="mText" lines="2"/><sprite var="mImage" image="a.png"/><panel var="mPanel" style="title"/></stack>)");
  for (const float number : {0.F, -50.F, 0.01F, 1e30F, std::numeric_limits<float>::quiet_NaN()}) {
    for (const auto* name : {"mText", "mImage", "mPanel"}) {
      auto& look = board->find(name)->edit();
      // A stray byte, a character cut short, a zero between line ends and an emoji, then a long
      // word without a break. The length of 10 is given because the zero would otherwise end the
      // string.
      look.text = std::string("\xFF\xE4\xB8\n\0\n\xF0\x9F\x98\x80", 10) + std::string(300, 'w');
      look.fontSize = look.rotation = look.size.height = number;
      shoot();
      // The height, font size and rotation still hold the number here, so this shot has them all
      // at once.
      look.size.width = look.scaleX = look.shown.width = number;
      shoot();
      look.size.width = 100;
      look.scaleX = look.shown.width = 1;
    }
  }
  EXPECT_LE(camera.renderer().texts().bytes(), Renderer::kBudget);
}

}  // namespace
}  // namespace qel::standin
