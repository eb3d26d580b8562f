// Reading the sample's folders.
#include <gmock/gmock.h>

#include "tests/standin/sample_folder.h"

namespace qel::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The common folder wins although "a" comes before it by name. @Same has one value in both and is
// no conflict; for @Other the losing file is named.
TEST(SampleData, CommonWinsAndOnlyADifferingValueIsAConflict) {
  const auto sample = sampleOf({{"a/deep/texts.txt", "@Same 一\n@Other 后"},
                                {"common/texts.txt", "# note\n@Same\t一\r\n@Other  先\n@Lines a\\nb #v1#\\s\n@Empty"}});
  EXPECT_EQ(*sample.text("@Other"), "先");
  // The escapes \n and \s become a line break and a space, which keeps a space at the end of a
  // line.
  EXPECT_EQ(*sample.text("@Lines"), "a\nb #v1# ");
  EXPECT_EQ(*sample.text("@Empty"), "");
  EXPECT_THAT(sample.conflicts(), ElementsAre(HasSubstr("a/deep/texts.txt:2: @Other")));
}

TEST(SampleData, TablesAreJoinedByColumnName) {
  const auto table =
      sampleOf({{"common/tables/T.txt", "id\tname\tcost\n1\t\t5\n"}, {"a/tables/T.txt", "cost\tid\n# note\n7\t2\n"}})
          .table("T.txt");
  // The header counts as a line, the note does not: 1 + 1 + 1 = 3.
  ASSERT_EQ(table->getLineCount(), 3);
  EXPECT_EQ(table->getData(1, 2), "5");
  // The second file has its columns the other way round, yet its id lands in column 0 of the first
  // file's order.
  EXPECT_EQ(table->getData(2, 0), "2");
  EXPECT_EQ(table->number(2, "cost"), 7);
  EXPECT_EQ(table->getData(3, 0), "");
  EXPECT_EQ(table->getData(1, -1), "");
}

TEST(SampleData, OnlyTheCopySeesItsOverlay) {
  const auto shared = sampleOf({{"a/settings.txt", "Wait 60"}, {"a/layouts/P.xml", "<page/>"}});
  Sample copy = shared;
  copy.setSetting("Wait", "1");
  // A layout goes by the same name with or without its extension.
  copy.removeLayout("P.ptxi");
  EXPECT_EQ(*copy.setting("Wait"), "1");
  EXPECT_EQ(copy.layout("P"), nullptr);
  EXPECT_EQ(*shared.setting("Wait"), "60");
  EXPECT_EQ(shared.layout("P.ptxi")->text, "<page/>");
}

TEST(SampleData, TheMenuIsInTheOrderOfItsPlaces) {
  const auto menu =
      sampleOf({{"a/menu.txt", "Last push C\n20 VIP 礼包\tactivity  117"}, {"b/menu.txt", "3 First call A"}}).menu();
  ASSERT_EQ(menu.size(), 3U);
  // Places compare as numbers, 3 before 20, and an entry without one comes last. A tab ends a
  // caption that has spaces in it.
  EXPECT_EQ(menu[0].caption, "First");
  EXPECT_EQ(menu[1].caption, "VIP 礼包");
  EXPECT_EQ(menu[1].action, "activity 117");
  EXPECT_EQ(menu[2].caption, "Last");
}

TEST(SampleData, AnErrorNamesItsFileAndLine) {
  EXPECT_THAT(errorOf({{"a/texts.txt", "\nKey text"}}), HasSubstr("a/texts.txt:2: "));
  EXPECT_THAT(errorOf({{"a/menu.txt", "x open Page"}}), HasSubstr("a/menu.txt:1: "));
  EXPECT_THAT(errorOf({{"a/layouts/P.xml", ""}, {"b/layouts/P.xml", ""}}), HasSubstr("b/layouts/P.xml:1: "));
  // Column names differ by case, and the file read later is the one blamed.
  EXPECT_THAT(errorOf({{"a/tables/T.txt", "id"}, {"b/tables/T.txt", "ID"}}), HasSubstr("b/tables/T.txt:1: "));
}

}  // namespace
}  // namespace qel::standin
