/*
 * Plays the trial's fights with the test as server: a tap starts a floor's or guest's fight,
 * comeBack returns from it with the result on the blackboard, and replies supply the new run. A
 * win then goes in turn through the reward popup, the climb, the bonus choice and the guest's
 * entrance, each waiting for the one before, while a loss burns out a lamp. The steps share a
 * lock, probed by unlocked(), that keeps the screen's buttons dead until the chain ends. Waits are
 * cut close to the animation lengths, so a changed duration shows up here. sent() and log() empty
 * what they return, so their order in a test matters.
 */
#include <algorithm>

#include "tests/helltrial/trial_fixture.h"

namespace qel {
namespace {

struct TrialFightsTest : TrialTest {
  // The reward's reply comes before the fight is played, so it must be kept until the page is
  // back. An offer of 0 means that no bonus waits; another number opens the bonus popup after the
  // climb.
  void winWithReward(int offer = 0) {
    tap("onStartBattle");
    reply(41004, "rewardInfo { goldCoins: 5020 reward { itemType: 11001 itemId: 1001 count: 20 } }");
    comeBack(true, {.floor = 4, .more = "hideNpcId: 3"}, offer);
  }

  void fightGuest() {
    frames();
    tap("onMysteryGuestAppearBtn");
    tap("onConfirmation");
  }

  standin::Target guest() { return page("HellTrialMysteryAnimation"); }

  // 3723000 ms are 3600 + 120 + 3 seconds, which the countdown shows as 01:02:03.
  const TrialRun withGuest{.more = "hideEndTime: 3723000 hideNpcId: 3 isUse: true hidePointNum: 5"};
};

TEST_F(TrialFightsTest, AFightIsHandedToTheBattleScene) {
  // The best of 28 is more than 20 above floor 7, so this floor may be skipped and
  // HellTrialWetherPass becomes true. A best of 27 would not be enough.
  enter({.floor = 7, .more = "historyMaxPoint: 28 hideEndTime: 60000 hideNpcId: 3"});
  tap("onStartBattle");
  EXPECT_THAT(sent(), ElementsAre("41003 stageId: 7"));
  EXPECT_THAT(calls(), Contains("addRebuildPages AdventurePage 2"));
  EXPECT_EQ(board("IsHellTrialFlag"), "true");
  EXPECT_EQ(board("HellTrialWetherPass"), "true");

  // A result left over from an earlier fight must be gone once a guest's fight starts, or it could
  // be taken for the outcome of the new one.
  setBlackBoard("HellTrialFightResultToQel", "true");
  fightGuest();
  reply(41012, "hidePointFightCount: 1");
  EXPECT_THAT(sent(), ElementsAre("41011 version: 1"));
  EXPECT_THAT(calls(), Contains("addRebuildPages AdventurePage 2"));
  EXPECT_EQ(board("IsHellTrialFlag"), "false");
  EXPECT_EQ(board("HellTrialFlagIndex"), "7");
  EXPECT_EQ(board("HellTrialWetherPass"), "false");
  EXPECT_FALSE(host().blackBoard.hasVarible("HellTrialFightResultToQel"));

  reply(41004);
  EXPECT_EQ(board("HellTrialWetherPass"), "true") << "a floor fight's reply judges by the run that is held";
}

TEST_F(TrialFightsTest, NoLampRefusesBeforeAWaitingBonusAndABoughtOneFightsOn) {
  enter({.lamps = 0, .more = "buyLightSoulGolden: 50"});
  // Two obstacles stand at once, no lamp and an unchosen bonus. The lamp is checked first, so the
  // purchase opens; its reply resumes the fight, which only then meets the bonus and is refused
  // with a notice.
  reply(41020, "attId: 2");
  tap("onStartBattle");
  EXPECT_EQ(text("mDiamondNum"), "X50");
  tap("onBuy");
  reply(41022, "lightSoul: 1");
  EXPECT_THAT(sent(), ElementsAre("41021 version: 1"));
  EXPECT_THAT(notices(), ElementsAre("@PleaseAddAttributeFirst"));
  EXPECT_TRUE(visible("mTestHP1"));

  // With the bonus cleared, the same purchase reply carries the resumed fight through to its
  // request.
  reply(41020, "attId: 0");
  reply(41022, "lightSoul: 1");
  EXPECT_THAT(sent(), ElementsAre("41003 stageId: 3"));
}

TEST_F(TrialFightsTest, AWinRunsThroughRewardClimbBonusAndGuestUnderTheLock) {
  enter();
  reply(41018, "time: 600000 npcId: 3 isUse: true");
  winWithReward(2);
  EXPECT_EQ(player().goldcoins, 5020);
  // Coming back answers two entries, yet the reward may be shown only once.
  EXPECT_EQ(std::ranges::count(messages(), "PushPage GoodsShowListPage"), 1);
  EXPECT_THAT(log(), Contains("--------------shilianjieguo-----------true"));
  EXPECT_FALSE(host().blackBoard.hasVarible("IsHellTrialFlag"));
  wait(2);
  EXPECT_FALSE(isOpen(kBonusPopup)) << "the climb waits for the reward popup";

  tap("onClose");
  tap("onStartBattle");
  // The lock swallows the tap without a word: not even the notice about the waiting bonus appears.
  EXPECT_THAT(notices(), IsEmpty());
  wait(1.1);
  tap("onTempAddChoose_2");
  EXPECT_THAT(sent(), ElementsAre("41015 id: 2"));
  reply(41016, "disTrialAttribute { attack: 0 life: 0 defence: 4 }");
  EXPECT_EQ(text("mDefen"), "4");
  EXPECT_EQ(page("HellTrialWarningAnimation").timeline(), "Warning");
  // The warning runs about 1.6 seconds before the guest shows; its entrance then holds the lock
  // for up to another second.
  wait(1.6);
  EXPECT_TRUE(visible(kGuest));
  EXPECT_EQ(image("mBossPic"), "trial/guest3.png");
  EXPECT_FALSE(unlocked());
  wait(1);
  EXPECT_TRUE(unlocked());
}

TEST_F(TrialFightsTest, ARewardIsAppliedOnceEvenIfItsPopupNeverCloses) {
  enter();
  winWithReward();
  leave();
  EXPECT_EQ(board("HellTrialReward"), "false");
  // An arbitrary amount that a second application of the old reward would overwrite with 5020.
  player().goldcoins = 7;

  enter();
  tap("onStartBattle");
  comeBack(true);
  EXPECT_EQ(player().goldcoins, 7);
  wait(1.1);
  EXPECT_TRUE(unlocked());

  open("GoodsShowListPage");
  tap("onClose");
  EXPECT_EQ(fightScreen().timeline(), "") << "another's goods popup starts no climb";
}

TEST_F(TrialFightsTest, AFightWithoutAResultOffersNothingButStillCountsItsPasses) {
  enter();
  tap("onStartBattle");
  comeBack(true);
  wait(1.1);
  // The tap alone sets IsHellTrialFlag, so the flag outlives the visit although nothing was
  // fought.
  tap("onStartBattle");  // Refused: no fight follows.
  leave();
  // Drops the first win's result line, so that the check below sees just the new visit.
  log();

  enter({}, 2);
  EXPECT_EQ(fightScreen().timeline(), "Stop2") << "the last win is not handled again";
  EXPECT_THAT(log(), Not(Contains(HasSubstr("shilianjieguo"))));
  EXPECT_FALSE(isOpen(kBonusPopup));
  EXPECT_TRUE(host().blackBoard.hasVarible("IsHellTrialFlag"));
  // The flag lasts for two passes, as many as a return from a fight brings. The entry above was
  // the first and this is the second, so an offer of 2 stays unopened until the third.
  answerEntries(1, {}, 2);
  EXPECT_FALSE(isOpen(kBonusPopup));
  EXPECT_FALSE(host().blackBoard.hasVarible("IsHellTrialFlag")) << "the second pass of the visit drops the flag";
  answerEntries(1, {}, 2);
  EXPECT_TRUE(isOpen(kBonusPopup)) << "a pass without the flag offers the bonus";
}

TEST_F(TrialFightsTest, ALossPutsOutTheLampThatItCost) {
  enter();
  tap("onStartBattle");
  comeBack(false, {.lamps = 2});
  EXPECT_THAT(log(), Contains("--------------shilianjieguo-----------false"));
  // Lamps are pages counted from 0 but nodes counted from 1: with 2 left, the spent one is page 2,
  // node mTestHP3. It stays visible until its timeline ends.
  EXPECT_EQ(page("HellTrialHundengPage", 2).timeline(), "Boom");
  EXPECT_TRUE(visible("mTestHP3"));
  EXPECT_TRUE(unlocked());
  wait(1.1);
  EXPECT_FALSE(visible("mTestHP3"));
  info({.lamps = 2});
  EXPECT_EQ(page("HellTrialHundengPage", 2).timeline(), "Default Timeline") << "every reply lights the lamps anew";

  tap("onStartBattle");
  // Four lamps after a loss means that none was spent, and index 4 would lie past the last lamp,
  // so nothing may burn out.
  comeBack(false, {.lamps = 4});
  for (int lamp = 0; lamp < 4; ++lamp) EXPECT_NE(page("HellTrialHundengPage", lamp).timeline(), "Boom");
}

/// The same trial, on a host that gives the containers that the trial embeds their lifecycle, or one that does not.
struct TrialEmbeddedLifecycleTest : TrialFightsTest, testing::WithParamInterface<bool> {
  TrialEmbeddedLifecycleTest() { setHarshness({.embeddedLifecycle = GetParam()}); }
};

// The four lamps are containers of one page name inside one trial: they belong to it, and never cover one another, so
// the spent one goes out at the end of its timeline with or without their lifecycle.
TEST_P(TrialEmbeddedLifecycleTest, ALossPutsOutTheLampThatItCost) {
  enter();
  tap("onStartBattle");
  comeBack(false, {.lamps = 2});
  EXPECT_EQ(page("HellTrialHundengPage", 2).timeline(), "Boom");
  EXPECT_TRUE(visible("mTestHP3"));
  wait(1.1);
  EXPECT_FALSE(visible("mTestHP3"));
  EXPECT_TRUE(visible("mTestHP2"));
  EXPECT_TRUE(unlocked());
}

INSTANTIATE_TEST_SUITE_P(Hosts, TrialEmbeddedLifecycleTest, testing::Bool());

TEST_F(TrialFightsTest, TheClimbsLockHoldsUntilTheBonusIsChosen) {
  enter();
  tap("onStartBattle");
  comeBack(true, {}, 2);
  wait(1.1);
  EXPECT_TRUE(isOpen(kBonusPopup));
  EXPECT_FALSE(unlocked());
  tap("onTempAddChoose_1");
  // The choice only sends a request. Popup and lock both stay until reply 41016 confirms it.
  EXPECT_FALSE(unlocked());
  reply(41016, "disTrialAttribute { attack: 3 life: 0 defence: 0 }");
  EXPECT_FALSE(isOpen(kBonusPopup));
  EXPECT_TRUE(unlocked());
}

TEST_F(TrialFightsTest, TheBonusPopupListsAttackDefenceLife) {
  enter({.more = "disTrialAttribute { attack: 1 life: 2 defence: 3 }"}, 2);
  // The slots run attack, defence, life, while the message has life before defence. Values 1, 2, 3
  // therefore read 1%, 3%, 2%.
  EXPECT_EQ(text("mTempAddAttrValue_1") + text("mTempAddAttrValue_2") + text("mTempAddAttrValue_3"), "+5%+4%+8%");
  EXPECT_EQ(text("mTempConsumeStar_1") + text("mTempConsumeStar_2") + text("mTempConsumeStar_3"), "1%3%2%");
  // The run stands on floor 3, so the floor just finished is 2.
  EXPECT_EQ(text("mFightEndCurrBattle"), tr("@HellTrialNowStage", {"2"}));

  reply(41024, "attId: 99");
  EXPECT_EQ(text("mTempAddAttrValue_1"), "?");
  // The request carries the number of the slot, not the offer's id 99.
  tap("onTempAddChoose_3");
  EXPECT_THAT(sent(), ElementsAre("41015 id: 3"));
}

TEST_F(TrialFightsTest, APushedGuestsTimeStartsAfterItsWarning) {
  enter();
  reply(41018, "time: 600000 npcId: 3 isUse: false");
  tap("onStartBattle");
  comeBack(true, withGuest);
  // Two seconds end inside the warning, since climb and warning take up to 2.7 together. At 2.75
  // the time still reads its full 01:02:03, so none of it ran off before.
  wait(2);
  EXPECT_FALSE(guestTimeRuns() || visible(kGuest) || visible("mInfernalHandbook"));
  wait(0.75);
  EXPECT_EQ(text("mMysteryGuestTimeCD"), "01:02:03");
  // The push said isUse: false and the run says true; the picture follows the push.
  EXPECT_EQ(image("mBossPic"), "u_InfernalTestBoos1.png");

  info({});
  EXPECT_FALSE(guestTimeRuns() || visible(kGuest)) << "the guest has gone";
}

TEST_F(TrialFightsTest, AGuestEntersWithOrWithoutTimeButStaysOnlyWithFightsLeft) {
  const struct {
    int milliseconds, fights;
    bool timed, stays;
  } cases[] = {{0, 2, false, true}, {60000, 0, true, false}};
  for (const auto& guest : cases) {
    SCOPED_TRACE(guest.milliseconds);
    enter({.guestFights = guest.fights});
    reply(41018, fmt::format("time: {} npcId: 3 isUse: true", guest.milliseconds));
    // The reply to a bonus choice is what lets a pushed guest in, here without any fight.
    reply(41016);
    wait(1.6);
    EXPECT_EQ(guestTimeRuns(), guest.timed);
    EXPECT_TRUE(visible(kGuest));
    EXPECT_EQ(page("HellTrialMysteryAnimation").timeline(), "MysteryGuestAppearAnimation");
    wait(1.1);
    // Fights left are judged when the entrance ends, not when it starts, and a guest sent away
    // then takes its timer along.
    EXPECT_EQ(visible(kGuest), guest.stays);
    EXPECT_EQ(guestTimeRuns(), guest.timed && guest.stays);
    EXPECT_TRUE(unlocked());
    leave();
  }
}

TEST_F(TrialFightsTest, TheGuestLeavesWhenItsTimeIsUpEvenUnderTheConfirmation) {
  enter(withGuest);
  frames();
  EXPECT_FALSE(visible("mInfernalHandbook"));
  tap("onMysteryGuestAppearBtn");
  frames(2);
  EXPECT_EQ(text("mLevel"), tr("@HellTrialConditionType4", {"80"}));
  EXPECT_EQ(text("mNumDekaron"), tr("@HellTrialMysteryTimes", {"2"}));
  EXPECT_EQ(text("mCD"), tr("@HellTrialMysteryLeave", {"01:02:03"}));
  // The countdown is refreshed while frames pass, and must do so without allocating.
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);

  wait(3724);
  tap("onClose");
  EXPECT_FALSE(guestTimeRuns() || visible(kGuest));
  EXPECT_TRUE(visible("mInfernalHandbook"));
  // The button is hidden by now, hence press. Without a guest it asks for the handbook instead of
  // a fight.
  guest().press("onMysteryGuestAppearBtn");
  EXPECT_THAT(sent(), ElementsAre("41009 version: 1"));
}

TEST_F(TrialFightsTest, WithNoGuestFightLeftTheGuestIsHiddenAndRefused) {
  enter({.guestFights = 0, .more = "hideEndTime: 60000 hideNpcId: 99"});
  EXPECT_FALSE(guestTimeRuns() || visible(kGuest));
  // Opened directly, because the hidden guest offers no way to it. Guest 99 has no table row,
  // which is logged, and the refusal still works.
  open("HellTrialMysteryConfirm");
  EXPECT_THAT(log(), Contains("cehua biao pei cuole DisTrialHideConfig.txt"));
  tap("onConfirmation");
  EXPECT_THAT(notices(), ElementsAre("@ChallengeTimesNotEnough"));
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_FALSE(isOpen("HellTrialMysteryConfirm"));
}

TEST_F(TrialFightsTest, OnlyAGuestPushedAsNewPlaysItsDefeat) {
  enter(withGuest);
  fightGuest();
  comeBack(false, withGuest);
  EXPECT_TRUE(guestTimeRuns());
  fightGuest();
  comeBack(true, withGuest);
  EXPECT_FALSE(guestTimeRuns() || visible(kGuest)) << "no push has said that it is new";
  EXPECT_EQ(guest().timeline(), "");

  // Push, bonus reply and wait bring in a guest that counts as new, the condition that the win
  // above lacked.
  reply(41018, "time: 600000 npcId: 4 isUse: false");
  reply(41016);
  wait(3);
  fightGuest();
  reply(41012, "isAnimation: true hidePointFightCount: 1");
  // This run no longer names a guest, yet the beaten one stays on screen, under the lock, until
  // its defeat has played.
  comeBack(true);
  EXPECT_EQ(guest().timeline(), "MysteryGuestDead");
  EXPECT_TRUE(visible(kGuest));
  EXPECT_FALSE(unlocked());
  wait(1.6);
  EXPECT_FALSE(visible(kGuest));
  EXPECT_TRUE(visible("mInfernalHandbook")) << "although the run counts no record yet";
  EXPECT_TRUE(unlocked());
}

}  // namespace
}  // namespace qel
