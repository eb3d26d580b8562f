// The settings that make the stand-in as harsh as a real host and network may be.
#include <string>
#include <utility>
#include <vector>

#include "qel/standin/pages/stage.h"
#include "qel/standin/scene/scene.h"
#include "tests/standin/probe.h"

namespace qel {
namespace {

using HarshHost = ProbeTest;

TEST_F(HarshHost, AnswersComeAfterTheirDelayOrWhenReleasedInTheirOrder) {
  open("A");
  serve();
  setHarshness({.answerDelay = 2});
  host().packets.sendPakcet(105, "\x08\x01", true);
  wait(1.9);
  EXPECT_THAT(events(), ElementsAre("A enter"));
  EXPECT_EQ(lateAnswers(), 1);
  wait(0.2);
  EXPECT_THAT(events(), ElementsAre("A 106"));

  setHarshness({.holdAnswers = true});
  host().packets.sendPakcet(105, "\x08\x01", true);
  reply(106);
  fail(Failure::Timeout);
  wait(60);
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_EQ(lateAnswers(), 3);
  releaseAnswer();
  EXPECT_THAT(events(), ElementsAre("A 106"));
  releaseAnswers();  // The server answers on the next frame, after those given at once.
  EXPECT_THAT(events(), ElementsAre("A error", "A 106"));
  EXPECT_THROW(releaseAnswer(), standin::DriverError);

  setHarshness({});
  reply(106);
  EXPECT_THAT(events(), ElementsAre("A 106"));
}

// Made kind again, the host still delivers what it gives after the answers on their way, not before them.
TEST_F(HarshHost, AnAnswerGivenOnceTheHostIsKindAgainArrivesAfterThoseOnTheirWay) {
  open("A");
  serve();
  setHarshness({.answerDelay = 2});
  host().packets.sendPakcet(105, "\x08\x01", true);
  frames();
  setHarshness({});
  fail(Failure::Timeout);
  EXPECT_THAT(events(), ElementsAre("A enter"));
  wait(2.1);
  EXPECT_THAT(events(), ElementsAre("A 106", "A error"));
  EXPECT_EQ(lateAnswers(), 0);
  reply(106);
  EXPECT_THAT(events(), ElementsAre("A 106"));
}

TEST_F(HarshHost, EmbeddedContainersLiveWithTheirParent) {
  setHarshness({.embeddedLifecycle = true});
  open("A");
  container().addChild(host().engine.createPage("B"));
  frames(3);
  EXPECT_EQ(std::exchange(ticks, 0), 3);  // Not yet entered.
  leaveAndReturn();
  EXPECT_THAT(events(), ElementsAre("A enter", "A exit", "A enter", "B enter"));
  frames(3);
  EXPECT_EQ(ticks, 6);  // Each once a frame: the embedded one is no page of the host's own.
  fail(Failure::Timeout);
  EXPECT_THAT(events(), ElementsAre("A error"));
  leaveAndReturn();
  EXPECT_THAT(events(), ElementsAre("A exit", "B exit", "A enter", "B enter"));
  close("A");
  auto closing = events();
  closing.resize(4);
  EXPECT_THAT(closing, ElementsAre("A exit", "B exit", "A unload", "B unload"));
}

TEST_F(HarshHost, APageLeftAndEnteredAgainHearsTheAnswersOnTheirWay) {
  open("A");
  serve();
  setHarshness({.holdAnswers = true});
  host().packets.sendPakcet(105, "\x08\x01", true);
  frames();
  leaveAndReturn(1);
  EXPECT_THAT(events(), ElementsAre("A enter", "A exit", "A enter"));
  releaseAnswers();
  EXPECT_THAT(events(), ElementsAre("A 106"));
}

// The answer of a request sent by a page that is away when it comes due: every other time the host has timed it out.
TEST_F(HarshHost, ARequestWhosePageIsAwayWhenItsAnswerIsDueTimesOutEveryOtherTime) {
  open("A");
  serve();
  setHarshness({.answerDelay = 1, .timeOutAway = true});
  Lines failed;
  host().packets.registerFailureHandler([&](int opcode) { failed.push_back(std::to_string(opcode)); });
  react = [&](const std::string& event) {
    if (event == "A press") host().packets.sendPakcet(105, "\x08\x01", true);
  };
  events();
  tap("onPress");
  leaveAndReturn(1.5);
  EXPECT_THAT(events(), ElementsAre("A press", "A exit", "A enter"));
  wait(1.1);
  EXPECT_THAT(events(), ElementsAre("A error"));
  EXPECT_THAT(std::exchange(failed, {}), ElementsAre("105"));

  tap("onPress");
  leaveAndReturn(1.5);  // This time it is answered.
  EXPECT_THAT(events(), ElementsAre("A press", "A exit", "A 106", "A enter"));
  tap("onPress");
  background(1.5);
  wait(1.1);
  EXPECT_THAT(events(), ElementsAre("A press", "A error"));
  EXPECT_THAT(std::exchange(failed, {}), ElementsAre("105"));
  tap("onPress");
  wait(1.1);  // Not away.
  EXPECT_THAT(events(), ElementsAre("A press", "A 106"));

  tap("onPress");
  open("B");  // Under another page, the fourth time: answered.
  wait(1.1);
  EXPECT_THAT(events(), Contains("A 106"));
  close("B");
  tap("onPress");
  close("A");  // Closed, the fifth: timed out.
  wait(2.2);
  EXPECT_THAT(events(), Not(Contains("A 106")));
  EXPECT_THAT(failed, ElementsAre("105"));
}

TEST_F(HarshHost, OneAnswerInSoManyIsLostAndItsRequestFailsAfterTheNext) {
  open("A");
  serve();
  setHarshness({.answerDelay = 1, .loseOneIn = 2});
  Lines failed;
  host().packets.registerFailureHandler([&](int opcode) { failed.push_back(std::to_string(opcode)); });
  events();
  for (int sent = 0; sent < 3; ++sent) {
    host().packets.sendPakcet(105, "\x08\x01", true);
    frames();
  }
  wait(1.1);
  EXPECT_THAT(events(), ElementsAre("A 106", "A 106"));
  EXPECT_THAT(failed, IsEmpty());
  wait(1);
  EXPECT_THAT(events(), ElementsAre("A error"));
  EXPECT_THAT(failed, ElementsAre("105"));
}

TEST_F(HarshHost, EveryOtherEntrysAnswerOvertakesThoseOnTheirWay) {
  open("A");
  serve();
  setHarshness({.answerDelay = 1, .entryOvertakes = true});
  std::vector<int> replies;
  standIn().stage().connection.onReply = [&](int opcode) { replies.push_back(opcode); };
  react = [&](const std::string& event) {
    if (event == "A enter") host().packets.sendPakcet(105, "\x08\x01", true);
  };
  host().packets.sendPakcet(217, "", true);
  frames();
  leaveAndReturn();
  wait(1.1);
  EXPECT_THAT(std::exchange(replies, {}), ElementsAre(106, 218));
  host().packets.sendPakcet(217, "", true);
  frames();
  close("A");
  open("A");
  wait(1.1);
  EXPECT_THAT(replies, ElementsAre(218, 106));
}

TEST_F(HarshHost, APagePushedOverItselfStacksAndPopsTheNewestFirst) {
  setHarshness({.pushStacks = true});
  open("A");
  open("B");
  open("A");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "A", "B", "A"));
  close("A");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "A", "B"));
  setHarshness({});
  open("B");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "A", "B"));
}

}  // namespace
}  // namespace qel
