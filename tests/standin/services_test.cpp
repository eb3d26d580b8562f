// The stand-in's services, on the real sample.
#include "qel/standin/services/services.h"

#include <limits>
#include <map>

#include <gmock/gmock.h>

namespace qel::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test its own services over a copy of the real sample, in which the activity table is
// cut down to two known rows. Tests change state through named values, the clock or the services
// themselves and read it back through another service, which shows that they share one store and
// one time. The services are built from the sample and the complaints, and the store is a
// reference into the services, so the members must keep this order.
struct SampleServices : testing::Test {
  static Sample withTwoActivities() {
    // Read from disk once and then copied, so that a test's changes stay in its own copy.
    static const Sample shared(QEL_SOURCE_DIR "/sample");
    Sample copy = shared;
    copy.setTable("AdventureConfig.txt", "index\tadventureType\n27\t127\n8\t108");
    return copy;
  }

  Sample sample = withTwoActivities();
  Complaints complaints;
  Services services{sample, complaints};
  PlayerStore& store = services.serverData;
};

TEST_F(SampleServices, StartsAsAfterALogin) {
  EXPECT_THAT(complaints.take(), IsEmpty());
  EXPECT_EQ(store.player.level, 30);
  EXPECT_EQ(store.player.servertime, services.clock.now());
  // The first disciple by index is the one that stands first in the line-up.
  EXPECT_EQ(store.getUserDiscipleInfoByIndex(0)->id, store.getUserBattleInfo(0)->discipleId);
  // Bytes that cannot be decoded are refused, and the activities checked next are still those of
  // the login. They come in the table's order, 27 before 8, and not sorted.
  EXPECT_FALSE(store.apply(106, "\xff"));
  EXPECT_THAT(store.activities, ElementsAre(AdventureItemInfo{27, 27, 1}, AdventureItemInfo{8, 8, 1}));
  EXPECT_EQ(services.tables.all().adventures.getAdventureItemByID(8)->adventureType, 108);
}

TEST_F(SampleServices, TheCatalogueKnowsWhatItsGiftPacksHold) {
  for (const int pack : {10101, 10102, 10103, 10104}) {
    const auto& content = services.tables.all().tools.getToolItemByID(pack)->includeStr;
    const int count = services.resources.getResInfoListByResBagStrCount(content);
    // Without this check, a pack that parses to nothing would pass, as the loop below would not
    // run.
    EXPECT_GT(count, 0);
    for (int i = 0; i < count; ++i)
      EXPECT_TRUE(services.resources.getResInfoListByResBagStrByIndex(content, i)) << pack;
  }
  EXPECT_EQ(services.resources.getResInfoByTypeAndId(32001, 101, 1).value().name, "凌云霄魂魄");
  EXPECT_EQ(services.resources.getResMainType(32), ResMainType::SOUL_TYPE);
  EXPECT_FALSE(services.resources.getResInfoByTypeAndId(51000, 1001, 1));
}

TEST_F(SampleServices, NamedValuesReachTheServices) {
  // The large number is 2^53 + 1, which a double cannot hold, so it comes back intact only if it
  // stays an integer throughout. The map hands the names over in sorted order, not in the order
  // written here.
  for (const auto& [name, value] : std::map<std::string, std::string>{{"silvercoins", "9007199254740993"},
                                                                      {"tool.10046", "2"},
                                                                      {"bag.4.size", "100"},
                                                                      {"activity.27", "0"},
                                                                      {"activity.8.tips", "3"},
                                                                      {"minute", "5"},
                                                                      {"board.a.b", "true"}}) {
    EXPECT_TRUE(services.set(name, value)) << name;
    EXPECT_EQ(services.get(name), value);
  }
  EXPECT_EQ(store.getUserToolInfoByItemId(10046)->count, 2);
  // The flag is a number and not a bool: 4 for the bag that was set, 0 for one that is not full.
  EXPECT_EQ(store.getBagFullFlagByResMainType(ResMainType::DISCIPLE_TYPE), 4);
  EXPECT_EQ(store.getBagFullFlagByResMainType(ResMainType::EQUIP_TYPE), 0);
  // What follows "board." is the key as a whole, with its own dot in it.
  EXPECT_TRUE(services.blackBoard.getVaribleAsBool("a.b"));
  // The value is too large for 32 bits and is refused, not cut down.
  EXPECT_FALSE(services.set("level", "99999999999"));
  // A misspelt name, one without its last part, a key that is no number, two indices out of range
  // and a bare dot are all refused.
  for (const auto* name : {"levle", "bag.4", "tool.x", "lineup.-1", "lineup.2000000000", "."}) {
    EXPECT_FALSE(services.set(name, "1")) << name;
  }
}

TEST_F(SampleServices, ACountDownFollowsFramesAndNotTheTimeOfDay) {
  services.timers.createTimeCalcultor("t", 3);
  // 29 frames make about 0.97 seconds, so the count still shows 3. The thirtieth completes the
  // second.
  for (int frame = 0; frame < 29; ++frame) services.clock.advance(1.0F / 30);
  EXPECT_EQ(services.timers.getTimeLeft("t"), 3);
  services.clock.advance(1.0F / 30);
  // A step that is not a number is ignored: the clock stands one second on.
  services.clock.advance(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(services.maths.formatTimeToDate(services.clock.now()), "2024-06-15 10:20:01");
  // Setting the time of day leaves the count-down alone; it goes by the time that was advanced.
  services.clock.set(0);
  EXPECT_EQ(services.timers.getTimeLeft("t"), 2);
  // An endless step ends the count-down, yet its key stays until it is removed.
  services.clock.advance(std::numeric_limits<double>::infinity());
  EXPECT_EQ(services.timers.getTimeLeft("t"), 0);
  EXPECT_TRUE(services.timers.hasKey("t"));
  EXPECT_EQ(services.clock.localTime(std::numeric_limits<std::int64_t>::max()).year, 9999);
}

/// A host's clock, in whole seconds and in UTC.
struct HostClock final : Clock {
  std::int64_t now() const override { return seconds; }
  // The date stays on the first day and the hours wrap at 24, so 7203 reads as 02:00:03.
  LocalTime localTime(std::int64_t time) const override {
    return {.year = 1970,
            .hour = static_cast<int>(time / 3600 % 24),
            .minute = static_cast<int>(time / 60 % 60),
            .second = static_cast<int>(time % 60)};
  }
  std::int64_t seconds = 7200;
};

TEST_F(SampleServices, ASwappedClockDrivesTheCountDownsTheServerTimeAndTheDates) {
  services.timers.createTimeCalcultor("before", 10);
  services.clock.advance(2);
  HostClock clock;
  // The switch keeps the two seconds that "before" has already used up, and from here on the
  // host's seconds are what count.
  services.time.follow(&clock);
  services.timers.createTimeCalcultor("after", 10);
  services.clock.advance(5);  // The stand-in's frames no longer count.
  EXPECT_EQ(services.timers.getTimeLeft("before"), 8);
  EXPECT_EQ(services.timers.getTimeLeft("after"), 10);
  clock.seconds += 3;
  EXPECT_EQ(services.timers.getTimeLeft("before"), 5);
  EXPECT_EQ(services.timers.getTimeLeft("after"), 7);
  EXPECT_EQ(services.procedure.getServerTime(), 7203);
  EXPECT_EQ(services.maths.formatTimeToDate(7203), "1970-01-01 02:00:03");
  // "after" had 7 left and goes back to its full 10, not to 1007.
  clock.seconds -= 1000;  // Set back: no count-down gains seconds.
  EXPECT_EQ(services.timers.getTimeLeft("after"), 10);
  // The difference is huge, but the result must stop at zero and not overflow.
  clock.seconds = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(services.timers.getTimeLeft("after"), 0);

  // Back at the earlier time the count is 7 again, so it is worked out from the clock and the zero
  // just read was not kept.
  clock.seconds = 7203;
  services.time.follow(nullptr);
  EXPECT_EQ(services.timers.getTimeLeft("after"), 7);
  services.clock.advance(1);
  EXPECT_EQ(services.timers.getTimeLeft("after"), 6);
  EXPECT_EQ(services.procedure.getServerTime(), services.clock.now());
}

TEST_F(SampleServices, ACountDownAskedAboutAndRemovedIsGoneUntilMadeAgain) {
  auto& timers = services.timers;
  timers.createTimeCalcultor("a", 5);
  timers.createTimeCalcultor("b", 9);
  // Asked just before the removal, so that an answer remembered from here would show up below.
  EXPECT_EQ(timers.getTimeLeft("a"), 5);
  timers.removeTimeCalcultor("a");
  EXPECT_FALSE(timers.hasKey("a"));
  // An unknown key reads as zero, the same as one that has run out; hasKey tells them apart.
  EXPECT_EQ(timers.getTimeLeft("a"), 0);
  EXPECT_EQ(timers.getTimeLeft("b"), 9);
  services.clock.advance(2);
  timers.createTimeCalcultor("a", 4);
  timers.createTimeCalcultor("b", 3);  // Made again over the one asked about last.
  EXPECT_EQ(timers.getTimeLeft("b"), 3);
  EXPECT_EQ(timers.getTimeLeft("a"), 4);
}

TEST_F(SampleServices, TheNextSecondOfAnyCountDownIsKnown) {
  EXPECT_EQ(services.timers.nextChange(), std::nullopt);
  services.clock.advance(0.5);
  services.timers.createTimeCalcultor("late", 2);
  services.clock.advance(0.25);
  services.timers.createTimeCalcultor("later", 5);
  // Times are in microseconds of advanced time, and a change is due one millisecond ahead of the
  // full second: 1.5 becomes 1,499,000.
  const auto at = [&](double seconds) { return std::optional(std::llround(seconds * 1e6) - 1000); };
  EXPECT_EQ(services.timers.nextChange(), at(1.5));
  // The clock is now at 1.75. "late", begun at 0.5, changes next at 2.5, and "later", begun at
  // 0.75, at 2.75; the nearer one wins.
  services.clock.advance(1.0);
  EXPECT_EQ(services.timers.getTimeLeft("late"), 1);
  EXPECT_EQ(services.timers.nextChange(), at(2.5));
  services.clock.advance(1.0);
  EXPECT_EQ(services.timers.getTimeLeft("late"), 0);  // It stands at zero and is due no more.
  EXPECT_EQ(services.timers.nextChange(), at(3.75));
  services.timers.removeTimeCalcultor("later");
  EXPECT_EQ(services.timers.nextChange(), std::nullopt);
}

TEST_F(SampleServices, TextHelpersCountCharactersAndRefuseBadColours) {
  // The width is 2 full characters and a Latin letter counts as half, so "三ab" fills a line. The
  // line break already in the text starts the count afresh.
  EXPECT_EQ(services.maths.stringAutoReturnForQel("一二三ab四\n五六", 2), "一二\n三ab\n四\n五六");
  // Characters are counted and not bytes, of which there are 1 + 3 + 4 = 8.
  EXPECT_EQ(services.maths.calculateStringCharacters("a云😀"), 3);
  EXPECT_EQ(services.converter.parseColor3B("1, 2 3"), (Color3B{1, 2, 3}));
  // One part out of range spoils the whole colour, which falls back to the default.
  EXPECT_EQ(services.converter.parseColor3B("1 2 256"), Color3B{});
  EXPECT_FALSE(services.wordFilter.isStringOK("卖外挂的"));
}

TEST_F(SampleServices, WhatTheSampleLacksIsOneComplaint) {
  // A text without the "@" is given back as it is and is no complaint. An unknown key is given
  // back too, but complained about once, however often it is asked for.
  EXPECT_EQ(services.language.getString("小还丹"), "小还丹");
  EXPECT_EQ(services.language.getString("@Nope"), "@Nope");
  services.language.getString("@Nope");
  services.settings.getSetting("Nope");
  EXPECT_EQ(services.tableReaders.getTableReader("Nope.txt"), nullptr);
  EXPECT_THAT(complaints.take(), ElementsAre("unknown text @Nope", "unknown setting Nope", "unknown table Nope.txt"));
}

}  // namespace
}  // namespace qel::standin
