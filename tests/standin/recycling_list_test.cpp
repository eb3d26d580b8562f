// The recycling list.
#include "qel/standin/scene/recycling_list.h"

#include <functional>

#include "tests/standin/scene_fixture.h"

namespace qel::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Rows of 100x100 in a view of 300x300.
struct RecyclingLists : SceneFixture {
  // Lays out numbered items by the given function and shows the top end of the content. Only the
  // first items get a view; the list moves these views to whichever items come into sight.
  void build(int count, const std::function<Point(int)>& place, Size content) {
    layouts["Row"] = layouts["Other"] = R"(<stack w="100" h="100"><label var="t"/></stack>)";
    list->clearAllItems();
    scroll.getContainer().removeAllChildren();
    for (int k = 0; k < count; ++k) {
      std::shared_ptr<ScriptContentBase> view;
      if (k < list->getMaxDynamicControledItemViewsNum()) {
        view = scene.createRow("Row");
        // The handler takes the row by reference, as a shared pointer held by the row's own
        // handler would keep the row alive for ever.
        view->registerFunctionHandler([this, &row = *view](std::string_view) {
          ++draws;
          if (whileDrawing) whileDrawing(row);
          // This comes after whileDrawing, which may have swapped the layout or cleared the list.
          // So the label is looked up afresh, and the item is tested before it is used.
          if (row.getItemDate()) row.getVarLabelBMFont("t")->setString(std::to_string(row.getItemDate()->mID));
        });
      }
      list->addItem({k, k, place(k)}, view);
    }
    scroll.setContentSize(content);
    scroll.setContentOffset({0, 300 - content.height});
    // Starting draws every view again, so it comes last, once the content and its offset are in
    // place.
    list->setDynamicItemsStartPosition(count - 1);
  }

  void buildColumn(int count) {
    build(count, [](int k) { return Point{0, hundreds(k)}; }, {100, hundreds(count)});
  }

  static float hundreds(int count) { return 100 * static_cast<float>(count); }

  /// What is drawn at a point of the view.
  std::string textAt(Point point) {
    for (const auto& view : SceneNode::of(scroll.getContainer()).children()) {
      const Point inside = view->convertToNodeSpace(point);
      // The upper bounds are exclusive, so a point on the border of two rows belongs to one of
      // them only.
      if (inside.x >= 0 && inside.x < 100 && inside.y >= 0 && inside.y < 100) {
        return view->shared<SceneRow>()->find("t")->look().text;
      }
    }
    return "nothing";
  }

  // The scene's root keeps the page alive after show() returns. The list is made from this view,
  // so it must be declared after it.
  ScrollView& scroll = *show(R"(<scroll var="s" w="300" h="300"/>)")->getVarScrollView("s");
  std::unique_ptr<RecyclingList> list = std::make_unique<RecyclingList>(dynamic_cast<SceneScroll&>(scroll));
  std::function<void(ScriptContentBase&)> whileDrawing;
  int draws = 0;
};

TEST_F(RecyclingLists, TwelveViewsShowTenThousandRowsAndOnlyNewRowsAreDrawn) {
  buildColumn(10'000);
  EXPECT_EQ(draws, 12);
  EXPECT_EQ(textAt({50, 250}), "9999");

  // Moves the container itself, not through the scroll view; the list has to follow that as well.
  // The point at 50 then lies at 500,050 in the content, which is row 5000.
  scroll.getContainer().setPosition({0, -hundreds(5000)});
  EXPECT_EQ(textAt({50, 50}), "5000");
  EXPECT_EQ(textAt({50, 250}), "5002");
  draws = 0;
  scroll.setContentOffset({0, -hundreds(4999)});
  EXPECT_EQ(textAt({50, 50}), "4999");
  // Going down by one row brings only row 4999 into sight; the others keep their views and are not
  // drawn again.
  EXPECT_EQ(draws, 1);

  list->setDynamicItemsStartPosition(-7);
  // One draw from the scroll and twelve from the restart. A start out of range leaves the offset
  // as it was.
  EXPECT_EQ(draws, 13);
  EXPECT_EQ(textAt({50, 50}), "4999");
  EXPECT_EQ(list->reveal(0)->find("t")->look().text, "0");
  EXPECT_EQ(scroll.getContentOffset(), Point{});
}

TEST_F(RecyclingLists, StripsAndGridsRecycleToo) {
  build(50, [](int k) { return Point{hundreds(k), 0}; }, {hundreds(50), 100});
  scroll.setContentOffsetInDuration({-hundreds(40), 0}, 1);
  scene.advance(1);
  EXPECT_EQ(textAt({250, 50}), "42");

  build(90, [](int k) { return Point{hundreds(k % 3), hundreds(29 - k / 3)}; }, {100, hundreds(30)});
  scroll.setContentOffset({0, -50});
  // 299 + 50 = 349 lies in the fourth row from the bottom, where 29 - k / 3 = 3, so its first
  // column is 26 * 3 = 78.
  EXPECT_EQ(textAt({50, 299}), "78");
  EXPECT_EQ(textAt({250, 1}), "89");
}

TEST_F(RecyclingLists, TooFewViewsAreAComplaint) {
  build(50, [](int k) { return Point{hundreds(k % 5), hundreds(k / 5)}; }, {500, hundreds(10)});
  // Three rows of five are 15 items at the heights in view, more than the 12 views of the column
  // above.
  EXPECT_THAT(complaints.take(), ElementsAre(HasSubstr("too few")));
}

TEST_F(RecyclingLists, ARowMaySwapItsLayoutOrDestroyTheListWhileItIsDrawn) {
  whileDrawing = [](ScriptContentBase& row) { row.loadPtxiFile(row.getItemDate()->mID % 2 ? "Other" : "Row"); };
  buildColumn(40);
  EXPECT_EQ(list->reveal(3)->layoutName(), "Other");
  EXPECT_EQ(textAt({50, 50}), "3");

  whileDrawing = [this](ScriptContentBase&) {
    list->clearAllItems();
    scroll.getContainer().removeAllChildren();
    list.reset();
  };
  draws = 0;
  scroll.setContentOffset({0, -hundreds(30)});
  // Three new rows come into sight, but the first draw destroys the list, so the other two must
  // not be drawn.
  EXPECT_EQ(draws, 1);
}

TEST_F(RecyclingLists, AListMayBeEmptyOrOutliveItsScrollView) {
  buildColumn(0);
  EXPECT_FALSE(list->reveal(0));
  buildColumn(3);
  scene.clear();
  list->setDynamicItemsStartPosition(0);
  EXPECT_FALSE(list->reveal(0));
  // All three draws are from the column of 3: neither the empty list nor the one without its
  // scroll view draws anything.
  EXPECT_EQ(draws, 3);
}

}  // namespace
}  // namespace qel::standin
