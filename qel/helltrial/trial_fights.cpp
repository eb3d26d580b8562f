/*
 * Sends fight requests and works through their results, using the blackboard to carry facts across
 * the battle scene. Before a fight it notes which kind it is and deletes the old result; on return
 * dealFightEndResult() reads both and branches into floor won, floor lost or guest beaten. A won
 * floor goes on through the reward popup and the climb to the bonus choice or the guest's warning.
 * Because the result is handled twice, latches in the shared state keep rewards and animations in
 * step.
 */
#include "qel/helltrial/trial_fights.h"

#include <utility>

namespace qel::helltrial {
namespace {

// The blackboard variables of the hand-off.
constexpr std::string_view kIsFloorFight = "IsHellTrialFlag";
constexpr std::string_view kFloorFought = "HellTrialFlagIndex";
constexpr std::string_view kSkippable = "HellTrialWetherPass";
constexpr std::string_view kWon = "HellTrialFightResultToQel";  // Written by the host.
constexpr std::string_view kRewardPopupOpen = "HellTrialReward";

}  // namespace

void TrialFights::onStartBattle() const {
  const auto& run = state_.info.disTrialInfoPro;
  if (!state_.canStartBattleAndReset || !run) return;
  // The lamps are checked before the waiting bonus, so a player with neither lamps nor a chosen
  // bonus sees the lamp page.
  if (run->lightsoul() <= 0) return mainFrame().pushPage("HellTrialHundengNotEnough");
  if (state_.getAttrID != 0) return noticeText("@PleaseAddAttributeFirst");

  DisTrialFight request;
  request.set_stageid(run->currentpoint());
  send(OPCODE_DIS_TRIAL_FIGHT_C, request);
  common().setBlackBoardVariable(kIsFloorFight, true);
  common().setBlackBoardVariable(kFloorFought, request.stageid());
  prepareReturn();
}

void TrialFights::sendMysteryFight() const {
  common().setBlackBoardVariable(kIsFloorFight, false);
  prepareReturn();
  send(OPCODE_DIS_TRIAL_HIDE_FIGHT_C, versioned<DisTrialHideFight>(HelTrialInfo::version));
}

void TrialFights::prepareReturn() const {
  // The result pass takes a missing variable to mean that no fight was decided.
  blackBoard().delVarible(kWon);  // A fight that is refused must not find the result of the one before.
  pages().returnToHubAfterFight();
}

void TrialFights::setSkippable(bool skippable) const { common().setBlackBoardVariable(kSkippable, skippable); }

void TrialFights::dealFightEndResult() const {
  // Without a fight to report, entering the page just brings back a bonus choice that is still
  // open.
  if (!blackBoard().hasVarible(kIsFloorFight)) return showSelectAddAttr();
  const bool isFloorFight = blackBoard().getVaribleAsBool(kIsFloorFight);
  // The first pass sets the latch and leaves the variable for the second, which deletes it. Later
  // entries then find no fight.
  if (std::exchange(state_.info.pati, true)) blackBoard().delVarible(kIsFloorFight);
  if (!blackBoard().hasVarible(kWon)) return;

  const bool won = blackBoard().getVaribleAsBool(kWon);
  if (!isFloorFight) {
    if (won) onGuestBeaten();
    return;
  }
  log("--------------shilianjieguo-----------{}", won);
  if (won) return onFloorWon();
  // A lost floor frees the lock at once, since no climb follows that would do it.
  state_.canStartBattleAndReset = true;
  view_.putOutLamp();
}

void TrialFights::onFloorWon() const {
  state_.canStartBattleAndReset = false;
  view_.refresh();
  // On the second pass the popup opened by the first is still marked open, so the climb waits for
  // onGoodsClosed().
  if (blackBoard().getVaribleAsBool(kRewardPopupOpen)) return;  // Its closing climbs.
  // A reward carries totals, so applying it a second time would undo whatever the player has gained since.
  if (!std::exchange(state_.info.haveRewardInfo, false)) return view_.RunNextLevelAnn();
  common().setBlackBoardVariable(kRewardPopupOpen, true);
  rewards().setRewardLogic(state_.info.rewardInfo,
                           {.title = "@HellTrialRewardTitle", .content = "@HellTrialRewardContent"});
}

void TrialFights::onGuestBeaten() const {
  // An empty isUse compares unequal to false, so without a push the guest counts as not new.
  const bool wasNew = state_.info.isUse == false;
  if (!wasNew) {
    state_.canStartBattleAndReset = true;
    view_.dismissGuest();
    return view_.MingkeBook();
  }
  const bool isRepeatedPass = std::exchange(state_.info.onceDealResult, true);
  // For a new guest, the first pass leaves the lock free and stops; the second takes it and plays
  // the death timeline.
  state_.canStartBattleAndReset = !isRepeatedPass;
  if (!isRepeatedPass) return;
  view_.showGuest(true);
  play(state_.screens.mysteryAnimationNode, "MysteryGuestDead");
}

void TrialFights::onGoodsClosed() const {
  // Goods popups from elsewhere close through here too; the flag tells the floor reward apart from
  // them.
  if (!blackBoard().getVaribleAsBool(kRewardPopupOpen)) return;
  common().setBlackBoardVariable(kRewardPopupOpen, false);
  state_.info.haveRewardInfo = false;
  view_.RunNextLevelAnn();
}

void TrialFights::onClimbed() const {
  state_.canStartBattleAndReset = false;
  // A waiting bonus comes before the guest, and the lock stays held while its page is open.
  if (state_.getAttrID != 0) return showSelectAddAttr();
  announceGuestOrUnlock();
}

void TrialFights::showSelectAddAttr() const {
  if (state_.getAttrID != 0) mainFrame().pushPage("HellTrialAddAttributePage");
}

void TrialFights::announceGuestOrUnlock() const {
  if (std::exchange(state_.info.hasMystery, false)) return view_.warnOfGuest();
  state_.canStartBattleAndReset = true;
}

void TrialFights::endVisit() const {
  // Clears both latches, so the next visit's first result pass is again taken as a first one.
  state_.info.pati = false;
  state_.info.onceDealResult = false;
  common().setBlackBoardVariable(kRewardPopupOpen, false);  // A popup left open must not hold back the next wins.
}

}  // namespace qel::helltrial
