/*
 * Draws the trial's state onto the start and fight screens. It takes the run and the tables from
 * the shared state and reaches the pages through weak handles, so a call made while a screen is
 * gone does nothing to it. refresh() redraws the whole fight screen, while the smaller methods
 * change one part, such as the lamps, the guest or the handbook button. The guest and the handbook
 * button exclude each other, so callers settle the guest first and then call MingkeBook().
 */
#include "qel/helltrial/trial_view.h"

#include <algorithm>

#include "qel/framework/rewards/reward_display.h"

namespace qel::helltrial {
namespace {

constexpr int kFireMarks = 5;
constexpr int kRewardSlots = 4;
constexpr std::string_view kGuestNode = "mMysteryGuestAppearNode";
constexpr std::string_view kHandbookNode = "mInfernalHandbook";
constexpr std::string_view kSilhouette = "u_InfernalTestBoos1.png";

}  // namespace

void TrialView::refreshStartPage() const {
  const auto start = state_.screens.starNode.lock();
  const auto& numbers = state_.info.disTrialStartInfo;
  if (!start || !numbers) return;
  // A negative remainder is shown as 0.
  const int remaining = std::max(numbers->remainingcount(), 0);
  start->view().setText("mStatusTitle", text("@TestRecordTex", numbers->currentcount(), remaining));
  start->view().setText("mMaximumTestTitle", text("@TestMaxLevelTex", numbers->maxpoint()));
}

void TrialView::playOpenDoorAnimation() const {
  // Captures a copy of this view, since the step may run after the object that started it is gone.
  runOnDoor([self = *this] { self.enterRun(); });
}

void TrialView::playCloseDoorAnimation() const {
  runOnDoor([start = state_.screens.starNode] { play(start, "End"); });
}

void TrialView::runOnDoor(std::function<void()> step) const {
  const auto start = state_.screens.starNode.lock();
  // Without the start page or its left door the step is dropped, not run directly.
  if (Node* door = start ? start->view().node("mLeftDoor") : nullptr) {
    door->runAction(Sequence{{CallFunc{start->guarded(std::move(step))}}});
  }
}

void TrialView::enterRun() const {
  const auto page = state_.screens.mainContainer.lock();
  if (!page) return;
  page->view().setVisible("mStartNode", false);
  page->view().setVisible("mFightNode", true);
  // The bonus page opens only for a run that already has an attack bonus.
  if (state_.info.run().distrialattribute().attack() > 0) mainFrame().pushPage("HellTrialYesterdayAttr");
}

void TrialView::refresh() const {
  const auto screen = state_.screens.fightNode.lock();
  if (!screen || !state_.info.disTrialInfoPro) return;
  const View fight = screen->view();
  const DisTrialInfoPro& run = state_.info.run();

  fight.setText("mHP", run.distrialattribute().life());
  fight.setText("mAttack", run.distrialattribute().attack());
  fight.setText("mDefen", run.distrialattribute().defence());
  RunPosAnimaiton();
  ReLightHundeng();
  fight.setEnabled("mAllExecuteBtn", run.remainingcount() > 0);
  // A guest whose warning is still to play must not be visible yet, and one with no fights left
  // must go. This comes before MingkeBook() below, which looks at whether the guest is shown.
  if (state_.info.hasMystery || run.hidepointfightcount() <= 0) dismissGuest();
  fight.setText("mWhatCheckpoint", text("@HellTrialNowStage", run.currentpoint()));
  fight.setText("mHighestTestTex", text("@TodayHighestStage", run.maxpoint()));
  fight.setText("mGetExplainTex", text("@GetExplainTex"));
  // Floor 5 with a best of 7 today shows the title; floor 8 hides it.
  fight.setVisible("mTitleAnimation", run.currentpoint() <= run.maxpoint());
  drawCondition(fight, run.npcid());
  MingkeBook();
  // Has to follow the explanation text and the title above, because a floor without a reward
  // overrides both.
  drawFloorReward(fight, run.currentpoint());
  drawHeads(fight, run);
}

void TrialView::drawCondition(const View& view, int guardianId) const {
  const Guardian* guardian = valueAt(state_.tables.stageIconData, guardianId);
  if (!guardian) return log("DisTrialNpcConfig.txt chucuole ");
  if (const auto condition = readClearCondition(guardian->condition)) {
    // A condition of type 1 has no value, so its text is fetched without a placeholder argument.
    view.setText("mLevel", condition->value ? text(condition->textKey, *condition->value) : text(condition->textKey));
  }
}

void TrialView::drawFloorReward(const View& fight, int floor) const {
  // Clears the marks and slots of the floor drawn before, so the early returns below leave none of
  // them behind.
  fight.showOneOf("mBossFire", kFireMarks, std::nullopt);
  for (int slot = 1; slot <= kRewardSlots; ++slot) fight.setVisible(numbered("mEveryDayRewardNode", slot), false);

  const std::string* reward = valueAt(state_.tables.itemStageData, floor);
  if (!reward) return log("cehua peibiao chucuo le ");
  if (*reward == "none") {
    fight.setText("mGetExplainTex", text("@GetNothingExplainTex"));
    return fight.setVisible("mTitleAnimation", true);
  }
  fight.setVisible(ladderPlaceOf(floor).fireMark, true);
  const RewardRecords records = getResTable(*reward);
  for (int slot = 1; slot <= kRewardSlots; ++slot) {
    const auto item = rewards().findItemAt(records, slot);
    // A slot that could not be drawn gets no count; this also guards the access to item below.
    if (!drawRewardSlot(fight, slot, item, "mEveryDayReward")) continue;
    fight.setText(numbered("mEveryDayRewardCount", slot), numbered("x", item->count));
  }
}

void TrialView::drawHeads(const View& fight, const DisTrialInfoPro& run) const {
  const Guardian* current = valueAt(state_.tables.stageIconData, run.npcid());
  if (!current) return log("biao peicuole ");
  const LadderPlace place = ladderPlaceOf(run.currentpoint());
  fight.setImage(place.head, current->iconpath);
  // Floor 1 has no previous head place, and a run may have no previous guardian; in both cases the
  // current head is all there is to draw.
  if (run.prenpcid() <= 0 || place.previousHead.empty()) return;
  if (const Guardian* previous = valueAt(state_.tables.stageIconData, run.prenpcid())) {
    fight.setImage(place.previousHead, previous->iconpath);
  }
}

void TrialView::RunPosAnimaiton() const {
  const auto& run = state_.info.disTrialInfoPro;
  if (run) play(state_.screens.fightNode, ladderPlaceOf(run->currentpoint()).position);
}

void TrialView::RunNextLevelAnn() const {
  const auto& run = state_.info.disTrialInfoPro;
  // The current floor picks the timeline, so the run must already hold the new floor when the
  // climb starts.
  if (run) play(state_.screens.fightNode, ladderPlaceOf(run->currentpoint()).climb);
}

void TrialView::ReLightHundeng() const {
  const int lit = state_.info.run().lightsoul();
  // run() gives zeros when there is no run, which would put out all lamps; the explicit check
  // prevents that. With 2 lit, mTestHP1 and mTestHP2 are visible.
  if (!state_.info.disTrialInfoPro || lit < 0 || lit > kLamps) return;
  for (int lamp = 1; lamp <= kLamps; ++lamp) setFightNodeVisible(numbered("mTestHP", lamp), lamp <= lit);
}

void TrialView::putOutLamp() const {
  const int lit = state_.info.run().lightsoul();
  // The count has already gone down, so it is the index of the lamp just lost: with 2 left, the
  // third handle plays, in mTestHP3. A count outside the lamps finds none.
  const auto* lamp = elementAt(state_.screens.soulLight, lit);
  if (!state_.info.disTrialInfoPro || !lamp) return;
  setFightNodeVisible(numbered("mTestHP", lit + 1), true);  // Until the redraw at the timeline's end.
  play(*lamp, "Boom");
}

void TrialView::MingkeBook() const {
  // hasBeatBoss makes the handbook available after a first guest even while the run's own number
  // is still 0.
  const bool hasRecords = state_.info.run().hidepointnum() != 0 || state_.hasBeatBoss;
  setFightNodeVisible(kHandbookNode, hasRecords && !isGuestShown());
}

bool TrialView::isGuestShown() const {
  const auto fight = state_.screens.fightNode.lock();
  const Node* guest = fight ? fight->view().node(kGuestNode) : nullptr;
  return guest && guest->isVisible();
}

void TrialView::showGuest(bool shown) const { setFightNodeVisible(kGuestNode, shown); }

bool TrialView::startGuestTime() const {
  const std::int64_t milliseconds = state_.info.run().hideendtime();
  // An end time of 0 means that there is no guest to count down for: any old timer is removed and
  // the caller gets false.
  if (milliseconds == 0) {
    host().timers.removeTimeCalcultor(kGuestTime);
    return false;
  }
  // The timer takes whole seconds, so 90500 milliseconds become 90.
  host().timers.createTimeCalcultor(kGuestTime, milliseconds / 1000);
  return true;
}

// Leaves the handbook button as it is; a caller that wants it back must call MingkeBook()
// afterwards.
void TrialView::dismissGuest() const {
  host().timers.removeTimeCalcultor(kGuestTime);
  showGuest(false);
}

void TrialView::setMysteryIcon(bool isUse) const {
  const auto animation = state_.screens.mysteryAnimationNode.lock();
  if (!animation) return;
  // A guest not beaten before appears as a silhouette. A known one gets its own icon, or keeps the
  // present picture if the table lacks its id.
  if (!isUse) return animation->view().setImage("mBossPic", kSilhouette);
  if (const Guest* guest = valueAt(state_.tables.hideStageConfig, state_.info.npcId)) {
    animation->view().setImage("mBossPic", guest->icon);
  }
}

void TrialView::warnOfGuest() const {
  showGuest(false);
  // Hidden directly, not through MingkeBook(), which could show the button again now that the
  // guest is hidden.
  setFightNodeVisible(kHandbookNode, false);
  play(state_.screens.redNode, "Warning");
}

void TrialView::setFightNodeVisible(std::string_view node, bool visible) const {
  if (const auto fight = state_.screens.fightNode.lock()) fight->view().setVisible(node, visible);
}

}  // namespace qel::helltrial
