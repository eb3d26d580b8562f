// The settings that make the stand-in as harsh as a real host and network may be.
#include <utility>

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
