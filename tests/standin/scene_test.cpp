// Lifetimes, actions, timelines and touches.
#include <functional>
#include <limits>
#include <vector>

#include "qel/standin/scene/pointer.h"
#include "qel/standin/scene/scroll_view.h"
#include "tests/standin/scene_fixture.h"
#include "tests/support/allocations.h"

namespace qel::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Drives pages built from layout text with hand-fed time: a test shows a page, starts actions or
// timelines on it, advances the scene by some seconds and compares positions, looks and the
// strings gathered in events. Those strings come from note() actions and from event handlers, so
// their order shows the order in which things ran. Refused input is read from complaints, and
// take() empties that list, so a later check sees what came since.
struct Scenes : SceneFixture {
  // The string is copied into the closure and pushed when the action runs, not when it is made.
  // The closure also holds the fixture's this, so the action must not outlive the test.
  CallFunc note(std::string event) {
    return {[this, event] { events.push_back(event); }};
  }
};

TEST_F(Scenes, APageThatRemovesItselfLivesUntilTheSweep) {
  // A weak pointer is kept and no owner, so the page's life rests with the scene and the test can
  // see when it ends.
  const std::weak_ptr<ScenePage> weak = show(R"(<row><button var="b" on="onClose"/></row>)");
  ScenePage& page = *weak.lock();
  page.registerFunctionHandler([&](std::string_view event) {
    Node* button = page.getVarNode("b");
    page.removeFromParent();
    // The handler drops itself while it is still running, and the lines below go on using its
    // captures and the button, so these must outlast both the removal and the unload.
    page.registerFunctionHandler(nullptr);
    page.unload();
    button->setVisible(false);
    events.emplace_back(event);
  });
  page.find("b")->tap();
  EXPECT_THAT(events, ElementsAre("onClose"));
  EXPECT_THAT(scene.pages(), IsEmpty());
  EXPECT_FALSE(weak.expired());
  scene.sweep();
  EXPECT_TRUE(weak.expired());
}

TEST_F(Scenes, ASequenceCarriesTimeOverAndEndsWithItsNode) {
  const auto page = show("<node/>");
  page->runAction(Sequence{{note("start"), DelayTime{1}, MoveTo{2, {100, 0}}, note("there"),
                            CallFunc{[&] { page->removeFromParent(); }}, note("never")}});
  // runAction by itself runs nothing: even a leading call waits for the first advance.
  EXPECT_THAT(events, IsEmpty());
  // One second goes to the delay and the one left over to the move, which takes two, so it stands
  // halfway: 100 * 1 / 2 = 50.
  scene.advance(2);
  EXPECT_EQ(page->getPosition(), (Point{50, 0}));
  // The move needs one of these five seconds. The call after it takes the page out, and what is
  // left of the sequence is dropped.
  scene.advance(5);
  EXPECT_THAT(events, ElementsAre("start", "there"));
}

TEST_F(Scenes, ACallMayStopAndStartActions) {
  const auto page = show("<node/>");
  // This call stops the very sequence that runs it and the separate action started after it, then
  // starts a new one, which has to wait for the next advance.
  const CallFunc restart{[&] {
    page->stopAllActions();
    page->runAction(note("next frame"));
  }};
  page->runAction(Sequence{{restart, note("never")}});
  page->runAction(note("never"));
  scene.advance(1);
  EXPECT_THAT(events, IsEmpty());
  // Advanced twice, to show that the new action runs once.
  scene.advance(1);
  scene.advance(1);
  EXPECT_THAT(events, ElementsAre("next frame"));
}

TEST_F(Scenes, HostileNumbersAndCyclesChangeNothing) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const auto page = show(R"(<node var="n"/>)");
  page->runAction(RepeatForever{});
  // At a millisecond a lap, the advance of 1e30 below would ask for about 1e33 laps, so catching
  // up lap by lap would not end.
  page->runAction(RepeatForever{{DelayTime{1e-3F}, FadeOut{kNaN}, RotateBy{-1, kNaN}}});
  page->runAction(MoveTo{1, {kNaN, 0}});
  // This would make the page its own descendant, and a walk through the tree could go round for
  // ever. The call must leave the page attached where it was.
  page->getVarNode("n")->addChild(page);
  scene.advance(1e30F);
  scene.advance(kNaN);
  EXPECT_EQ(page->getPosition(), Point{});
  EXPECT_EQ(page->look().rotation, 0);
  EXPECT_TRUE(page->isAttached());
  EXPECT_THAT(complaints.take(), SizeIs(2));
}

TEST_F(Scenes, ABarIsNeverMirroredNorAnythingScaledBeyondReason) {
  const auto page = show(R"(<row><bar var="b"/><bar var="s" sprite="1"/><node var="n"/></row>)");
  for (const auto* bar : {"b", "s"}) {
    page->getVarNode(bar)->setScaleX(0.5F);
    // Both negative calls are refused and leave 0.5 standing. They give one complaint between
    // them, and the second bar still gives its own after take().
    page->getVarNode(bar)->setScaleX(-0.5F);
    page->getVarNode(bar)->setScale(-1);
    EXPECT_EQ(page->find(bar)->look().scaleX, 0.5F) << bar;
    EXPECT_THAT(complaints.take(), ElementsAre("a bar was given a negative scale")) << bar;
  }
  Node& node = *page->getVarNode("n");
  // A plain node may be mirrored, and 1000 is still within bounds. Then -1001 and 1e6 are refused,
  // one on either side, and 1000 stays.
  node.setScaleX(-1);
  node.setScale(1000);
  EXPECT_EQ(node.getScaleX(), 1000);
  EXPECT_THAT(complaints.take(), IsEmpty());
  node.setScale(-1001);
  node.setScaleX(1e6F);
  EXPECT_EQ(node.getScaleX(), 1000);
  EXPECT_THAT(complaints.take(), ElementsAre("a node was given a scale that is absurd"));
}

TEST_F(Scenes, PointsConvertThroughPositionsAnchorsAndScales) {
  const auto page = show("<node/>");
  page->setPosition({100, 50});
  const auto outer = scene.createNode();
  outer->setContentSize({40, 20});
  outer->setAnchorPoint({0.5F, 0.5F});
  outer->setPosition({10, 10});
  outer->setScale(2);
  const auto inner = scene.createNode();
  inner->setPosition({5, 5});
  outer->addChild(inner);
  page->addChild(outer);

  // At scale 2 the box is 80 by 40 and its middle sits at (110, 60), so its corner is at (110 -
  // 40, 60 - 20).
  EXPECT_EQ(outer->convertToWorldSpace({}), (Point{70, 40}));
  // The point passes through the inner position, then the scale, then the outer corner: ((5 + 1) *
  // 2 + 70, (5 + 2) * 2 + 40).
  EXPECT_EQ(inner->convertToWorldSpace({1, 2}), (Point{82, 54}));
  EXPECT_EQ(inner->convertToNodeSpace({82, 54}), (Point{1, 2}));
  EXPECT_EQ(outer->convertToNodeSpace(inner->convertToWorldSpace({})), inner->getPosition());
  inner->removeFromParent();
  // Without a parent, the node's own position is all that is added.
  EXPECT_EQ(inner->convertToWorldSpace({1, 2}), (Point{6, 7}));
}

TEST_F(Scenes, FadesTurnsAndRepeatsGoByTheClock) {
  const auto page = show("<node/>");
  page->runAction(FadeOut{2});
  page->runAction(RepeatForever{{RotateBy{1, 90}, note("lap")}});
  scene.advance(1);
  // 255 / 2 is 127.5, cut down to 127.
  EXPECT_EQ(page->look().opacity, 127);
  EXPECT_EQ(page->look().rotation, 90);
  // The step crosses the end of a lap and carries on into the next: 2.5 seconds at 90 degrees each
  // make 225, with two laps done.
  scene.advance(1.5F);
  EXPECT_EQ(page->look().opacity, 0);
  EXPECT_EQ(page->look().rotation, 225);
  EXPECT_THAT(events, ElementsAre("lap", "lap"));
}

TEST_F(Scenes, OnlyTheLatestTimelineReportsItsEnd) {
  const auto page = show(R"(<stack><node var="n" hidden="1"/><timeline name="A" seconds="1"/>
    <timeline name="B" seconds="2"><show var="n"/><hide var="n"/><move var="n" y="10"/></timeline></stack>)");
  page->runAnimation("A");
  // B takes over from A, so A's end after one second goes unreported.
  page->runAnimation("B");
  scene.advance(1);
  EXPECT_THAT(events, IsEmpty());
  // The node starts hidden. Halfway through B the show has taken effect and the hide has not, and
  // the move to 10 has reached 5.
  EXPECT_TRUE(page->find("n")->isVisible());
  EXPECT_EQ(page->find("n")->getPosition().y, 5);

  page->registerFunctionHandler([&](std::string_view) {
    events.emplace_back(page->getCurAnimationDoneName());
    // Starts a timeline from within the report of another's end. The size check keeps A's own end
    // from starting A again.
    if (events.size() == 1) page->runAnimation("A");
  });
  for (int second = 0; second < 4; ++second) scene.advance(1);
  EXPECT_THAT(events, ElementsAre("B", "A"));
  EXPECT_FALSE(page->find("n")->isVisible());
}

TEST_F(Scenes, EndlessAnimationsAllocateNothing) {
  const auto page =
      show(R"(<stack><node var="n"/><timeline name="T" seconds="1" loop="1"><spin var="n"/></timeline></stack>)");
  page->runAnimation("T");
  scene.fadeInAndOut(*page, 1);
  const auto play = [&] {
    for (int frame = 0; frame < 10; ++frame) scene.advance(0.25F);
  };
  // Ten frames make 2.5 seconds, which ends in the middle of a lap, so the half turn and half
  // opacity below prove that the frames did move something.
  EXPECT_EQ(allocationsDuring(play), 0U);
  EXPECT_EQ(page->look().opacity, 127);
  EXPECT_EQ(page->find("n")->look().rotation, 180);
}

// What will end may yet change the screen; what repeats for ever will not of itself.
TEST_F(Scenes, OnlyWhatWillEndIsMoving) {
  const auto page = show(R"(<stack><timeline name="T" seconds="1"/><timeline name="L" seconds="1" loop="1"/></stack>)");
  const auto spine = scene.createSpine("folder", "name");
  page->addChild(spine);
  page->runAction(RepeatForever{{DelayTime{1}}});
  // The delay ends but what follows it does not, so the sequence as a whole does not count as
  // moving to an end.
  page->runAction(Sequence{{DelayTime{1}, RepeatForever{{RotateBy{1, 90}}}}});
  page->runAnimation("L");
  // With 0 as the third argument the run goes on for ever; with 1, as below, it ends.
  spine->runAnimation(0, "idle", 0, 0);
  scene.advance(0.5F);
  EXPECT_FALSE(scene.isMovingToAnEnd());

  for (const auto& start : std::vector<std::function<void()>>{[&] { page->runAnimation("T"); },
                                                              [&] { spine->runAnimation(1, "once", 1, 0); },
                                                              [&] {
                                                                page->runAction(Sequence{{DelayTime{1}, note("done")}});
                                                              }}) {
    start();
    EXPECT_TRUE(scene.isMovingToAnEnd());
    // Each of the three lasts one second: at 0.5 it is still moving, at 1.5 it is done.
    scene.advance(0.5F);
    EXPECT_TRUE(scene.isMovingToAnEnd());
    scene.advance(1);
    EXPECT_FALSE(scene.isMovingToAnEnd());
  }
  page->runAnimation("T");
  // The timeline is unfinished, but outside the scene it no longer counts.
  page->removeFromParent();
  EXPECT_FALSE(scene.isMovingToAnEnd());
}

TEST_F(Scenes, ASpineReportsEachRunThatFinishes) {
  const auto spine = scene.createSpine("folder", "name");
  scene.root().addChild(spine);
  spine->registerFunctionHandler([&](std::string_view) { events.emplace_back(spine->getCurAnimationDoneName()); });
  spine->runAnimation(0, "stopped", 1, 0);
  spine->runAnimation(1, "played", 1, 0);
  // A run that is stopped before its end gives no report; the other is reported once, although
  // time goes on after it.
  spine->stopAnimationByIndex(0);
  scene.advance(5);
  scene.advance(5);
  EXPECT_THAT(events, ElementsAre("played"));
}

TEST_F(Scenes, TypedTextGoesToTheLatestPageStillRegistered) {
  const auto first = show("<node/>");
  const auto second = show("<node/>");
  first->registerLibOS();
  second->registerLibOS();
  scene.deliverText("a");
  // The second page stays in the scene but gives up its registration, so the next text falls back
  // to the first. Removing that one from the scene leaves nobody to take "c".
  second->removeLibOS();
  scene.deliverText("b");
  first->removeFromParent();
  EXPECT_FALSE(scene.deliverText("c"));
  EXPECT_EQ(second->getInputboxContent(), "a");
  EXPECT_EQ(first->getInputboxContent(), "b");
}

TEST_F(Scenes, AFingerTapsDragsAndIsStoppedByAVeil) {
  const auto page = show(R"(<stack w="200" h="100"><scroll var="s"/></stack>)");
  ScrollView& scroll = *page->getVarScrollView("s");
  scroll.getContainer().addChild(show(R"(<button on="onRow" w="200" h="300"/>)"));
  scroll.setContentSize({200, 300});
  Pointer finger(scene.root());
  const auto stroke = [&](Point from, Point to) {
    finger.down(from);
    finger.move(to);
    finger.up(to);
  };

  stroke({50, 150}, {50, 150});  // Clipped.
  // The content follows the finger by 10 - 90 = -80 in height and ignores the 20 sideways. A
  // stroke this long is a drag, so the button under it does not fire.
  stroke({50, 90}, {70, 10});
  EXPECT_EQ(scroll.getContentOffset(), (Point{0, -80}));
  // The offset stops where the content's far edge meets the view's: 100 - 300 = -200.
  finger.wheel({50, 50}, -1000);
  EXPECT_EQ(scroll.getContentOffset(), (Point{0, -200}));
  EXPECT_THAT(events, IsEmpty());

  // A finger that slips by two units still taps.
  stroke({50, 50}, {52, 52});
  // The veil covers the whole screen, so the same tap no longer reaches the row.
  show(R"(<stack style="veil" w="640" h="960"/>)");
  stroke({50, 50}, {50, 50});
  EXPECT_THAT(events, ElementsAre("onRow"));
}

}  // namespace
}  // namespace qel::standin
