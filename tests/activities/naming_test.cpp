/*
 * Checks how a random name is drawn and how the two pages that set a name treat it. The draw
 * depends on the host's clock and the player's sex, so the tests set both to get repeatable names.
 * InstructionChooseName and NewChangeNamePage both send 179, told apart by isGuide, and the
 * player's name changes only when 180 answers with status 1.
 */
#include <set>

#include <fmt/core.h>

#include "qel/activities/install.h"
#include "qel/activities/naming/random_name.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct NamingTest : PageTest {
  NamingTest() : PageTest(activities::install) {}

  void enterName(std::string_view name) {
    tap("onEnterName");
    type(name);
  }

  /// The given names, without their adjectives, that some thousand seconds draw.
  std::set<std::string> givenNames(std::optional<int> sex) {
    // Nine bytes are three Chinese characters in UTF-8. With names of 5 to 7 characters, 2 to 4
    // remain for the given name.
    constexpr std::size_t kAdjectiveBytes = 9;
    player().sex = sex;
    std::set<std::string> names;
    // The start is fixed and the clock moves by one each time, so the same names come on every run
    // and the exact counts in the test can hold.
    for (int second = 0; second < 3000; ++second) {
      set("time", 1718418000 + second);
      const auto name = activities::getRandomName(host());
      EXPECT_THAT(host().maths.calculateStringCharacters(name), testing::AnyOf(5, 6, 7)) << name;
      names.insert(name.substr(kAdjectiveBytes));
    }
    return names;
  }
};

TEST_F(NamingTest, RandomNamesFollowTheClockAndThePlayersSex) {
  EXPECT_EQ(activities::getRandomName(host()), activities::getRandomName(host()));
  const auto men = givenNames(1);
  EXPECT_EQ(men.size(), 140);
  // A player whose sex is not set draws from the same names as sex 1.
  EXPECT_EQ(givenNames(std::nullopt), men);
  EXPECT_EQ(givenNames(0).size(), 177);
}

TEST_F(NamingTest, ATypedNameIsCheckedBeforeItIsKept) {
  open("InstructionChooseName");
  EXPECT_EQ(text("mName"), activities::getRandomName(host()));
  // Six characters are the most that a typed name may have; this one passes without a notice, and
  // seven are refused below.
  enterName("一二三四五六");
  enterName("abc");
  enterName("");
  EXPECT_THAT(notices(), ElementsAre("@UserNameIsNull", "@NameHaveForbbidenChar"));
  // The last entry ends inside a character: 0xe4 opens one of three bytes, and only two are there.
  for (const auto* forbidden : {"😀", "外挂", "ab\xe4\xb8"}) {
    enterName(forbidden);
    EXPECT_THAT(notices(), ElementsAre("@NameHaveForbbidenChar"));
  }
  tap("onConfirmation");
  // The refused names left "abc" in place as the name to send.
  EXPECT_THAT(sent(), ElementsAre(R"(179 name: "abc" isGuide: true)"));

  enterName("一二三四五六七");
  tap("onConfirmation");
  EXPECT_THAT(notices(), ElementsAre("@NameTooLong", "@UserNameIsNull"));
  EXPECT_EQ(text("mName"), "abc");
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(NamingTest, ARandomNameOfSevenCharactersIsSentAsItIs) {
  int second = 1718418000;
  // Moves the clock on until a seven-character name comes up. The page opened at that same second
  // then draws the same name, which is sent although a typed one of that length is refused.
  for (set("time", second); host().maths.calculateStringCharacters(activities::getRandomName(host())) != 7;) {
    set("time", ++second);
  }
  open("InstructionChooseName");
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre(fmt::format(R"(179 name: "{}" isGuide: true)", text("mName"))));
  EXPECT_EQ(host().maths.calculateStringCharacters(text("mName")), 7);
}

TEST_F(NamingTest, AnAcceptedNameMovesTheGuideOn) {
  open("InstructionChooseName");
  messages();
  reply(180, R"(name: "taken")");
  EXPECT_EQ(player().name, "云中客");
  reply(180, R"(name: "given" status: 1)");
  EXPECT_EQ(player().name, "given");
  EXPECT_THAT(messages(), ElementsAre("RefreshPage MainPage", "InstructionNext"));
  // An accepted answer without a name must not blank the player's.
  reply(180, "status: 1");
  EXPECT_EQ(player().name, "given");
}

TEST_F(NamingTest, RenamingStartsFromTheCurrentNameAndClosesThePlayersPage) {
  player().name = "old";
  open("NewChangeNamePage");
  EXPECT_EQ(text("mChangeNameNum"), "0");
  tap("onRandom");
  EXPECT_NE(text("mName"), "old");
  tap("onCancle");
  set("tool.10046", 2);
  open("NewChangeNamePage");
  EXPECT_EQ(text("mChangeNameNum"), "2");
  tap("onConfirmation");
  // The random name was dropped with the cancelled visit, so the page starts from "old" again.
  EXPECT_THAT(sent(), ElementsAre(R"(179 name: "old" isGuide: false)"));

  messages();
  reply(180, R"(name: "new" status: 1)");
  EXPECT_EQ(player().name, "new");
  EXPECT_THAT(notices(), ElementsAre(tr("@ChangeNameOK")));
  EXPECT_THAT(messages(), ElementsAre("PopPage NewChangeNamePage", "PopPage PlayerInfPage", "RefreshPage MainPage"));
}

}  // namespace
}  // namespace qel
