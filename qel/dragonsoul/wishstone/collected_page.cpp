// The Wishstone event's page: a carousel of the seven orbs, each with its credit and its personal reward.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "qel/dragonsoul/wishstone/carousel.h"
#include "qel/dragonsoul/wishstone/data.h"
#include "qel/dragonsoul/wishstone/install.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/common/numbers.h"
#include "qel/framework/common/presence.h"
#include "qel/framework/page/common_page.h"

namespace qel::dragonsoul {
namespace {

constexpr Request<OPGetRepairWishstoneInfo> OPCODE_WISHSTONECOLLECTED_INFO_C{30901};
constexpr Reply<OPGetRepairWishstoneInfoRet> OPCODE_WISHSTONECOLLECTED_INFO_S{30902};
constexpr Request<OPGetCreditRankAwardList> OPCODE_WISHSTONECOLLECTEREWARD_INFO_C{30905};
constexpr Reply<OPGetRankAwardListRet> OPCODE_WISHSTONECOLLECTEREWARD_INFO_S{30906};
constexpr Request<OPGetOneWishstoneCreditReward> OPCODE_WISHSTONECOLLECTED_REWARD_C{30907};
constexpr Reply<OPGetOneWishstoneCreditRewardRet> OPCODE_WISHSTONECOLLECTED_REWARD_S{30908};

// The wishstonestate() of a collected orb; any other value counts as not collected.
constexpr int kCollected = 2;

// The numbers are those that rewardstate() carries, as refreshRewardState casts it straight to
// this type.
enum class RewardState { NotEarned = 0, Claimable = 1, Claimed = 2 };

/// An arrow: the orb that it leads to comes into the centre in its own slot, as slot A slides out.
struct Turn {
  int step;
  char slot;
  std::string_view timeline;
};
constexpr Turn kRightArrow{+1, 'B', "Left"};
constexpr Turn kLeftArrow{-1, 'C', "Right"};

struct Orb {
  std::optional<WishstoneInfo> record;
  bool collected = false;  ///< As the carousel shows it: a claim's reply does not change it.
};

/// Kept between openings.
struct CollectionState {
  std::array<Orb, kOrbs> orbs;
  int current = 0;  ///< The orb being collected; past the last once all are.
  int shown = 1;    ///< Always from 1 to 7.
  std::optional<std::string> help;
  std::optional<float> fullBarScale;

  // Numbers start at 1 and are not checked here, so a caller must stay within 1 to kOrbs.
  Orb& orb(int number) { return orbs[number - 1]; }
};

// Null stands for an orb that the reply lacks, and gives one with no record. An uncollected orb
// loses its lucky player's name, so refreshBottom finds none to add even where the orb lies before
// the current one.
Orb orbFrom(const WishstoneInfo* sent) {
  if (!sent) return {};
  Orb orb{*sent, sent->wishstonestate() == kCollected};
  if (!orb.collected) orb.record->clear_luckyplayername();
  return orb;
}

// onEnter asks for the event's state and the reward tiers. onEventState stores the orbs, picks the
// one to show and draws the page; after that the arrows and claims change the stored state and
// redraw from it. That state belongs to the layer, so it outlives the page.
class WishstoneCollected final : public CommonPage {
 public:
  explicit WishstoneCollected(const PageContext& context) : CommonPage(context, {.ptxiFile = "WorldCollectPage.ptxi"}) {
    onButton("onExplain", &WishstoneCollected::onExplain);
    onButton("onRanking", [this] { mainFrame().pushPage("RankingShowPage"); });
    onButton("onRight", [this] { turn(kRightArrow); });
    onButton("onLeft", [this] { turn(kLeftArrow); });
    onButton("onReceiveReward", &WishstoneCollected::onReceiveReward);
    onButtons("onRewardQuality", &WishstoneCollected::onRewardQuality);
    onReply(OPCODE_WISHSTONECOLLECTED_INFO_S, &WishstoneCollected::onEventState);
    onReply(OPCODE_WISHSTONECOLLECTEREWARD_INFO_S, &WishstoneCollected::onRewardTiers);
    onReply(OPCODE_WISHSTONECOLLECTED_REWARD_S, &WishstoneCollected::onClaimed);
  }

 private:
  void onLoad() override {
    CommonPage::onLoad();
    // Taken once, before refreshExpBar first scales the bar, because later widths are fractions of
    // this one.
    if (const Node* bar = view().node("mExp"); bar && !state_.fullBarScale) state_.fullBarScale = bar->getScaleX();
    carousel_.make();
  }

  void onEnter() override {
    // onExit empties the scroll view, so the item has to be made again on a new entry. Straight
    // after onLoad it is still there and this does nothing.
    carousel_.make();
    secondsShown_.reset();
    registerPacket();
    send(OPCODE_WISHSTONECOLLECTED_INFO_C, data_.request<OPGetRepairWishstoneInfo>());
    send(OPCODE_WISHSTONECOLLECTEREWARD_INFO_C, data_.request<OPGetCreditRankAwardList>());
    // Shown again at the end of onEventState, when the page has been redrawn from the reply.
    view().setVisible("mNodeBottom", false);
  }

  void onExecute() override {
    const std::int64_t left = timeLeft_.secondsLeft();
    // The label is written only when the count of seconds changes. An empty secondsShown_ differs
    // from any count, so a reset forces the next call to write it.
    if (std::exchange(secondsShown_, left) != left) showTimeLeft(left);
  }

  void onExit() override { carousel_.remove(); }

  void onRewardTiers(const OPGetRankAwardListRet& reply) {
    // The ranking's reward page reads this same list and sorts it in place.
    data_.WishstoneRewardInfo.assign(reply.awarditems().begin(), reply.awarditems().end());
  }

  void onEventState(const OPGetRepairWishstoneInfoRet& reply) {
    if (reply.has_termid()) data_.termId = reply.termid();  // A term once named is not lost.
    if (reply.has_help()) state_.help = reply.help();
    for (int number = 1; number <= kOrbs; ++number) {
      // All seven are overwritten, so an orb missing from the reply does not keep its old record.
      state_.orb(number) = orbFrom(elementAt(reply.wishstone(), number - 1));
    }
    // The last orb stands for the whole collection.
    const bool complete = state_.orb(kOrbs).collected;
    state_.current = reply.wishstoneid();
    // With seven orbs sent, a current orb of 3 is shown as it is, 8 falls back to 1, and 0 is
    // raised to 1. A finished collection also opens at 1.
    state_.shown = complete || state_.current > reply.wishstone_size() ? 1 : std::clamp(state_.current, 1, kOrbs);
    refreshUpDownBtn();
    carousel_.showOrb('A', state_.shown, complete);

    reply.surplustime() > 0 ? timeLeft_.start(reply.surplustime()) : showTimeLeft(0);
    secondsShown_.reset();
    refreshPage();
    view().setVisible("mNodeBottom", true);
  }

  void showTimeLeft(std::int64_t seconds) {
    view().setText("mCD", seconds > 0 ? text("@TimeLeft", common().second2DateString(seconds))
                                      : text("@WishstoneCollectedFinished"));
  }

  // The arrows.

  void turn(const Turn& arrow) {
    // Beyond either end nothing slides and the shown orb stays.
    if (const int next = state_.shown + arrow.step; next >= 1 && next <= kOrbs) {
      const int previous = std::exchange(state_.shown, next);
      carousel_.showOrb(arrow.slot, next, state_.orb(next).collected);
      // Slot A still holds the orb from before the last turn. Going from 3 to 4 and on to 5, it
      // shows 3 until it is redrawn here as 4, so this must come before the slide.
      carousel_.showOrb('A', previous, state_.orb(previous).collected);
      carousel_.slide(arrow.timeline);
    }
    refreshUpDownBtn();
    refreshPage();
  }

  void refreshUpDownBtn() {
    view().setEnabled("mLeft", state_.shown > 1);
    view().setEnabled("mRight", state_.shown < kOrbs);
  }

  // The shown orb.

  const WishstoneInfo& shownOrb() const { return orEmpty(state_.orb(state_.shown).record); }

  // Draws from state_ alone, so the state must be up to date before the call. The carousel and the
  // arrows are not touched here; whoever changes the shown orb sees to those.
  void refreshPage() {
    view().showOneOf("mBead", kOrbs, state_.shown);
    refreshBottom(shownOrb());
    refreshRewardState(shownOrb());
    state_.orb(state_.shown).record ? refreshExpBar(shownOrb()) : clearExpBar();
  }

  void refreshBottom(const WishstoneInfo& orb) {
    const int number = state_.shown;
    // If orb 3 is the current one, orbs 1 and 2 name their lucky player, orb 3 does so once its
    // record says collected, and orb 4 gets the explanation.
    if (number < state_.current || (number == state_.current && orb.wishstonestate() == kCollected)) {
      return view().setText("mExplainTex", text("@WishstoneCollectedLuckyPlayer", number) + orb.luckyplayername());
    }
    const auto width = common().getSettingInt("WishstoneCollectedExplainLength");
    view().setText("mExplainTex", common().stringAutoReturn(text("@WordColloectActivitiesExplainTex"), width));
  }

  void refreshRewardState(const WishstoneInfo& orb) {
    // The reward items are drawn in each state, so this stands before the switch, whose cases
    // return.
    rewards().setRewardContainerRender(getResTable(orb.awardsstr()), view(), kWishstoneRewardSlots);
    switch (static_cast<RewardState>(orb.rewardstate())) {
      case RewardState::NotEarned:
        return view().setVisible({"mReceiveReward", "mReceiveRewardTex"}, false);
      case RewardState::Claimable:
        return showClaimButton("@ReceiveReward", true);
      case RewardState::Claimed:
        // A claimed reward keeps its button in view but disabled, whereas an unearned one hides
        // it.
        return showClaimButton("@AlreadyGetReward", false);
    }
  }

  void showClaimButton(std::string_view captionKey, bool enabled) {
    view().setVisible({"mReceiveReward", "mReceiveRewardTex"}, true);
    view().setEnabled("mReceiveReward", enabled);
    view().setText("mReceiveRewardTex", text(captionKey));
  }

  void refreshExpBar(const WishstoneInfo& orb) {
    // Without the bar or its recorded scale, the degree text is left alone too. The two
    // contribution labels below do not depend on the bar.
    if (view().node("mExp") && state_.fullBarScale) {
      view().setText("mExpNum", fmt::format("{}{}/{}", text("@WishstoneCollectedDegree", state_.shown),
                                            orb.curservercredit(), orb.needservercredit()));
      // The full bar is the layout's own scale, not 1: with a recorded 0.8, half the needed credit
      // gives 0.4.
      view().setScaleX("mExp", fractionOf(orb.curservercredit(), orb.needservercredit()) * *state_.fullBarScale);
    }
    view().setText("mNowContribution", orb.curplayercredit());
    view().setText("mContribution", orb.rewardneedcredit());
  }

  /// For an orb that the server has not sent: the values of the one shown before must not stay.
  void clearExpBar() {
    view().resetToLayout({"mExpNum", "mNowContribution", "mContribution"});
    view().setScaleX("mExp", 0);
  }

  /// The slots close up over unknown items, so a tap opens what its slot shows, not the entry of its number.
  void onRewardQuality(int slot) {
    const auto drawn = rewards().knownItems(getResTable(shownOrb().awardsstr()), kWishstoneRewardSlots);
    // Slots count from 1 and the drawn items from 0. A tap on a slot with no item opens nothing.
    if (const ResInfo* item = elementAt(drawn, slot - 1)) rewards().showResInfo(item->type, item->itemId);
  }

  void onReceiveReward() {
    OPGetOneWishstoneCreditReward request;
    // Claims for the orb in view at the tap. The reply names its orb itself, so the player may
    // turn away before it comes.
    request.set_wishstoneid(state_.shown);
    send(OPCODE_WISHSTONECOLLECTED_REWARD_C, request);
  }

  /// A player who has turned to another orb in the meantime stays on it.
  void onClaimed(const OPGetOneWishstoneCreditRewardRet& reply) {
    const WishstoneInfo& claimed = reply.wishstone();
    // Finds the orb by the id in the reply, counted from 1, and not by the one shown. If none
    // matches, no record changes, but the reward is still announced.
    if (Orb* orb = elementAt(state_.orbs, std::int64_t{claimed.curwishstoneid()} - 1)) orb->record = claimed;
    refreshPage();
    rewards().setRewardLogic(reply.userreward(), {.title = "@RewardTitle", .content = "@RewardMsgContent"});
  }

  void onExplain() {
    // Until a reply has brought a help text, the button does nothing.
    if (state_.help) popups().goHelpPage(*state_.help);
  }

  // Both are references into the layer's state. What is written to data_ is what the ranking pages
  // see.
  WishstoneCollectedData& data_ = layer().state<WishstoneCollectedData>();
  CollectionState& state_ = layer().state<CollectionState>();
  Carousel carousel_{host(), container()};
  CountDown timeLeft_{host(), "wishstoneLeftTime"};
  std::optional<std::int64_t> secondsShown_;
};

}  // namespace

void installWishstoneCollected(FeatureLayer& layer) { layer.definePage<WishstoneCollected>("WishstoneCollected"); }

}  // namespace qel::dragonsoul
