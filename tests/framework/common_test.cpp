// The shared helpers that work on the host: times, settings, labels, request rules, count-downs and lookups.
#include "qel/framework/common/count_down.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/common/typed_text.h"
#include "qel/framework/player/line_up.h"
#include "qel/framework/player/top_info.h"
#include "qel/framework/player/user_data.h"
#include "tests/framework/open_page.h"

namespace qel {
namespace {

// Gives each time unit a one-letter text, the first letter after the '@', so that expected strings
// stay short: "@Hour" becomes "H".
struct Helpers : OpenPageTest {
  Helpers() {
    for (const std::string key : {"@Days", "@Day", "@Hour", "@Minute", "@Second"}) setText(key, key.substr(1, 1));
    setText("@TimeEnd", "E");
    setText("@ActivityDescribe", ">");
  }

  // Builds a new helper at each call, so whatever lasts from one call to the next, such as a board
  // variable, has to live in the host.
  Common common() { return Common(host()); }
};

// One row gives the same span in four forms. The full form keeps the zeros after its first part,
// the hour form stops at hours and is empty below one, the two-part form takes the two largest
// parts that are not zero, and the activity form shows all four, padded to two digits. For 86461,
// a day and 61 seconds, these are 1D0H1M1S, 1D0H, 1D1M and 1D00H01M01S. Zero and negative spans
// read as no time left.
TEST_F(Helpers, TimeTexts) {
  const struct {
    // Must be 64 bits wide: the last row, 100000000 days and 59 seconds, is far beyond an int32.
    std::int64_t seconds;
    const char *full, *hours, *twoParts, *activity;
  } cases[] = {
      {-5, "0S", "", "E", ">0D00H00M00S"},
      {0, "0S", "", "E", ">0D00H00M00S"},
      {59, "59S", "", "59S", ">0D00H00M59S"},
      {60, "1M0S", "", "1M", ">0D00H01M00S"},
      {3600, "1H0M0S", "1H", "1H", ">0D01H00M00S"},
      {86400, "1D0H0M0S", "1D0H", "1D", ">1D00H00M00S"},
      {86461, "1D0H1M1S", "1D0H", "1D1M", ">1D00H01M01S"},
      {90061, "1D1H1M1S", "1D1H", "1D1H", ">1D01H01M01S"},
      {864001, "10D0H0M1S", "10D0H", "10D1S", ">10D00H00M01S"},
      {8'640'000'000'059, "100000000D0H0M59S", "100000000D0H", "100000000D59S", ">100000000D00H00M59S"},
  };
  for (const auto& time : cases) {
    EXPECT_EQ(common().second2DateString(time.seconds), time.full);
    EXPECT_EQ(common().second2DateHourString(time.seconds), time.hours);
    EXPECT_EQ(common().secondToDateXXYY(time.seconds), time.twoParts);
    EXPECT_EQ(common().activityTimeText(time.seconds), time.activity);
  }
  std::vector<std::string> parts;
  // A zero is added only where it is allowed and a negative value not even then, so two of the
  // four calls leave a part.
  for (const auto& [value, allowZero] : {std::pair{0, false}, {-1, true}, {0, true}, {2, false}}) {
    Common::appendTimePart(parts, value, "S", allowZero);
  }
  EXPECT_THAT(parts, ElementsAre("0S", "2S"));
}

TEST_F(Helpers, TheDayChangesAtLocalMidnight) {
  // The host's clock starts at 10:20 local time, so 620 minutes back is the day's first second and
  // one second earlier is yesterday.
  const auto midnight = host().procedure.getServerTime() - (10 * 60 + 20) * 60;
  EXPECT_FALSE(common().isCrossDay(midnight));
  EXPECT_TRUE(common().isCrossDay(midnight - 1));
  // Time 0 is a real moment, long past, whereas no time at all counts as no change of day.
  EXPECT_TRUE(common().isCrossDay(0));
  EXPECT_FALSE(common().isCrossDay(std::nullopt));
}

TEST_F(Helpers, WhatIsMissingOrNoNumberIsLoggedAndSkipped) {
  setSetting("Limit", "ten");
  const View view = openPage(R"(<label var="mBitmap"/><ttf var="mSystem" absent="mGone"/>)").view();
  // Empties the log of what opening the page wrote, because the list below must match line for
  // line and in order.
  log();
  common().setStringForLabel(view, {{"mGone", 1}, {"mBitmap", 12}, {"mSystem", "a"}});
  // The first setter fills both kinds of label, this one only TTF labels: it logs mBitmap and
  // leaves its 12 as it was.
  common().setStringForTTFLabel(view, {{"mBitmap", 0}});
  common().setQualityColor(nullptr, 1);
  common().setFrameQuality(nullptr, 1);
  common().setScaleByResInfoType(nullptr, 0);
  EXPECT_FALSE(common().getSettingInt("Limit"));
  EXPECT_EQ(text("mBitmap") + text("mSystem"), "12a");
  EXPECT_THAT(log(), ElementsAre("common:setStringForLabel====>mGone", "common:setStringForTTFLabel====>mBitmap",
                                 "Error in common:setQualityColor==> node is nil",
                                 "Error in common:setFrameQuality==> node is nil", "node is Null for set scale",
                                 "The setting Limit is not a number"));
}

TEST_F(Helpers, BoardVariablesSettingsByQualityAndActivitiesByTag) {
  EXPECT_FALSE(common().getBlackBoardVariable("Tab"));
  common().setBlackBoardVariable("Tab", 2);
  common().setBlackBoardVariable("Tab", "3");
  // The second write replaces the first whatever its type, and the same value can be read as text
  // or as a number.
  EXPECT_EQ(common().getBlackBoardVariable("Tab"), "3");
  EXPECT_EQ(common().getBlackBoardInt("Tab"), 3);
  for (const auto* key : {"ImageFileLargeQuality3", "MemBgImageFileQuality3", "ImageFileQualityMask3"}) {
    setSetting(key, std::string(key) + ".png");
  }
  EXPECT_THAT((Lines{common().getImageFileLargeQuality(3), common().getMemBgImageFileQuality(3),
                     common().getQualityMaskImageFile(3)}),
              ElementsAre("ImageFileLargeQuality3.png", "MemBgImageFileQuality3.png", "ImageFileQualityMask3.png"));
  reply(106, "adventureItem { id: 5 adventureId: 27 }");
  EXPECT_EQ(common().getAdventureIdByTag(5), 27);
  // An activity the reply did not list gives 0.
  EXPECT_EQ(common().getAdventureIdByTag(4), 0);
}

TEST_F(Helpers, IconsTakeTheirQualityAndScale) {
  const View view = openPage(R"(<sprite var="mIcon"/><button style="frame" var="mFrame"/>)").view();
  Node* icon = view.node("mIcon");
  // Qualities run from 1 to 5; a value on either side, here 0 and 6, takes the colour of quality
  // 4. Frames below follow the same rule.
  for (const auto& [quality, shown] : {std::pair{0, 4}, {1, 1}, {5, 5}, {6, 4}}) {
    common().setQualityColor(icon, quality);
    EXPECT_EQ(color("mIcon"), common().getQualityColor(shown)) << quality;
  }
  // One icon goes through all three types, so the scale must be set and not multiplied: the second
  // 1.2 would otherwise end as 1.44.
  for (const auto& [type, scale] : {std::pair{31000, 1.2F}, {33000, 1.2F}, {61000, 0.4F}}) {
    common().setScaleByResInfoType(icon, type);
    EXPECT_FLOAT_EQ(icon->getScaleX(), scale) << type;
  }
  MenuItemImage* frame = view.imageButton("mFrame");
  for (const auto& [quality, shown] : {std::pair{0, 4}, {2, 2}, {9, 4}}) {
    common().setFrameQuality(frame, quality);
    EXPECT_EQ(image("mFrame"), host().resources.getFrameNormalSpirte(shown)) << quality;
  }
}

TEST_F(Helpers, EachLineWrapsByItself) {
  // The limit counts characters and not bytes, since each of these takes three in UTF-8. Line
  // breaks already in the text start the count again, an empty line survives, and a line of
  // exactly two characters gets no extra break.
  EXPECT_EQ(common().stringAutoReturn("一二三\n\n四五\n", 2), "一二\n三\n\n四五\n");
  EXPECT_EQ(common().stringAutoReturn("一二三", std::nullopt), "一二三");
}

TEST_F(Helpers, TypedTextIsCheckedInOrder) {
  using enum TypedText;
  // The order shows where two faults meet: "badword" is also too long for the limits 2 to 3 and
  // the emoji too short, yet both are reported as Forbidden, because the length is looked at last.
  const std::pair<const char*, TypedText> cases[] = {{"", Empty},          {"badword", Forbidden},
                                                     {"😀", Forbidden},    {"云", WrongLength},
                                                     {"云中客", Accepted}, {"abcd", WrongLength}};
  for (const auto& [typed, result] : cases) EXPECT_EQ(checkTypedText(host(), typed, {2, 3}), result) << typed;
  // Cut, overlong, a surrogate, a stray continuation: each passes the stand-in's own checks.
  for (const auto* broken : {"ab\xe4\xb8", "\xc0\xaf\xc0\xaf", "a\xed\xa0\x80", "ab\xb8"}) {
    EXPECT_EQ(checkTypedText(host(), broken, {2, 3}), Forbidden) << broken;
  }
  // Text marked secret is refused until a check for it has been installed; from then on that check
  // decides.
  EXPECT_EQ(checkTypedText(host(), "云中客", {.secret = true}), Forbidden);
  acceptSecrets([](std::string_view text) { return text != "abc"; });
  EXPECT_EQ(checkTypedText(host(), "云中客", {.secret = true}), Accepted);
  EXPECT_EQ(checkTypedText(host(), "abc", {.secret = true}), Forbidden);
}

TEST_F(Helpers, TheTenMinuteRuleComparesMinutesOfTheHour) {
  TenMinuteRule rule;
  // The entries share one rule, so their order matters. After a pass at 5, minute 14 is held and
  // 15, ten later, passes. Minute 0 passes after 55 although its number is smaller; 1 passes right
  // after 0, but 2 is held after 1.
  const std::pair<int, bool> entries[] = {{5, true},   {5, false}, {14, false}, {15, true}, {55, true},
                                          {59, false}, {0, true},  {1, true},   {2, false}};
  for (const auto& [minute, asks] : entries) {
    set("minute", minute);
    EXPECT_EQ(rule.letsThrough(host()), asks) << minute;
  }
}

TEST_F(Helpers, TheThrottleHoldsForItsSetting) {
  setSetting("RequestRefreshTime", "5");
  RequestThrottle throttle{"Timer"};
  EXPECT_TRUE(throttle.letsThrough(host()));
  // Three seconds into a hold of five the request is stopped; at six it passes and starts a new
  // hold.
  wait(3);
  EXPECT_FALSE(throttle.letsThrough(host()));
  wait(3);
  EXPECT_TRUE(throttle.letsThrough(host()));
  // Without this the hold just started would still be running and would hide what the unreadable
  // setting does, which is to hold nothing.
  throttle.clear(host());
  setSetting("RequestRefreshTime", "soon");
  EXPECT_TRUE(throttle.letsThrough(host()));
  EXPECT_TRUE(throttle.letsThrough(host()));
}

// A layer's module state goes with it, but the host's count-downs stay: the same rule in a new layer's state asks at
// once, and then holds as the old one did.
TEST_F(Helpers, TheThrottleOfANewLayerAsksWhateverTheOldOneStarted) {
  setSetting("RequestRefreshTime", "5");
  RequestThrottle old{"Timer"};
  EXPECT_TRUE(old.letsThrough(host()));
  wait(1);
  // Bears the same name as the old rule, so both use one count-down in the host; only what each
  // object remembers itself tells them apart.
  RequestThrottle anew{"Timer"};
  EXPECT_TRUE(anew.letsThrough(host()));
  wait(1);
  EXPECT_FALSE(anew.letsThrough(host()));
  EXPECT_FALSE(old.letsThrough(host()));
}

TEST_F(Helpers, ACountDownReportsEachSecondOnce) {
  CountDown countDown(host(), "Timer");
  EXPECT_FALSE(countDown.poll());
  countDown.start(2);
  std::vector<std::int64_t> seen;
  for (int frame = 0; frame < 200; ++frame) {
    // Polled once a frame, many times within a second, yet a value comes out only when the whole
    // second changes, and nothing follows the 0.
    if (const auto left = countDown.poll()) seen.push_back(*left);
    frames();
  }
  EXPECT_THAT(seen, ElementsAre(2, 1, 0));
}

TEST_F(Helpers, TheActivityLabelIsHiddenThenCountsWithoutAllocatingThenEnds) {
  // The name has 24 characters, more than the usual small-string buffers hold, so a string built
  // from it in every frame would show up in the allocation count below.
  ActivityCountDown label(host(), openPage(R"(<label var="mTime"/>)").view(), "mTime", "A count-down's long name");
  layer().RegisterUpdateHandler("label", [&] { label.step(); });
  frames();
  EXPECT_FALSE(visible("mTime"));
  label.start(3);
  frames(2);
  // The last digit is left open because frames have passed since the start at 3.
  EXPECT_THAT(text("mTime"), testing::StartsWith(">0D00H00M0"));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
  wait(4);
  EXPECT_TRUE(visible("mTime"));
  EXPECT_EQ(text("mTime"), tr("@TimeOutGetAward"));
  // The label removes its timer from the host once it has run out.
  EXPECT_FALSE(host().timers.hasKey("A count-down's long name"));
}

TEST_F(Helpers, TheActivityLabelFollowsItsPageIntoANewLayoutWithOrWithoutIt) {
  ActivityCountDown label(host(), openPage(R"(<label var="mTime"/>)").view(), "mTime", "A count-down's long name");
  layer().RegisterUpdateHandler("label", [&] { label.step(); });
  label.start(100);
  frames();
  // By names of their own: the stand-in reads a layout once.
  const auto reload = [&](const std::string& name, const std::string& elements) {
    setLayout(name, "<PageFrame>" + elements + "</PageFrame>");
    container().loadPtxiFile(name);
    // Steps at once, while the label may still hold nodes of the layout just replaced, so it has
    // to look its node up again.
    label.step();  // Before the old layout's nodes are gone.
  };
  reload("Without", R"(<label var="mOther" absent="mTime"/>)");
  EXPECT_FALSE(has("mTime"));
  reload("Again", R"(<label var="mTime" text="laid out" hidden="1"/>)");
  // The new layout has the label hidden and with a text of its own; the running count-down must
  // show it and write over that. Just under 100 seconds are left, hence one minute.
  EXPECT_TRUE(visible("mTime"));
  EXPECT_THAT(text("mTime"), testing::StartsWith(">0D00H01M"));
}

TEST_F(Helpers, TheTopBarShowsThePlayer) {
  const View view = openPage(R"(<label var="mPlayerLv"/><ttf var="mPlayerName"/><label var="mCoin"/>
                                <label var="mGold"/><sprite var="mVipPic"/>)")
                        .view();
  // Level 0 has a picture without a number; the others are padded to two digits.
  for (const auto& [level, file] : {std::pair{0, "u_vip.png"}, {5, "u_vip05.png"}, {12, "u_vip12.png"}}) {
    player().viplevel = level;
    setDragonSoulTopInfo(host(), view);
    EXPECT_EQ(image("mVipPic"), file);
  }
  EXPECT_THAT((Lines{text("mPlayerLv"), text("mPlayerName"), text("mCoin"), text("mGold")}),
              ElementsAre("30", "云中客", "1000000", "5000"));
}

TEST_F(Helpers, LookupsFindADisciplesSoulsAndATool) {
  ServerDateManager& store = host().serverData;
  store.getAndCreatSoulInfo(1) = {1, 101, 7};
  store.getAndCreatSoulInfo(2) = {2, 102, 9};
  set("tool.10046", 3);
  const auto find = [&](int type, int id) {
    return UserDataManager::getUserDataByTypeAndItemId(store, host().resources, type, id);
  };
  // The lookup goes by the item, 102, and not by the soul's own id, 2. std::get throws if the
  // record is of another kind, which fails the test.
  EXPECT_EQ(std::get<UserSoulInfo>(find(31000, 102).value()).count, 9);
  EXPECT_EQ(std::get<UserToolInfo>(find(61000, 10046).value()).count, 3);
  EXPECT_FALSE(find(31000, 103));
  // Tool 10046 is owned, but it must not be found under another type.
  EXPECT_FALSE(find(51000, 10046));
  EXPECT_EQ(getToolsCount(store, 10046), 3);
  EXPECT_EQ(getToolsCount(store, 1), 0);
  EXPECT_EQ(UserDiscipleManager::getAllUserDisciple(store).back().itemid, 106);
}

TEST_F(Helpers, ALineUpIsAskedForByRelation) {
  // Without a relation type the request carries 9999.
  requestLineUp(game(), 77);
  requestLineUp(game(), 78, RelationType::LeagueDungeon);
  EXPECT_THAT(sent(), ElementsAre("217 version: 1 isNpc: 0 relationType: 9999 relationId: 77",
                                  "217 version: 1 isNpc: 0 relationType: 13 relationId: 78"));
}

}  // namespace
}  // namespace qel
