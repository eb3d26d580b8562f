// The helpers that need no host: texts, reward strings, help texts, JSON, numbers, bits and maps.
#include "qel/framework/common/text.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "qel/framework/common/bit.h"
#include "qel/framework/common/json.h"
#include "qel/framework/common/numbers.h"
#include "qel/framework/common/table_utils.h"
#include "qel/framework/popups/help_text.h"
#include "qel/framework/rewards/reward_text.h"

namespace qel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Calls the free functions with edge inputs and compares their results exactly; no test leaves
// state behind for another. Text helpers split, fill and escape, and the parsers of numbers,
// rewards and JSON turn a text into a value or into nothing. Number and bit helpers settle
// out-of-range input with a fixed result instead of failing. Several results look odd but are
// pinned as they are, so a change to a helper that breaks one also changes what its callers see.
TEST(Text, SplittingKeepsEmptyFieldsAndDropsThoseBeyondTheLimit) {
  EXPECT_THAT(Split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Split("", ","), ElementsAre(""));
  // The fourth field is dropped, not left joined to the third as "3:4".
  EXPECT_THAT(Split("1:2:3:4", ":", 3), ElementsAre("1", "2", "3"));
  EXPECT_THAT(Split("1:2", ":", 3), ElementsAre("1", "2"));
  // The separator matches only as a whole, so a single colon stays in its field; an empty
  // separator splits nothing.
  EXPECT_THAT(SplitEx("a::b:c", "::"), ElementsAre("a", "b:c"));
  EXPECT_THAT(Split("ab", ""), ElementsAre("ab"));
}

TEST(Text, TrimmingTakesEveryKindOfWhiteSpaceFromBothEndsOnly) {
  for (const auto& [text, trimmed] :
       {std::pair{"", ""}, {" \t\n\r\v\f", ""}, {"\t a \t b\r\n", "a \t b"}, {"x", "x"}}) {
    EXPECT_EQ(trim(text), trimmed) << text;
  }
}

TEST(Text, PlaceholdersAreFilledInOnePassAndAValueIsNeverReadAgain) {
  EXPECT_EQ(fill("#v1# #v1# #v2#", {5, "100%"}), "5 5 100%");
  EXPECT_EQ(fill("#v1# #v2#", {5}), "5 #v2#");
  // The value put in for the first placeholder looks like the second, yet Bob goes only where the
  // template itself had #v2#.
  EXPECT_EQ(fill("#v1# beat #v2#", {"#v2#", "Bob"}), "#v2# beat Bob");
  EXPECT_EQ(fill("#v2#: #v1#", {"#v2#", "#v1#"}), "#v1#: #v2#");
  EXPECT_EQ(fill("#v1#|#v2#|#v3#", {"#v3#", "5s", "gold"}), "#v3#|5s|gold");
  EXPECT_EQ(fill("#v1#", {"<#v1#>"}), "<#v1#>");
  // Two values that form a placeholder only once joined are not filled either.
  EXPECT_EQ(fill("#v1##v2#", {"#v", "2#"}), "#v2#");
  // The first # is plain text, then #v1# uses up the # that #v2# would need to begin, which leaves
  // "v2#" as it stands.
  EXPECT_EQ(fill("##v1#v2#", {"a", "b"}), "#av2#");
  // The whole number is read before it is looked up: #v10# is the tenth value, not the first
  // followed by a 0.
  EXPECT_EQ(fill("#v10# #v1#", {1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}), "ten 1");
  EXPECT_EQ(fill("#v01# #v0# #v# #v+1# #v1", {"a"}), "#v01# #v0# #v# #v+1# #v1");
}

TEST(Text, AnOutsideTextIsCutForTheLogBeforeACharacterAndMarked) {
  EXPECT_EQ(forLog(""), "");
  EXPECT_EQ(forLog(std::string(kMostLoggedBytes, 'x')), std::string(kMostLoggedBytes, 'x'));
  EXPECT_EQ(forLog(std::string(1 << 20, 'x')), std::string(kMostLoggedBytes, 'x') + "... (1048576 bytes)");
  // This character takes three bytes, so the cut falls back to a multiple of three, while the mark
  // still gives the size of the whole text.
  std::string chinese;
  while (chinese.size() <= kMostLoggedBytes) chinese += "一";
  const std::string cut = forLog(chinese);
  EXPECT_EQ(cut, chinese.substr(0, kMostLoggedBytes / 3 * 3) + fmt::format("... ({} bytes)", chinese.size()));
  EXPECT_EQ(forLog("a\nb\r\x7f\tc"), "a\\x0ab\\x0d\\x7f\\x09c");
}

TEST(Text, AnOutsideTextCannotBreakTheLogLineTurnItAroundOrForgeAnEscape) {
  // Each pair holds raw bytes and their logged form. A backslash is itself escaped as \x5c, so a
  // text that spells out \x0a cannot pass for an escaped line break. Bytes that form no valid
  // UTF-8 character are escaped one by one.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a\xc2\x85z", R"(a\u0085z)"},                             // NEL
      {"\xc2\x80\xc2\x9f\xc2\xa0z", "\\u0080\\u009f\xc2\xa0z"},  // The other controls, not a no-break space
      {"x\xe2\x80\xa8y\xe2\x80\xa9z", R"(x\u2028y\u2029z)"},     // The line and paragraph separators
      {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae", R"(\u202a\u202b\u202c\u202d\u202e)"},
      {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", R"(\u2066\u2067\u2068\u2069)"},
      {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", R"(\u200e\u200f\u061c)"},  // The marks
      {"\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
       "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},  // Their neighbours
      {R"(a\x0ab\)", R"(a\x5cx0ab\x5c)"},
      {"\x85|\xff|\xc0\x8a|\xe0\x80\x8a|\xed\xa0\x80|\xf4\x90\x80\x80",  // Not characters, nor an overlong line break
       R"(\x85|\xff|\xc0\x8a|\xe0\x80\x8a|\xed\xa0\x80|\xf4\x90\x80\x80)"},
      {"一\xe4\xb8", R"(一\xe4\xb8)"},  // A character cut short
      {"玩家 é\tñ 😀", R"(玩家 é\x09ñ 😀)"},
  };
  for (const auto& [text, logged] : cases) EXPECT_EQ(forLog(text), logged) << testing::PrintToString(std::string(text));
  // A long text is cut by its own bytes, however long their escapes are.
  std::string breaks;
  while (breaks.size() < (1 << 20)) breaks += "\xc2\x85";
  // A next-line character takes two bytes, so half the limit's number of them fit; each is written
  // as six characters, so the logged text is longer than the limit.
  std::string written;
  for (std::size_t i = 0; i < kMostLoggedBytes / 2; ++i) written += R"(\u0085)";
  EXPECT_EQ(forLog(breaks), written + "... (1048576 bytes)");
  // Stepping back to the start of a character would find none among these bytes and could drop
  // them all.
  EXPECT_EQ(forLog(std::string(1 << 20, '\x80')).substr(0, 8), R"(\x80\x80)");  // Stray bytes are not cut to nothing
}

TEST(Text, OnlyAWholeNumberInRangeIsANumber) {
  EXPECT_EQ(toInt(" +12\r\n"), 12);
  EXPECT_EQ(toInt("-3"), -3);
  // The last text is one more than INT_MAX.
  for (const auto* text : {"", " \t", "12x", "1 2", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(toInt(text)) << text;
  EXPECT_EQ(toReal("1.5e2"), 150);
  for (const auto* text : {"nan", "inf", "1e999"}) EXPECT_FALSE(toReal(text)) << text;
  EXPECT_EQ(stringToInt("0042"), 42);
  // stringToInt does not check its digits: ':' follows '9' in ASCII and counts as 10, so 1 * 10 +
  // 10 gives 20.
  EXPECT_EQ(stringToInt("1:"), 20);
  EXPECT_EQ(numberAfter("onTab12", "onTab"), 12);
  // Whatever follows the prefix must be a number without a minus sign, though toInt accepts "-3".
  for (const auto* name : {"onTab", "onTab-1", "onTable1"}) EXPECT_FALSE(numberAfter(name, "onTab")) << name;
}

TEST(Text, AutoReturnCountsHalfForOneByteAndNeverCutsACharacter) {
  // Four single bytes make the first line's width of 2. The next line takes one character more,
  // five bytes here and three wide characters below.
  EXPECT_EQ(autoReturn("0123456789", 2), "0123\n45678\n9");
  EXPECT_EQ(autoReturn("一二三四五六", 2), "一二\n三四五\n六");
}

TEST(RewardText, AMalformedEntryKeepsItsPlaceEmpty) {
  const RewardRecord silver{11001, 1002, 5'000'000'000};
  // An entry of two fields leaves an empty place, but a trailing comma adds none. The count needs
  // more than 32 bits.
  EXPECT_THAT(getResTable("61001_5,11001_1002_5000000000,"), ElementsAre(std::nullopt, silver));
  // When no entry is good the whole list is empty, without empty places.
  for (const auto* text : {"", "none", "61001_5_1_9", "a_b_c"}) EXPECT_THAT(getResTable(text), IsEmpty()) << text;
  EXPECT_EQ(getGiftContent(",11001:1002:5000000000"), (RewardRecords{std::nullopt, silver}));
  for (const auto* text : {"", " \t", "none"}) EXPECT_FALSE(getGiftContent(text)) << text;
}

TEST(HelpText, EveryItemGivesARow) {
  // A third part is dropped, an item without "_" becomes the text of a row with no title, and the
  // trailing "#" gives an empty row.
  EXPECT_EQ(parseHelpText("A_x_dropped#plain#_y#"), (HelpRows{{"A", "x"}, {"", "plain"}, {"", "y"}, {"", ""}}));
  EXPECT_EQ(parseHelpText(""), HelpRows(1));
}

TEST(Json, OnlyAnObjectDecodes) {
  const auto object = json::decode(R"({"c": 3, "name": "7", "list": [1]})");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->number("c"), 3);
  EXPECT_EQ(object->text("c"), "3");
  // Conversion goes one way: a number can be read as text, but a text of digits is no number.
  EXPECT_FALSE(object->number("name"));
  EXPECT_FALSE(object->text("list"));
  for (const auto* text : {"", "[1]", "{", R"({"c": 1e999})", "{\"\xff\": 1}"})
    EXPECT_FALSE(json::decode(text)) << text;
  // Nesting this deep must be refused without exhausting the stack.
  EXPECT_FALSE(json::decode(std::string(100'000, '[')));
}

TEST(Bit, OperandsAndShiftsOutOfRange) {
  // A negative operand counts as 0; as two's complement it would give 255.
  EXPECT_EQ(bit::band(-1, 255), 0U);
  // An operand beyond 32 bits stops at 0xFFFFFFFF; cutting off its high bits would give 1 here.
  EXPECT_EQ(bit::bxor(std::int64_t{1} << 32, 1), 0xFFFFFFFEU);
  EXPECT_EQ(bit::bnot(0), 0xFFFFFFFFU);
  EXPECT_EQ(bit::brshift(256, 4), 16U);
  // A shift by 0 places also gives 0, not the operand.
  for (const int places : {-1, 0, 32}) EXPECT_EQ(bit::bor(bit::brshift(256, places), bit::blshift(1, places)), 0U);
  EXPECT_EQ(bit::blshift(0x80000001, 1), 2U);
  EXPECT_EQ(bit::blshift(1, 31), 0x80000000U);
  for (const auto& [a, b, both] : {std::tuple{200, 128, 128U}, {65, 128, 0U}, {224, 64, 64U}, {0xC3, 0xC0, 0xC0U}}) {
    EXPECT_EQ(bit::band(a, b), both) << a;
  }
  EXPECT_EQ(bit::b2d(bit::d2b(0x80000005)), 0x80000005U);
  std::ostringstream line;
  bit::print(line, bit::d2b(5));
  EXPECT_EQ(line.str(), "00000000000000000000000000000101\n");
}

TEST(TableUtils, MapsAreCombinedMergedAndMapped) {
  using Map = std::map<char, int>;
  EXPECT_EQ(table_combine(std::vector{'a', 'b'}, std::vector{1}), (Map{{'a', 1}}));
  // The last map wins: b goes from 2 to 3 to 4, and the mapping then makes it 40.
  Map merged = table_merge(Map{{'a', 1}, {'b', 2}}, Map{{'b', 3}}, Map{{'b', 4}});
  table_map(merged, [](int value) { return value * 10; });
  EXPECT_THAT(table_keys(merged), ElementsAre('a', 'b'));
  EXPECT_THAT(table_values(merged), ElementsAre(10, 40));
  for (const auto& [n, size] : {std::pair{-1, 1}, {1, 1}, {3, 4}, {4, 4}, {100, 128}}) EXPECT_EQ(getPowSize(n), size);
}

TEST(Text, TheClockKeepsCountingHours) {
  EXPECT_EQ(clockText(59), "00:00:59");
  EXPECT_EQ(clockText(360061), "100:01:01");
}

TEST(Numbers, WildValuesStopAtTheirLimits) {
  EXPECT_EQ(saturated(INT64_MAX), INT_MAX);
  EXPECT_EQ(saturated(INT64_MIN), INT_MIN);
  // The bound lets the result be multiplied by 10 without overflow.
  EXPECT_EQ(boundedFor(INT64_MIN, 10), -(INT64_MAX / 10));
  EXPECT_EQ(boundedFor(7, 10), 7);
  EXPECT_EQ(fractionOf(1, 4), 0.25F);
  EXPECT_EQ(fractionOf(-1, 4), 0);
  EXPECT_EQ(fractionOf(INT_MAX, 4), 1);
  // An empty whole counts as full.
  EXPECT_EQ(fractionOf(0, 0), 1);
  // Dividing these as integers would overflow; the quotient is positive and stops at 1. The next
  // one is close to -1 and stops at 0.
  EXPECT_EQ(fractionOf(INT64_MIN, -1), 1);
  EXPECT_EQ(fractionOf(INT64_MAX, INT64_MIN), 0);
  for (const double wild : {-0.5, 7.0, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    // NaN fails both comparisons, so this also proves that it is replaced by a number.
    EXPECT_TRUE(barShare(wild) >= 0 && barShare(wild) <= 1) << wild;
  }
}

}  // namespace
}  // namespace qel
