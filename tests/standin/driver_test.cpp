// The driver does what a player can, and no more.
#include <fmt/format.h>

#include "qel/standin/services/services.h"
#include "tests/standin/probe.h"

namespace qel {
namespace {

using Driving = ProbeTest;
using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

// A refused tap has to throw rather than do nothing, so a test that taps something out of reach
// fails at that tap.
TEST_F(Driving, RefusesWhatAPlayerCouldNotTap) {
  open("A");
  Target a = page("A");
  EXPECT_THROW(a.tap("onMissing"), DriverError);
  MenuItem& button = *a.container().getVarMenuItem("mPress");
  // Each pair raises one obstacle and lowers it again: a disabled button, a hidden parent, the
  // no-touch cover, a popup on top. Lowering matters, as an obstacle left standing would make the
  // next refusal pass for the wrong reason; canTap checks this after each pair.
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
  // None of the four refused taps reached the page's handler before the throw.
  EXPECT_THAT(events(), Not(Contains("A press")));
  close("A");
  // The target outlives its page, and even a press, which names an event and not a button, throws
  // once the page is closed.
  EXPECT_THROW(a.press("onPress"), DriverError);
}

TEST_F(Driving, TypesOnlyIntoAnOpenInput) {
  open("A");
  // No input is open yet. Below, the first one is closed by back() with nothing typed, so the
  // events hold a single "typed" from the second.
  EXPECT_THROW(type("early"), DriverError);
  tap("Type");
  back();
  tap("Type");
  type("名字");
  EXPECT_THAT(events(), ElementsAre("A enter", "A typed 名字"));
}

TEST_F(Driving, FillsATextsPlaceholdersWithoutReadingTheValues) {
  // Values go in as they are and are not scanned again: the first value "#v2#" stays in the result
  // although a second value exists. With two values "#v10#" has nothing to fill it and stays; with
  // ten it becomes "j", not the first value followed by "0".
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
    // Only the first items bring a view of their own; the rest are added with a null one and are
    // shown through those views, which is why 100 items end with 12 views.
    if (i < list->getMaxDynamicControledItemViewsNum()) {
      made = host().engine.createRow("ProbeRow");
      // The handler reads the item when tapped, since a view may show another item by then. It
      // captures a raw pointer because a shared one, held by the row's own handler, would keep the
      // row alive for good.
      made->registerFunctionHandler([&, self = made.get()](std::string_view event) {
        if (event == "onRow") tapped = self->getItemDate()->mID;
      });
    }
    // Keys run against the order of adding: i = 0 gets key 100 at y = 0, i = 99 gets key 1 at y =
    // 9900. rowAt counts from the top, so place 0 is key 1 and place 20 is key 21.
    list->addItem({100 - i, i, {0, 100.F * static_cast<float>(i)}}, made);
  }
  view.setContentSize({600, 10'000});
  EXPECT_EQ(listStart(), -1);
  list->setDynamicItemsStartPosition(99);
  EXPECT_EQ(listStart(), 99);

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
    // Counts the seconds no update saw: a fall from 99 to 97 adds 1, a fall by one adds 0, and an
    // unchanged value is clamped from -1 to 0.
    skipped += std::max<std::int64_t>(lowest - left - 1, 0);
    lowest = std::min(lowest, left);
  });
  wait(86'400);
  // 99,999 less the 86,400 seconds waited.
  EXPECT_EQ(host().timers.getTimeLeft("t"), 13'599);
  EXPECT_EQ(skipped, 0);

  int updates = 0;
  layer().RegisterUpdateHandler("watch", [&] { ++updates; });
  const auto& clock = standIn().services().clock;
  const auto elapsed = clock.elapsed();
  // Still frames run the update handlers but leave the clock where it was.
  stillFrames(3);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(clock.elapsed(), elapsed);
}

TEST_F(Driving, DescribesWhatATargetShows) {
  setLayout("Probe", R"(<HubFrame><label var="mName" text="Bob"/>
                          <stack var="mHidden"><label var="mUnder" text="seen"/></stack>
                          <button on="onPress" var="mPress"/></HubFrame>)");
  open("A");
  Target a = page("A");
  EXPECT_THAT(a.drawing(), AllOf(Contains(AllOf(StartsWith("  "), HasSubstr("mName "), EndsWith(" \"Bob\""))),
                                 Contains(AllOf(HasSubstr("mUnder "), EndsWith(" \"seen\""))),
                                 Not(Contains(HasSubstr(" disabled")))));

  a.node("mName").setColor({1, 2, 3});
  a.node("mUnder").setColor({1, 2, 3});
  a.container().getVarLabelBMFont("mUnder")->setString("");
  a.container().getVarMenuItem("mPress")->setEnabled(false);
  a.node("mHidden").setVisible(false);
  // A hidden group is drawn as one line, and what it holds is left out, even though mUnder itself
  // is not hidden.
  EXPECT_THAT(a.drawing(), AllOf(Contains(AllOf(HasSubstr("mName "), HasSubstr(" tint 1,2,3"))),
                                 Contains(AllOf(HasSubstr("mPress "), HasSubstr(" disabled"))),
                                 Contains(EndsWith("mHidden group hidden")), Not(Contains(HasSubstr("mUnder")))));
  a.node("mHidden").setVisible(true);
  EXPECT_THAT(a.drawing(),
              Contains(AllOf(HasSubstr("mUnder "), Not(HasSubstr("tint")))));  // Empty, it shows no colour.
}

TEST_F(Driving, ChangesRowsOfATableInPlace) {
  // Rows are matched by adventureType: 12 exists and takes the new ptxi while keeping its index
  // and iconPic, 13 is untouched, and 14 is added as the last row with the columns not given left
  // empty.
  setRows("AdventureConfig.txt", "adventureType\tptxi\tname\n12\tC\t\n14\tA\tFourth\n");
  const auto* table = sample().table("AdventureConfig.txt").get();
  ASSERT_EQ(table->getLineCount(), 5);
  for (const auto& [row, values] : {std::pair{2, "2 12 b C"}, {3, "3 13 c C"}, {4, " 14  A"}}) {
    EXPECT_EQ(fmt::format("{} {} {} {}", table->cell(row, "index"), table->cell(row, "adventureType"),
                          table->cell(row, "iconPic"), table->cell(row, "ptxi")),
              values);
  }
  EXPECT_EQ(table->cell(2, "name"), "");
  EXPECT_EQ(table->cell(4, "name"), "Fourth");
  // A column or a table that does not exist is refused, not created.
  EXPECT_THROW(setRows("AdventureConfig.txt", "adventureType\tcolour\n12\tred\n"), DriverError);
  EXPECT_THROW(setRows("Nothing.txt", "id\n1\n"), DriverError);
}

TEST_F(Driving, HandsOverTheBytesSentAndWhatTheHostLeavesOpen) {
  host().packets.sendPakcet(3011, std::string("\x08\xff\xff\xff\xff\x0f", 6), false);
  EXPECT_THAT(sent(), ElementsAre("3011 status: -1"));
  // Reading the text form with sent() does not use up the bytes; sentBytes() hands them over once
  // and is then empty.
  const auto packets = sentBytes();
  ASSERT_EQ(packets.size(), 1);
  EXPECT_EQ(packets[0].opcode, 3011);
  EXPECT_EQ(packets[0].bytes, std::string("\x08\xff\xff\xff\xff\x0f", 6));
  EXPECT_THAT(sentBytes(), IsEmpty());

  host().userDefault.setString("AdventureHelp_3", "seen");
  EXPECT_EQ(get("default.AdventureHelp_3"), "seen");
  EXPECT_THROW(get("nothing"), DriverError);

  // Taken before the rules are set, so the rules must reach a filter that the host has already
  // handed out.
  const RestrictedWord& words = host().wordFilter;
  // The rule gets the whole text, so a longer text that merely contains the refused word passes.
  // Secrets are judged by their own rule.
  acceptWords([](std::string_view text) { return text != "管理员"; });
  acceptSecrets([](std::string_view text) { return text.starts_with("密"); });
  EXPECT_FALSE(words.isStringOK("管理员"));
  EXPECT_TRUE(words.isStringOK("我是管理员"));
  EXPECT_TRUE(words.isSecretOK("密码 12"));
  EXPECT_FALSE(words.isSecretOK("abc123"));
}

}  // namespace
}  // namespace qel
