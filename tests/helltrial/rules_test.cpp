/*
 * Checks the trial's pure rules by plain calls, with no page or host, mostly at the edges of their
 * ranges.
 */
#include "qel/helltrial/rules.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace qel::helltrial {
namespace {

TEST(TrialRules, AFightIsSkippableMoreThanTwentyFloorsBelowTheBest) {
  EXPECT_TRUE(maySkipFight(5, 26));
  EXPECT_FALSE(maySkipFight(5, 25));
  // Subtracting 5 from INT_MIN would overflow, so the comparison must avoid that.
  EXPECT_FALSE(maySkipFight(5, INT_MIN));
}

TEST(TrialRules, ClearConditions) {
  EXPECT_EQ(readClearCondition("4_80")->textKey, "@HellTrialConditionType4");
  // The value stays text, leading zero included.
  EXPECT_EQ(readClearCondition("2:015")->value, "015");
  EXPECT_EQ(readClearCondition("3")->value, "");
  // Type 1 takes no value, unlike type 3, whose missing value is an empty string.
  EXPECT_EQ(readClearCondition("1_9")->value, std::nullopt);
  for (const auto* unknown : {"", "0", "7_3", "x"}) EXPECT_FALSE(readClearCondition(unknown)) << unknown;
}

TEST(TrialRules, TheClockDropsWholeDays) {
  EXPECT_EQ(guestTimeText(3723), "01:02:03");
  EXPECT_EQ(guestTimeText(86400), "00:00:00");
  EXPECT_EQ(guestTimeText(90061), "01:01:01");
}

TEST(TrialRules, TheNextBoxIsTheFirstAboveTheCount) {
  const std::vector<BoxTier> tiers = {{5, ""}, {10, ""}, {20, ""}};
  for (const auto& [beaten, num] : {std::pair{0, 5}, {4, 5}, {5, 10}, {10, 20}, {20, 20}, {99, 20}}) {
    EXPECT_EQ(nextTier(tiers, beaten)->num, num) << beaten;
  }
  const std::vector<BoxTier> unsorted = {{5, ""}, {1, ""}, {7, ""}, {9, ""}};
  // The answer is 7, the tier after the reached 1, and not the earlier 5.
  EXPECT_EQ(nextTier(unsorted, 2)->num, 7);
  EXPECT_EQ(nextTier({}, 0), nullptr);
}

}  // namespace
}  // namespace qel::helltrial
