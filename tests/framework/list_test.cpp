// The recycling list build in its shapes.
#include "qel/framework/lists/list.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "tests/framework/open_page.h"

namespace qel {
namespace {

/// Rows of 100 by 50 in a view of 400 by 200.
struct Lists : OpenPageTest {
  // Both layouts have the same content, so only the layout name tells which one a row was built
  // from.
  Lists() {
    for (const std::string name : {"Cell", "OtherCell"}) {
      setLayout(name, R"(<stack w="100" h="50"><button on="onPick" label="mValue" w="90" h="40"/></stack>)");
    }
  }

  /// Over the numbers from 1 to `count`.
  List<int>& make(int count, ListOptions options = {}) {
    // The list reads `values` itself, which the tests that change the vector and rebuild rely on,
    // so the old list goes before its elements are replaced.
    list.reset();
    values.resize(count);
    // Element i holds i + 1, so under the default numbering a row's key equals its value.
    std::iota(values.begin(), values.end(), 1);
    options.scrollView = "mContent";
    options.rowLayout = "Cell";
    list.emplace(openPage(R"(<scroll var="mContent" w="400" h="200"/>)"), std::move(options), values);
    list->onDraw([](const Row& drawn, int value) { drawn.setText("mValue", value); });
    list->onButton("onPick", [this](int value) { picked.push_back(value); });
    return *list;
  }

  // Takes the zero-based index of the element, not the row's key, and needs a row to be found
  // there.
  Point positionOf(int index) { return list->findRow(index).value().record().m_ptPosition; }

  std::vector<int> values;
  std::vector<int> picked;
  // Declared after `values`, and so destroyed before the vector that it reads.
  std::optional<List<int>> list;
};

TEST_F(Lists, EachShapePlacesItsRows) {
  // Three rows of height 50 make 150. By default element 0 lies at 100 and element 2 at 0, and
  // FirstToLast turns this round. Centring gives x = (400 - 100) / 2 = 150. The strip steps by 100
  // * 0.5 = 50, so element 2 is at 100 and the content 150 wide. The grid needs two lines of 50,
  // with element 2 alone in the lower one.
  const struct {
    ListOptions options;
    Point first, last;
    Size content;
  } cases[] = {
      {{}, {0, 100}, {0, 0}, {100, 150}},
      {{.order = ListOrder::FirstToLast, .index = RowIndex::PositionFromZero}, {0, 0}, {0, 100}, {100, 150}},
      {{.index = RowIndex::Placement, .centred = true}, {150, 100}, {150, 0}, {100, 150}},
      {{.shape = ListShape::Strip, .order = ListOrder::FirstToLast, .widthFactor = 0.5F}, {0, 0}, {100, 0}, {150, 50}},
      {{.shape = ListShape::Grid, .order = ListOrder::FirstToLast, .columns = 2}, {0, 50}, {0, 0}, {100, 100}},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(&shape - cases);
    make(3, shape.options).rebuildAllItem();
    EXPECT_EQ(positionOf(0), shape.first);
    EXPECT_EQ(positionOf(2), shape.last);
    EXPECT_EQ(node("mContent").getContentSize(), shape.content);
    // The view opens at the top end of its content: a height of 150 gives an offset of 50, the
    // strip's 50 gives 150.
    EXPECT_EQ(list->offset(), (Point{0, 200 - shape.content.height}));
  }
}

TEST_F(Lists, AnEmptyListHasNoRowsAndNoSize) {
  make(3).rebuildAllItem();
  values.clear();
  list->rebuildAllItem();
  EXPECT_EQ(rowViews(), 0);
  EXPECT_EQ(node("mContent").getContentSize(), Size{});
  // A start row that does not exist must be harmless too.
  list->rebuildAround(1);
  EXPECT_EQ(rowViews(), 0);
}

TEST_F(Lists, TenThousandRowsTakeNoMoreViewsThanAHundredAndAnIdleFrameNoMemory) {
  make(100).rebuildAllItem();
  const int views = rowViews();
  make(10'000).rebuildAllItem();
  for (const int key : {1, 5'000, 10'000}) {
    EXPECT_EQ(row(key).text("mValue"), std::to_string(key));
    row(key).tap("onPick");
  }
  EXPECT_THAT(picked, ElementsAre(1, 5'000, 10'000));
  EXPECT_EQ(rowViews(), views);
  // One frame runs uncounted, so that work left over from the taps is not taken for the cost of an
  // idle frame.
  frames();
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
}

TEST_F(Lists, TheCentredWindowOpensWithItsStartRowOnTop) {
  make(40, {.order = ListOrder::FirstToLast});
  list->scrollView()->setScale(0.5F);  // The window goes by the rows' scale, not by this one.
  for (const int start : {4, 20, 40}) {
    list->rebuildAround(start);
    // A row of 50 whose lower edge is at 150 ends at the view's top, 200. For start 4 that is
    // position 150 with offset 0.
    EXPECT_EQ(positionOf(start - 1).y + list->offset().value().y, 150) << start;
    // Four rows fill the view, so the lowest one in it is three elements before the start row.
    // With start 4 that is the very first element.
    EXPECT_EQ(list->findRow(start - 4).value().text("mValue"), std::to_string(start - 3));
  }
}

TEST_F(Lists, RowsAreFilteredKeyedAndLaidOutByTheirElements) {
  make(60).showOnly([](int value) { return value % 2 == 0; });
  // With keys of ten times the value, 600 cannot be mistaken for a value or a position, as both
  // end at 60.
  list->keyBy([](int value) { return value * 10; });
  list->layoutBy([](int value) { return value > 50 ? "OtherCell" : "Cell"; });
  list->rebuildAllItem();
  EXPECT_EQ(rowKeys().size(), 30U);
  EXPECT_THAT(row(20).layout(), testing::StartsWith("Cell"));
  EXPECT_THAT(row(600).layout(), testing::StartsWith("OtherCell"));
  EXPECT_EQ(row(600).text("mValue"), "60");
}

TEST_F(Lists, ARefillKeepsItsRowViewsUnlessTheRowLayoutChanges) {
  const auto views = [this] {
    std::set<const PtxContainer*> shown;
    for (const Row& row : list->liveRows()) shown.insert(&row.container());
    return shown;
  };
  make(20).rebuildAllItem();
  const auto first = views();
  std::ranges::transform(values, values.begin(), [](int value) { return value + 100; });
  list->rebuildAllItem();
  // The same container addresses show that the views were filled again, not made again.
  EXPECT_EQ(views(), first);
  EXPECT_EQ(row(20).text("mValue"), "120");
  row(20).tap("onPick");
  EXPECT_THAT(picked, ElementsAre(120));

  list->options().rowLayout = "OtherCell";
  list->rebuildAllItem();
  const auto remade = views();
  EXPECT_EQ(remade.size(), first.size());
  for (const auto* view : remade) EXPECT_FALSE(first.contains(view));
  EXPECT_THAT(row(20).layout(), testing::StartsWith("OtherCell"));
  EXPECT_EQ(rowViews(), static_cast<int>(first.size()));

  // With reuse off, even a rebuild under an unchanged layout makes new views.
  layer().state<RowViewReuse>().on = false;
  list->rebuildAllItem();
  for (const auto* view : views()) EXPECT_FALSE(remade.contains(view));
  EXPECT_EQ(row(20).text("mValue"), "120");
  EXPECT_EQ(rowViews(), static_cast<int>(first.size()));
}

TEST_F(Lists, EveryRowCanHaveAViewOfItsOwnAndLieWhereTheFacadesViewsWouldPutIt) {
  // The top row lies beyond the facade's views, which do not measure it.
  setLayout("TallCell", R"(<stack w="100" h="90"><button on="onPick" label="mValue" w="90" h="40"/></stack>)");
  make(40).layoutBy([](int value) { return value == 1 ? "TallCell" : "Cell"; });
  list->rebuildAllItem();
  const int views = rowViews();
  const Point top = positionOf(0);
  layer().state<RowViewReuse>().everyRow = true;
  list->rebuildAllItem();
  EXPECT_LT(views, 40);
  EXPECT_EQ(rowViews(), 40);
  EXPECT_EQ(positionOf(0), top);
  // The tall row still counts as 50, although it now has a view of 90 to measure; otherwise the
  // height would be 2040.
  EXPECT_EQ(node("mContent").getContentSize(), (Size{100, 50 * 40}));
  EXPECT_EQ(row(1).text("mValue"), "1");
  EXPECT_EQ(row(40).text("mValue"), "40");
}

TEST_F(Lists, ARowWhoseElementHasGoneIgnoresTaps) {
  make(3).rebuildAllItem();
  // Only a redraw follows, not a rebuild, so the views of rows 2 and 3 stay while their elements
  // are gone.
  values = {7};
  list->redraw();
  EXPECT_EQ(row(1).text("mValue"), "7");
  row(3).tap("onPick");
  EXPECT_THAT(picked, IsEmpty());
}

TEST_F(Lists, ARowMayRebuildItsListAndTheListOutlastsANewLoad) {
  make(3).onButton("onDrop", [this](int) {
    values.pop_back();
    list->rebuildAllItem();
  });
  list->rebuildAllItem();
  // The row layout has no button for this event, so it is sent by name. The handler rebuilds the
  // list while the row that raised the event is still handling it.
  row(3).press("onDrop");
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2));
  press("qelLoad");
  list->rebuildAllItem();
  EXPECT_EQ(row(2).text("mValue"), "2");
}

}  // namespace
}  // namespace qel
