// The driver does what a player can, and no more.
#include "tests/standin/probe.h"

namespace qel {
namespace {

using Driving = ProbeTest;

TEST_F(Driving, RefusesWhatAPlayerCouldNotTap) {
  open("A");
  Target a = page("A");
  EXPECT_THROW(a.tap("onMissing"), DriverError);
  MenuItem& button = *a.container().getVarMenuItem("mPress");
  const std::pair<std::function<void()>, std::function<void()>> obstacles[] = {
      {[&] { button.setEnabled(false); }, [&] { button.setEnabled(true); }},
      {[&] { button.getParent()->setVisible(false); }, [&] { button.getParent()->setVisible(true); }},
      {[&] { host().mainFrame.showNoTouch(); }, [&] { host().mainFrame.hideNoTouch(); }},
      {[&] { host().popups.Pop_Box(); }, [&] { back(); }},
  };
  for (const auto& [raise, lower] : obstacles) {
    raise();
    EXPECT_THROW(a.tap("onPress"), DriverError);
    lower();
    EXPECT_TRUE(a.canTap("mPress"));
  }
  EXPECT_THAT(events(), Not(Contains("A press")));
  close("A");
  EXPECT_THROW(a.press("onPress"), DriverError);
}

TEST_F(Driving, TypesOnlyIntoAnOpenInput) {
  open("A");
  EXPECT_THROW(type("early"), DriverError);
  tap("Type");
  back();
  tap("Type");
  type("名字");
  EXPECT_THAT(events(), ElementsAre("A enter", "A typed 名字"));
}

TEST_F(Driving, FillsATextsPlaceholdersWithoutReadingTheValues) {
  setText("@Beat", "#v1# beat #v2#, #v1##v10#");
  EXPECT_EQ(tr("@Beat", {"#v2#", "Bob"}), "#v2# beat Bob, #v2##v10#");
  EXPECT_EQ(tr("@Beat", {"a", "b", "", "", "", "", "", "", "", "j"}), "a beat b, aj");
}

TEST_F(Driving, ScrollsAFarRowIntoSight) {
  setLayout("ProbeRow", R"(<ListRow h="100"><button on="onRow"/></ListRow>)");
  open("A");
  ScrollView& view = *container().getVarScrollView("mContent");
  const auto list = host().engine.createListFacade(view);
  list->init(6, 6);
  int tapped = 0;
  for (int i = 0; i < 100; ++i) {
    std::shared_ptr<ScriptContentBase> made;
    if (i < list->getMaxDynamicControledItemViewsNum()) {
      made = host().engine.createRow("ProbeRow");
      made->registerFunctionHandler([&, self = made.get()](std::string_view event) {
        if (event == "onRow") tapped = self->getItemDate()->mID;
      });
    }
    list->addItem({100 - i, i, {0, 100.F * static_cast<float>(i)}}, made);
  }
  view.setContentSize({600, 10'000});
  list->setDynamicItemsStartPosition(99);

  row(50).tap("onRow");
  EXPECT_EQ(tapped, 50);
  for (const int place : {0, 99, 20}) {
    rowAt(place).tap("onRow");
    EXPECT_EQ(tapped, place + 1);
  }
  EXPECT_EQ(rowKeys().front(), 1);
  EXPECT_EQ(rowViews(), 12);
  EXPECT_THROW(row(101), DriverError);
  EXPECT_THROW(rowAt(100), DriverError);
}

TEST_F(Driving, WaitsExactlyAndShowsEverySecond) {
  host().timers.createTimeCalcultor("t", 100'000);
  wait(1);
  EXPECT_EQ(host().timers.getTimeLeft("t"), 99'999);
  std::int64_t lowest = 99'999;
  std::int64_t skipped = 0;
  layer().RegisterUpdateHandler("watch", [&] {
    const std::int64_t left = host().timers.getTimeLeft("t");
    skipped += std::max<std::int64_t>(lowest - left - 1, 0);
    lowest = std::min(lowest, left);
  });
  wait(86'400);
  EXPECT_EQ(host().timers.getTimeLeft("t"), 13'599);
  EXPECT_EQ(skipped, 0);
}

}  // namespace
}  // namespace qel
