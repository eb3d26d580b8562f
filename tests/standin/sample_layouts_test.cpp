// The layouts under sample/.
#include "qel/standin/pages/harshness.h"
#include "qel/standin/scene/layout.h"
#include "qel/standin/services/sample.h"
#include "tests/standin/scene_fixture.h"

namespace qel::standin {
namespace {

// Copies the real layouts into the fixture's map, so the scene finds them by name just like those
// that a test writes itself.
struct SampleLayouts : SceneFixture {
  SampleLayouts() {
    for (const std::string& name : sample.layoutNames()) layouts[name] = sample.layout(name)->text;
  }

  const Sample sample{QEL_SOURCE_DIR "/sample"};
};

TEST_F(SampleLayouts, AllParse) {
  for (const auto& [name, xml] : layouts) {
    // A fragment is only a part for other layouts, so it is not loaded as a page of its own.
    if (xml.find("<fragment") == std::string::npos) {
      EXPECT_TRUE(scene.layout(name)) << name;
    }
  }
}

TEST_F(SampleLayouts, EveryFrameHoldsAColumnOf600WhoseButtonsCanBeReached) {
  for (const std::string frame : {"PopupFrame", "PageFrame", "HubFrame"}) {
    const auto page = show("<" + frame + R"( title="@T" close="onClose" help="onHelp">
      <TabRow><button style="tab" on="onTab{i}" text="@Tab" repeat="2"/></TabRow>
      <Pair caption="@C" value="mValue"/> <ProgressBar bar="mBar" label="mRate"/> <scroll var="mList"/>
      <ListRow h="140"><RewardSlots grow="1"/><button on="onClaim" label="mClaim"/></ListRow>
      <RewardSlots n="2" prefix="mOther" names="0"/>
    </)" + frame + ">");
    EXPECT_EQ(page->getVarScrollView("mList")->getViewSize().width, 600) << frame;
    // Without a count there are four reward slots, under the prefix mReward. The second set has
    // two and, with names="0", no name labels.
    EXPECT_TRUE(page->getVarNode("mRewardNode4") && page->getVarLabelBMFont("mRewardName4"));
    EXPECT_FALSE(page->getVarNode("mRewardNode5") || page->getVarNode("mOtherName2"));
    // Two tabs, the claim button, 4 + 2 reward slots, and the frame's close and help.
    EXPECT_EQ(page->buttons().size(), 11U);
    for (const auto& button : page->buttons()) {
      const Rect box = button->worldRect();
      // A tap on the middle must reach the button itself; anything lying over it would be hit
      // instead.
      EXPECT_EQ(scene.root().hit(box.origin + Point{box.size.width / 2, box.size.height / 2}), button.get())
          << frame << ' ' << button->selector();
    }
  }
}

// An answer held back that long comes after any timeline that a tap starts has ended, as on a slow network.
TEST_F(SampleLayouts, TheHarshHostsLateAnswerOutlastsEveryTimeline) {
  for (const auto& [name, xml] : layouts) {
    if (xml.find("<fragment") != std::string::npos) continue;
    const auto layout = scene.layout(name);
    // A layout that does not load has already complained, which fails the test in the fixture's
    // destructor.
    if (!layout) continue;
    for (const Timeline& timeline : layout->timelines) {
      // A looping timeline has no end that an answer could wait for.
      if (!timeline.loops) {
        EXPECT_LT(timeline.seconds, Harshness::kLateAnswer) << name << ' ' << timeline.name;
      }
    }
  }
}

}  // namespace
}  // namespace qel::standin
