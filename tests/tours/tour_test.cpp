// The tour language: steps reach the page, and a tour that goes wrong says where and why.
#include "qel/standin/driver/tour.h"

#include "qel/standin/services/services.h"
#include "tests/support/page_test.h"

namespace qel::standin {
namespace {

// Plays a tour with the fixture itself as its driver, so what one `play` leaves behind, such as
// open pages and host settings, is there for the next.
struct TourLanguage : PageTest {
  /// The error, or "" when the tour passes.
  std::string play(std::string steps) {
    // Pictures start afresh with each tour, so the first one is never compared with a picture of
    // an earlier tour.
    pictures.clear();
    try {
      playTour({.path = "a.tour", .text = std::move(steps)}, *this, setups, [this](std::string_view caption) {
        // The page in front stands for the picture.
        const bool same = !pictures.empty() && pictures.back().starts_with(pages().back() + ':');
        // Added only after the comparison above, or each picture would be found equal to itself.
        // The comparison stops at the colon: captions don't count, and a page whose name merely
        // begins like another's is not taken for it.
        pictures.push_back(pages().back() + ':' + std::string(caption));
        return same;
      });
      return "";
    } catch (const TourError& error) {
      return error.what();
    }
  }

  // Each set-up brings about one thing that a tour must notice: a notice, a raw key on the screen,
  // a complaint, or a request.
  Setups setups{
      {"greet", [](Driver& driver) { driver.host().notices.Msg_Box("hello 7 times"); }},
      {"raw", [](Driver& driver) { driver.host().notices.Msg_Box("3@Day"); }},
      {"misuse", [](Driver& driver) { driver.host().language.getString("@NoSuchKey"); }},
      {"ask", [](Driver& driver) { driver.host().packets.sendPakcet(9999, "", true); }},
      {"ask105", [](Driver& driver) { driver.host().packets.sendPakcet(105, "\x08\x01", true); }},
  };
  Lines pictures;
};

// The text also mixes both line ends, a blank line, an indented step and a value with a space in
// it. "hello 7 times" counts as @Greeting because #v1# stands for the 7, and the last picture has
// no caption, so only "MainPage:" is recorded.
TEST_F(TourLanguage, StepsSetTheStageActAndCheck) {
  setText("@Greeting", "hello #v1# times");
  EXPECT_EQ(play("# A comment.\r\n\n"
                 "set level 42\r\n"
                 "board Who two words\n"
                 "  open RechargePage\n"
                 "picture at the till\n"
                 "back\n"
                 "expect closed RechargePage\n"
                 "setup greet\n"
                 "expect notice @Greeting\n"
                 "setup misuse\n"
                 "expect complaint @NoSuchKey\n"
                 "fail timeout\n"
                 "setup ask\n"
                 "picture"),
            "");
  EXPECT_EQ(player().level, 42);
  EXPECT_EQ(host().blackBoard.getVarible("Who"), "two words");
  EXPECT_THAT(pictures, ElementsAre("RechargePage:at the till", "MainPage:"));
}

TEST_F(TourLanguage, AFaultNamesItsLineAndItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "there is no step 'dance'"},
      {"open", "incomplete"},
      {"back now", "'now' is left over"},
      {"wait nan", "not a number"},
      {"tap onNothing", "onNothing"},
      {"click nothing", "no button 'nothing'"},
      {"setup nothing", "no set-up 'nothing'"},
      {"expect page RechargePage", "the open pages are MainPage"},
      {"expect notice hello", "the notices were []"},
      {"expect complaint any", "no such complaint"},
      {"setup misuse\nwait 1", "@NoSuchKey"},
      {"setup ask", "9999"},
      {"fail timeout", "no request followed"},
  };
  for (const auto& [step, reason] : cases) {
    EXPECT_THAT(play(std::string("# Line 1.\n") + step), AllOf(testing::StartsWith("a.tour:2: "), HasSubstr(reason)));
  }
  EXPECT_EQ(play("setup raw\npicture\nback"), "a.tour:2: a raw key is on the screen: 3@Day");
}

// Under a host whose answers come late, a step waits for them rather than for a fixed time; one that holds them waits
// for "release".
TEST_F(TourLanguage, AStepWaitsForTheAnswersOnTheirWay) {
  // The clock counts microseconds, so these are whole seconds.
  std::vector<std::int64_t> arrivals;
  host().packets.registerPacketHandler(
      106, [&](std::string_view) { arrivals.push_back(standIn().services().clock.elapsed() / 1'000'000); });
  // The first answer arrives at second 3, before the host turns kind. The second is asked for
  // after that, so it can't be earlier than 3.
  EXPECT_EQ(play("host late 3\nsetup ask105\nhost kind\nsetup ask105"), "");
  EXPECT_THAT(arrivals, ElementsAre(3, testing::Ge(3)));
  arrivals.clear();
  // Nine seconds pass without the held answer. It stays held when this tour ends, and the next one
  // releases it.
  EXPECT_EQ(play("host harsh\nhost hold\nsetup ask105\nwait 9"), "");
  EXPECT_THAT(arrivals, IsEmpty());
  EXPECT_EQ(play("release"), "");
  EXPECT_EQ(arrivals.size(), 1U);
  EXPECT_TRUE(harshness().embeddedLifecycle && harshness().pushStacks && harshness().holdAnswers);
  EXPECT_THAT(play("host loud"), HasSubstr("a.tour:1: the host's settings are"));
  EXPECT_THAT(play("host late -1"), HasSubstr("a delay is from 0"));
}

TEST_F(TourLanguage, APictureThatRepeatsTheOneBeforeMustSaySo) {
  // The wait and the caption make no difference: RechargePage is still in front, so "unchanged"
  // holds.
  EXPECT_EQ(play("picture\nopen RechargePage\npicture\nwait 1\nunchanged nothing was bought\nback"), "");
  EXPECT_THAT(play("picture\npicture"), HasSubstr("a.tour:2: the picture is the same as the one before"));
  EXPECT_THAT(play("picture\nopen RechargePage\nunchanged"), HasSubstr("a.tour:3: the picture has changed"));
  // The tours above took pictures, but none of them counts here.
  EXPECT_THAT(play("unchanged"), HasSubstr("a.tour:1: there is no picture before"));
}

}  // namespace
}  // namespace qel::standin
