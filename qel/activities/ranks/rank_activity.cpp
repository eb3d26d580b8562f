// The arena rank and level rank activities: reward tiers by place in a ranking, and the time left to earn them.
#include "qel/activities/ranks/install.h"
#include "qel/framework/common/activity_text_cache.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/common/presence.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/navigation/arena.h"
#include "qel/protocol/AdventureCharge_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPAdventureChargeInfo> OPCODE_GET_RANK_INFO_C{357};
constexpr Reply<OPAdventureChargeInfoRet> OPCODE_GET_RANK_INFORET_S{358};
constexpr Request<OPAdventureChargeGetRewards> OPCODE_GET_RANK_REWARD_C{359};
constexpr Reply<OPAdventureChargeGetRewardsRet> OPCODE_GET_RANK_REWARDRET_S{360};

constexpr int kSlots = 4;
// As a tier's total, this stands for unlimited stock and is drawn as a text instead of a fraction.
constexpr int kNoLimit = -1;
constexpr int kTopRanks = 10;

using ChargeItem = OPAdventureChargeInfoRet::ChargeItem;

enum class Ranking { Arena, Level };

/// All that is known of the activity shown last.
struct RankActivity {
  int adventureId = 0;
  // Stays false until an info or claim reply arrives for this activity; onEnter then knows whether
  // there is anything to draw.
  bool hasReply = false;
  ActivityTexts texts;
  int level = 0;
  int rank = 0;
  std::int64_t lastTime = 1;  ///< The seconds left, as last drawn.
  std::string timerName;      ///< Empty until a count-down has been started.
  google::protobuf::RepeatedPtrField<ChargeItem> items;
};

/// Kept between openings, so that a reopened page draws without asking.
struct RankPageState {
  std::optional<int> tag;  ///< Of the hub entry entered last, to which the record belongs.
  RankActivity adventureInfo;
  TenMinuteRule tenMinutes;
  LevelChangeRule levelChange;
};

class RankActivityPage final : public Page {
 public:
  RankActivityPage(const PageContext& context, Ranking ranking, std::string_view layout)
      : Page(context, layout), ranking_(ranking) {
    logCreation();
    logSteps({Step::onGameMessage, Step::onUnLoad});
    onButton("onExplanation", &RankActivityPage::onHelp);
    onButton("onRankBtn", &RankActivityPage::onUpRank);
    onReply(OPCODE_GET_RANK_INFORET_S, &RankActivityPage::onInfo);
    onReply(OPCODE_GET_RANK_REWARDRET_S, &RankActivityPage::onClaimed);
    onPageClosed("GoodsShowListPage", &RankActivityPage::leaveHub);
    // Coming back from the top ten asks for the info again, without consulting the rules that
    // onEnter applies.
    onPageClosed("AdventureRank", &RankActivityPage::getAdventureInfo);
    dropMessagesWhenHubMovesOn();
    list_.onDraw(&RankActivityPage::drawRow);
    list_.onButton("onReceive", &RankActivityPage::onGetReward);
    list_.onButtons("onRewardQuality", &RankActivityPage::onShowResInfo);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    fitScrollViewAndBackdrop("mRankContent");
  }

  // Settles which activity the record belongs to before anything is drawn. Resetting the record
  // for a new id also clears hasReply, the texts and the timer name, so the page asks the server.
  // For the same id the kept record is redrawn, unless the ranking's own rule says it is time to
  // ask again.
  void onEnter() override {
    list_.release();
    // Another activity's tiers and time are not this one's: a new id starts afresh and asks, whatever the rules say.
    if (const int id = common().getAdventureIdByTag(tag()); id != info_.adventureId) info_ = {.adventureId = id};
    state_.tag = tag();
    registerPacket();
    registerMessages();
    refreshPageInfo();
    // The arena ranking asks by the ten-minute rule, the level ranking by the level-change rule.
    const bool due =
        ranking_ == Ranking::Arena ? state_.tenMinutes.letsThrough(host()) : state_.levelChange.letsThrough(host());
    // Without a reply there is nothing to draw: counting down the first time left of 1 would end the activity.
    if (due || !info_.hasReply) return getAdventureInfo();
    // Must precede the rebuild, which starts a count-down from lastTime. With 600 seconds at the
    // last drawing and 120 gone since, it has to start from 480, not from 600.
    catchUpWithTimer();
    rebuildAllItem();
  }

  void getAdventureInfo() {
    OPAdventureChargeInfo request;
    request.set_adventureid(info_.adventureId);
    // The version sent below is read from the texts passed to loadTexts, so this line has to stay
    // ahead of it.
    request.set_bneedupdate(cache_.loadTexts(ActivityTextCache::makeKeys(info_.adventureId), info_.texts));
    request.set_version(info_.texts.version);
    send(OPCODE_GET_RANK_INFO_C, request);
  }

  void onInfo(const OPAdventureChargeInfoRet& reply) {
    onReceiveChargeInfo(reply);
    rebuildAllItem();
  }

  // Stores a reply without drawing it. Info replies and claim replies both pass through here, and
  // each caller then chooses the scroll position for its rebuild.
  void onReceiveChargeInfo(const OPAdventureChargeInfoRet& reply) {
    info_.hasReply = true;
    info_.lastTime = reply.lasttime();
    info_.items = reply.items();
    cache_.saveTexts(ActivityTextCache::makeKeys(info_.adventureId), info_.texts,
                     {.help = ifPresent(reply.has_help(), reply.help()),
                      .head = ifPresent(reply.has_contentheadtitle(), reply.contentheadtitle()),
                      .tail = ifPresent(reply.has_contenttailtitle(), reply.contenttailtitle()),
                      .version = reply.version()},
                     SaveForm::OnlyChanged);
    // Level and rank are optional in the reply; one that is left out keeps the value known so far.
    if (reply.has_level()) info_.level = reply.level();
    if (reply.has_rank()) info_.rank = reply.rank();
  }

  void rebuildAllItem(std::optional<Point> offset = {}) {
    refreshPageInfo();
    list_.rebuildAt(offset);
    startCountDown();
  }

  // The timer name joins the page name and the activity id, which keeps the count-downs of
  // different pages and activities apart. With no time left no timer is created, and the label
  // shows a plain 0.
  void startCountDown() {
    if (info_.lastTime > 0) {
      info_.timerName = fmt::format("{}_{}", name(), info_.adventureId);
      host().timers.createTimeCalcultor(info_.timerName, info_.lastTime);
      setTimerString();
    } else {
      common().setStringForLabel(view(), {{"mRankTexNo3", "0"}});
    }
  }

  void refreshPageInfo() {
    common().setStringForLabel(view(), {{"mMidAutumnTitle1", info_.texts.head},
                                        {"mMAARPrompt", info_.texts.tail},
                                        {"mMenuName", text("@TopRank", kTopRanks)},
                                        {"mRankTex2", text("@CurrRank")},
                                        {"mRankTexNo2", info_.rank},
                                        {"mRankTex3", text("@TimeLeft", "")},
                                        {"mArenaExplain", text("@AdventureRankExplain")},
                                        {"mArenaExplain3", text("@AdventureRankExplainAfter")}});
    // Only the level ranking fills these two labels; the arena page leaves them alone.
    if (ranking_ == Ranking::Level) {
      common().setStringForLabel(view(), {{"mRankTex1", text("@CurrLevel")}, {"mRankTexNo1", info_.level}});
    }
  }

  void drawRow(const Row& row, const ChargeItem& tier) {
    // A tier with rewardstime 3 and a total of 10 reads "3/10"; a total of -1 reads as the text
    // for no limit.
    const auto stock = tier.rewardstotaltimes() == kNoLimit
                           ? text("@NoLimit")
                           : fmt::format("{}/{}", tier.rewardstime(), tier.rewardstotaltimes());
    common().setStringForLabel(
        row, {{"mMAECARechargeNum", tier.rewardcondition() + " " + stock}, {"mRanking", tier.rewardcondition()}});
    // This is a local list, so resizing it leaves the tier itself alone. A tier with two rewards
    // is padded with two empty records to fill the four slots.
    auto records = toRewardRecords(tier.rewards());
    records.resize(kSlots);  // A fifth reward stays unseen even when one of the four is unknown.
    rewards().setRewardContainerRender(records, row, kSlots);
    // Only the value 1 enables the claim; any other state of the tier leaves the button disabled.
    row.setEnabled("mReceiveBtn", tier.cangetrewards() == 1);
  }

  // Does nothing unless catchUpWithTimer reports a change to draw. When the time reaches 0, the
  // activity is taken out of the hub.
  void onExecute() override {
    if (!catchUpWithTimer()) return;
    if (info_.lastTime == 0) leaveHub();
    setTimerString();
  }

  bool catchUpWithTimer() { return catchUpWithCountDown(host(), info_.timerName, info_.lastTime); }

  void setTimerString() {
    common().setStringForLabel(view(), {{"mRankTexNo3", common().second2DateString(info_.lastTime)}});
  }

  void onShowResInfo(const ChargeItem& tier, int slot) { rewards().showSlot(toRewardRecords(tier.rewards()), slot); }

  // The claim names the tier by its row number, not by a field of the item. The items must
  // therefore stay in the order of the reply: sorting or filtering them would claim a different
  // tier.
  void onGetReward(const Row& row, const ChargeItem&) {
    OPAdventureChargeGetRewards request;
    request.set_adventureid(info_.adventureId);
    request.set_id(row.record().mID);
    send(OPCODE_GET_RANK_REWARD_C, request);
    // Remembered for onClaimed, whose rebuild would otherwise lose the player's place in the list.
    offsetAtClaim_ = list_.offset();
  }

  // The claim reply carries the whole charge info, so the tiers, stock and time are renewed
  // without a second request.
  void onClaimed(const OPAdventureChargeGetRewardsRet& reply) {
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@LevelUpRewardRewardTitle", .content = "@LevelUpRewardRewardContent"});
    onReceiveChargeInfo(reply.chargeinfo());
    rebuildAllItem(offsetAtClaim_);
  }

  // Works with the tag stored by onEnter, the same entry the record belongs to.
  void leaveHub() { pages().removeAdventure(state_.tag); }

  void onHelp() {
    if (info_.texts.help) popups().goHelpPage(*info_.texts.help);
  }

  void onUpRank() { ranking_ == Ranking::Arena ? goToArena(*this) : showTopTen(); }

  void showTopTen() {
    // Has to be set before the push, because the top-ten page reads it on entering and otherwise
    // falls back to its default activity.
    common().setBlackBoardVariable("AdventureRank_ID", info_.adventureId);
    pages().pushPage("AdventureRank");
  }

  // The offset is dropped so that a position from this visit cannot be applied in the next one;
  // the record itself stays in the layer.
  void onExit() override {
    list_.release();
    offsetAtClaim_.reset();
  }

  const Ranking ranking_;
  // Keyed by page name, so the arena and level pages, though one class, keep separate records. The
  // members below build on this one and on ranking_, so the declaration order matters: info_
  // refers into it, and list_ reads both ranking_ and info_.items.
  RankPageState& state_ = layer().state<RankPageState>(name());
  RankActivity& info_ = state_.adventureInfo;
  const ActivityTextCache cache_{host()};
  std::optional<Point> offsetAtClaim_;
  List<ChargeItem> list_{*this,
                         {.scrollView = "mRankContent",
                          .rowLayout = "AdventureRankArenaContent.ptxi",
                          .recalculate = ranking_ == Ranking::Level ? Recalculate::After : Recalculate::Never,
                          .swallow = true},
                         info_.items};
};

}  // namespace

// One class serves both pages; the ranking picks the refresh rule, the extra level labels and
// where the rank button leads.
void installRankActivities(FeatureLayer& layer) {
  layer.definePage<RankActivityPage>("ArenaRankPage", Ranking::Arena, "AdventureRankArena.ptxi");
  layer.definePage<RankActivityPage>("LevelRankPage", Ranking::Level, "AdventureRankLevel.ptxi");
}

}  // namespace qel::activities
