// The trial page: it embeds the start screen and the fight screen, and takes the replies to all their requests.
#include <utility>

#include "qel/framework/common/count_down.h"
#include "qel/helltrial/pages.h"
#include "qel/helltrial/trial_fights.h"

namespace qel::helltrial {
namespace {

// Each visit asks for the trial's state on entry, and onInfo draws the screen that fits it. With a
// run under way the page then asks for a bonus offer, and that answer passes control to the
// fights' end-of-fight step. Later replies change the shared state first and refresh the fight
// screen after.
class HellTrialPage final : public Page {
 public:
  explicit HellTrialPage(const PageContext& context) : Page(context) {
    logSteps({Step::onReceivePacket});
    onReply(OPCODE_DIS_TRIAL_INFO_S, &HellTrialPage::onInfo);
    onReply(OPCODE_DIS_TRIAL_GET_ATTR_PUSHT_S, &HellTrialPage::onOfferQueried);
    onReply(OPCODE_DIS_TRIAL_FIGHT_S, &HellTrialPage::onFloorFought);
    onReply(OPCODE_PUSH_DIS_TRIAL_ATTRIBUTE_S, &HellTrialPage::onOfferPushed);
    onReply(OPCODE_DIS_TRIAL_ATTR_S, &HellTrialPage::onBonusAdded);
    onReply(OPCODE_DIS_TRIAL_BUY_LIGHT_SOUL_S, &HellTrialPage::onLampBought);
    onReply(OPCODE_PUSH_DIS_TRIAL_HIDE_S, &HellTrialPage::onGuestPushed);
    onReply(OPCODE_DIS_TRIAL_HIDE_FIGHT_S, &HellTrialPage::onGuestFought);
    onReply(OPCODE_DIS_TRIAL_HIDE_S, &HellTrialPage::onHandbook);
    onReply(OPCODE_DIS_TRIAL_RESET_S, &HellTrialPage::onReset);
    onConfirmed(&HellTrialPage::sendReset);
    onPageClosed("GoodsShowListPage", [this] { fights_.onGoodsClosed(); });
  }

 private:
  void onLoad() override {
    container().loadPtxiFile("InfernalTestPage.ptxi", true);
    screens_.fightNode = embed<Page>("HellTrialMainPage", "mFightNodePtx");
    screens_.starNode = embed<Page>("HellTrialStartPage", "mSrartNodePtx");
    play(screens_.starNode, "Untitled Timeline");
    guestTime_.invalidate();
    // Opening doors, whose end frees the start lock, went with the screens that this load replaced. Only a start
    // request still on its way opens them again.
    if (!state_.openDoorFlag) state_.isRunAnimation = false;
  }

  void onEnter() override {
    // The replies are wired up before the request at the end goes out.
    RegisterPackets();
    registerMessages();
    // A weak pointer, so the shared state does not keep this page alive after it is gone.
    screens_.mainContainer = weak_from_this();
    state_.tables.loadLocalData(host());
    sendLoginPackage();
  }

  void RegisterPackets() {
    registerPacket();
    log("HellTrialPage.RegisterPackets");
  }

  void sendLoginPackage() {
    auto request = versioned<DisTrialInfo>(HelTrialInfo::version);
    request.set_isstart(false);
    send(OPCODE_DIS_TRIAL_INFO_C, request);
  }

  void onInfo(const DisTrialInfoRet& reply) {
    info_.isStart = reply.isstart();
    if (info_.isStart) state_.isRunAnimation = false;  // No doors will open to free it.
    // The two parts are optional; one that is absent leaves what the state already holds.
    if (reply.has_distrialstartinfo()) info_.disTrialStartInfo = reply.distrialstartinfo();
    if (reply.has_distrialinfopro()) takeRun(reply.distrialinfopro());
    state_.canStartBattleAndReset = true;
    tellStartPage();
  }

  void takeRun(const DisTrialInfoPro& run) {
    // Stored first, because the skip flag below is worked out from it.
    run_ = run;
    info_.npcId = run.hidenpcid();
    trialView_.ReLightHundeng();
    writeSkipFlag();
    // When no guest time starts, the guest is hidden, which clears one left on show from before.
    if (trialView_.startGuestTime()) {
      trialView_.setMysteryIcon(run.isuse());
    } else {
      trialView_.showGuest(false);
    }
  }

  void writeSkipFlag() {
    if (run_) fights_.setSkippable(maySkipFight(run_->currentpoint(), run_->historymaxpoint()));
  }

  /// Shows the screen that the state calls for. The start screen lies over the fight screen.
  void tellStartPage() {
    for (const auto& lamp : screens_.soulLight) play(lamp, "Default Timeline");
    view().setVisible("mFightNode", true);
    view().setVisible("mStartNode", info_.isStart);
    if (info_.isStart) return trialView_.refreshStartPage();
    trialView_.refresh();
    // The flag is taken and cleared at once, so one start opens the doors once. The start screen,
    // hidden a moment ago, is shown again because the opening plays on it, over the fight screen
    // already drawn below.
    if (std::exchange(state_.openDoorFlag, false)) {
      view().setVisible("mStartNode", true);
      play(screens_.starNode, "Start");
    }
    checkAttributeAdd();
  }

  void checkAttributeAdd() {
    send(OPCODE_DIS_TRIAL_GET_ATTR_PUSHT_C, versioned<getAttrPushInfo>(HelTrialInfo::version));
  }

  void onOfferQueried(const getAttrPushInfoRet& reply) {
    state_.getAttrID = reply.attid();
    fights_.dealFightEndResult();
  }

  /// Its run is not taken: the page asks anew when it comes back from the battle scene.
  void onFloorFought(const DisTrialFightRet& reply) {
    writeSkipFlag();
    if (!reply.has_rewardinfo()) return;
    info_.haveRewardInfo = true;
    info_.rewardInfo = reply.rewardinfo();
  }

  // Keeps the id and opens nothing; the bonus popup reads it on entering.
  void onOfferPushed(const DisTrialAttributePush& push) { state_.getAttrID = push.attid(); }

  void onBonusAdded(const DisTrialAddAttributeRet& reply) {
    mainFrame().popPage("HellTrialAddAttributePage");
    // Goes into the run before the refresh, so that the screen is drawn with the new totals.
    if (run_) *run_->mutable_distrialattribute() = reply.distrialattribute();
    state_.getAttrID = 0;
    trialView_.refresh();
    fights_.announceGuestOrUnlock();
  }

  // Buying a lamp resumes the fight that lacked one: the new count is written to the run, the
  // popup closes, and the battle is started without another tap.
  void onLampBought(const BuyLightSoulRet& reply) {
    if (run_) run_->set_lightsoul(reply.lightsoul());
    mainFrame().popPage("HellTrialHundengNotEnough");
    trialView_.refresh();
    fights_.onStartBattle();
  }

  /// The guest stays hidden, and its time does not run, until its warning has played.
  void onGuestPushed(const DisTrialHidePush& push) {
    if (run_) run_->set_hideendtime(push.time());
    info_.npcId = push.npcid();
    info_.hasMystery = true;
    // Kept for the warning animation, which sets the icon again when it has played.
    info_.isUse = push.isuse();
    trialView_.setMysteryIcon(push.isuse());
  }

  void onExecute() override {
    if (!guestTime_.exists()) return;
    // Checked before the guest is shown, so that a guest whose time is up is dismissed and not
    // shown once more.
    if (guestTime_.secondsLeft() <= 0) {
      trialView_.dismissGuest();
      return trialView_.MingkeBook();
    }
    trialView_.showGuest(true);
    const auto guest = screens_.mysteryAnimationNode.lock();
    // The clock is written only when the poll yields a value and the guest's page still exists.
    if (const auto left = guestTime_.poll(); left && guest) {
      guest->view().setText("mMysteryGuestTimeCD", guestTimeText(*left));
    }
  }

  void onGuestFought(const DisTrialHideFightRet& reply) {
    if (reply.isanimation()) state_.hasBeatBoss = true;
    fights_.setSkippable(false);
    if (run_) run_->set_hidepointfightcount(reply.hidepointfightcount());
    trialView_.refresh();
  }

  void onHandbook(const DisTrialHideInfoRet& reply) {
    // Replaced as a whole, and before the push, as the handbook counts these ids when it enters.
    state_.finishedIds.assign(reply.isfinish().begin(), reply.isfinish().end());
    mainFrame().pushPage("HelTrialHideBookPage");
  }

  void sendReset() { send(OPCODE_DIS_TRIAL_RESET_C, versioned<DisTrialReset>(HelTrialInfo::version)); }

  void onReset(const DisTrialResetRet& reply) {
    // Makes tellStartPage choose the start screen and return before it asks for an offer.
    info_.isStart = true;
    info_.disTrialStartInfo = reply.distrialstartinfo();
    trialView_.playCloseDoorAnimation();
    if (const auto start = screens_.starNode.lock()) start->container().setVisible(true);
    view().setVisible("mSrartNodePtx", true);
    tellStartPage();
  }

  void onExit() override {
    fights_.endVisit();
    // An animation cut short by leaving may not reach the end that frees the lock, so it is freed
    // here.
    state_.isRunAnimation = false;
    UnRegisterPackets();
    removeMessages();
    guestTime_.remove();
    emptyHolder(view(), "mFightNodePtx");
    unload(screens_.fightNode);
    screens_.leaveFightScreen(container());
    unload(screens_.starNode);
    emptyHolder(view(), "mSrartNodePtx");
  }

  void UnRegisterPackets() {
    removePacket();
    log("HellTrialPage.UnRegisterPackets");
  }

  // The references below bind through this one, so it is declared first. They point into the
  // layer's state, which the trial's pages share.
  TrialState& state_ = layer().state<TrialState>();
  HelTrialInfo& info_ = state_.info;
  std::optional<DisTrialInfoPro>& run_ = info_.disTrialInfoPro;
  TrialScreens& screens_ = state_.screens;
  TrialView trialView_{layer()};
  TrialFights fights_{layer()};
  // Has the same key as in the guest confirmation popup, which reads this clock as well.
  CountDown guestTime_{host(), kGuestTime};
};

}  // namespace

void installHellTrialPage(FeatureLayer& layer) { layer.definePage<HellTrialPage>("HellTrialPage"); }

}  // namespace qel::helltrial
