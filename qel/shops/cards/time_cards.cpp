// The time-limited card draw: the cards of the term, the points ranking, and a draw for free or for gold.
#include <algorithm>
#include <cstdlib>

#include "qel/framework/common/activity_text_cache.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/common/numbers.h"
#include "qel/framework/common/presence.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/navigation/arena.h"
#include "qel/shops/cards/draw.h"
#include "qel/shops/cards/install.h"
#include "qel/shops/cards/recruit_result.h"
#include "qel/shops/common/bag_check.h"

namespace qel::shops {
namespace {

// Each reply's number is one above its request's. The draw request, 30405, stands in draw.h, as
// the result popup sends it too.
constexpr Request<OPTimeLimitDeityCardInfo> OPCODE_GET_TIMELIMIT_DRAWCARD_INFO_C{30401};
constexpr Reply<OPTimeLimitDeityCardInfoRet> OPCODE_GET_TIMELIMIT_DRAWCARD_INFO_RET_S{30402};
constexpr Request<OPShowAwardList> OPCODE_SHOW_TIMELIMIT_AWARDS_C{30403};
constexpr Reply<OPShowAwardListRet> OPCODE_SHOW_TIMELIMIT_AWARDS_RET_S{30404};
constexpr Reply<OPTimeLimitDrawCardRet> OPCODE_TIMELIMIT_DRAW_RET_S{30406};

constexpr std::string_view kFreeDrawTimer = "freeDrawCardTimeLeftKey";
// Differs from 0, which means that a free draw is ready now.
constexpr std::int64_t kNoMoreFreeDraws = -1;
constexpr int kRanksShown = 10;
constexpr float kStepSeconds = 0.3F;

using RankItem = OPTimeLimitDeityCardInfoRet::RankItem;

/// Where the arrows have moved the card strip. Position 0, the left end, shows the last card.
struct CardScroll {
  static constexpr int minCardIndex = 0;  ///< The left end.
  int currCardIndex = 0;
  int maxCardIndex = 0;  ///< The number of cards.
  float cardContentWidth = 0;
};

/// Kept between openings, so that a reopened page draws without asking.
struct TimeCardsState {
  int adventureId = 0;
  ActivityTextCache::Keys cachedKey;
  ActivityTexts texts;
  std::string contentHeadTitle;
  int rank = 0;
  int score = 0;
  std::vector<int> cardlist;  ///< Disciple ids.
  std::vector<RankItem> ranklist;
  int purpleDrawTime = 0;
  int maxLuckPoint = 0;
  int currLuckPoint = 0;

  // Starts at 1, as does the free draw's time, so that before the first answer neither reads as
  // run out.
  std::int64_t activityTimeLeft = 1;
  std::int64_t freeDrawCardTimeLeft = 1;
  std::int64_t ActivityDrawCardTimeEnd = 0;  ///< The mark: negative once the drawing is over.
  std::optional<std::string> timerName;      ///< Of the activity count-down; absent until the first card strip build.

  TenMinuteRule tenMinutes;
  std::optional<float> oriScaleX;  ///< Of the full luck bar.
  CardScroll timeCardScroll;
  DrawType currRecruitType = DrawType::Free;
  /// A draw answered while no visit of the page was there to hear it.
  UnheardAnswer<OPTimeLimitDrawCardRet> unheardDraw;

  bool drawingIsOver() const { return ActivityDrawCardTimeEnd < 0; }
};

/// Empty while the server names no maximum.
float luckFraction(int luck, int maximum) { return maximum == 0 ? 0 : fractionOf(luck, maximum); }

// Works from TimeCardsState, which outlives the page. Entering either asks for the term's info or
// redraws from what is kept. Info arrives as its own reply or inside a draw's reply, and both go
// through onInfo, which refills the state and rebuilds lists, labels and count-downs. From then on
// onExecute copies the running timers back into the state and redraws the times that changed.
class TimeCardsPage final : public Page {
 public:
  explicit TimeCardsPage(const PageContext& context) : Page(context, "TimeCardsPage.ptxi") {
    logSteps({Step::onUnLoad});
    onButton("onLeftArrow", &TimeCardsPage::onLeftArrow);
    onButton("onRightArrow", &TimeCardsPage::onRightArrow);
    onButton("onFreeDrawCard", &TimeCardsPage::onFreeDrawCard);
    onButton("onSpendDrawCard", &TimeCardsPage::onSpendDrawCard);
    onButton("onViewReward", [this] { send(OPCODE_SHOW_TIMELIMIT_AWARDS_C, versioned<OPShowAwardList>(1)); });
    onButton("onHelp", &TimeCardsPage::onHelp);
    onButton("onRankBtn", [this] { goToArena(*this); });
    onReply(OPCODE_GET_TIMELIMIT_DRAWCARD_INFO_RET_S, &TimeCardsPage::onInfo);
    onReply(OPCODE_SHOW_TIMELIMIT_AWARDS_RET_S, &TimeCardsPage::onRewardTiers);
    onReply(OPCODE_TIMELIMIT_DRAW_RET_S, &TimeCardsPage::onDrawn);
    onPageClosed("GoodsShowListPage", [this] {
      // onExecute brings the time down to 0 at the lowest. A negative time from the server was
      // made positive by startActivityCountDown, so the adventure stays until that time has run
      // down too.
      if (state_.activityTimeLeft <= 0) pages().removeAdventure(tag());
    });
    dropMessagesWhenHubMovesOn();
    cards_.onDraw(&TimeCardsPage::drawCard);
    cards_.onButton("onShowMemInfo", [this](int memberId) { showDisciple(host(), memberId); });
    ranks_.onDraw(&TimeCardsPage::drawRank);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    // Taken once, before drawLuckBar first scales the bar. Measuring a bar that is already scaled
    // would make the full width shrink.
    if (const Sprite* bar = view().sprite("mExp"); bar && !state_.oriScaleX) state_.oriScaleX = bar->getScaleX();
  }

  void onEnter() override {
    // Goes ahead of the ten-minute check, so that a draw answered in the page's absence, which
    // resets tenMinutes, makes this very entry ask for info.
    state_.unheardDraw.applyUnheard();
    state_.adventureId = common().getAdventureIdByTag(tag());
    registerPacket();
    registerMessages();
    state_.cachedKey = ActivityTextCache::makeKeys(state_.adventureId);
    drawLabels();
    if (state_.tenMinutes.letsThrough(host())) {
      // The kept texts are loaded first because their version goes out in the request. The lists
      // are not built in this branch; onInfo builds them when the reply comes.
      ActivityTextCache(host()).loadTexts(state_.cachedKey, state_.texts);
      send(OPCODE_GET_TIMELIMIT_DRAWCARD_INFO_C, versioned<OPTimeLimitDeityCardInfo>(state_.texts.version));
    } else {
      // Must precede rebuildLists, which starts the activity timer anew from activityTimeLeft. A
      // value left from the last visit would give back the time spent elsewhere.
      catchUpWithCountDown(host(), activityTimer(), state_.activityTimeLeft);
      rebuildLists();
    }
    drawLuckBar();
  }

  void onInfo(const OPTimeLimitDeityCardInfoRet& info) {
    // A reply without a title leaves the earlier one standing.
    if (info.has_title()) state_.contentHeadTitle = info.title();
    ActivityTextCache(host()).saveTexts(state_.cachedKey, state_.texts,
                                        {.help = ifPresent(info.has_activityhelp(), info.activityhelp()),
                                         .head = ifPresent(info.has_title(), info.title()),
                                         .version = info.termid()},
                                        SaveForm::ChangedHelp);
    state_.rank = info.myrankinfo().rank();
    state_.score = info.myrankinfo().score();
    state_.activityTimeLeft = info.activitysurplustime();
    // Must come before rebuildLists, where startActivityCountDown sets the mark again if this
    // term's time is not positive.
    if (state_.activityTimeLeft > 0) openDrawing();
    state_.cardlist.assign(info.deitycardids().begin(), info.deitycardids().end());
    state_.ranklist.assign(info.rankitems().begin(), info.rankitems().end());
    // Players of equal rank stay in the order in which the server sent them.
    std::ranges::stable_sort(state_.ranklist, {}, &RankItem::rank);
    state_.purpleDrawTime = info.purpledrawtime();
    state_.maxLuckPoint = info.maxluckyvalue();
    state_.currLuckPoint = info.myluckyvalue();
    state_.freeDrawCardTimeLeft = info.nextfreedrawtime();
    // Started here and not in rebuildLists, so reopening the page without a request leaves the
    // free draw's timer as it is.
    timers_.createTimeCalcultor(kFreeDrawTimer, state_.freeDrawCardTimeLeft);
    rebuildLists();
    drawLuckBar();
  }

  /// Undoes the end of an earlier term, which would else keep a new term's buttons away until a restart. Its buttons
  /// can still be hidden after the mark has gone back to 0.
  void openDrawing() {
    state_.ActivityDrawCardTimeEnd = 0;
    view().setVisible({"mFreeNode", "mSpenNode"}, true);
    view().setText("mTimeCardsExplain", "");
  }

  void drawLabels() {
    // Counts the draws before the purple one: a purpleDrawTime of 5 shows 4, while 1 or less gives
    // the text for a purple card now. The subtraction is done in 64 bits, so even the smallest int
    // does not overflow.
    const std::int64_t drawsToPurple = std::int64_t{state_.purpleDrawTime} - 1;
    const std::string explanation = drawsToPurple > 0 ? text("@TimeCardsDynamicRecruitExplain", drawsToPurple)
                                                      : text("@TimeCardsDynamicRecruitPurpleCard");
    common().setStringForLabel(view(), {{"mMidAutumnTitle1", state_.contentHeadTitle},
                                        {"mMAARPrompt", ""},
                                        {"mMenuName", text("@TopRank", kRanksShown)},
                                        {"mRankTex2", text("@CurrRank")},
                                        {"mMyRankNum", state_.rank},
                                        {"mMyIntegralNum", state_.score},
                                        {"mCD", text("@TimeLeft", "")},
                                        {"mFreeCD", text("@TimeLeft", "")},
                                        {"mArenaExplain", text("@AdventureRankExplain")},
                                        {"mArenaExplain3", text("@AdventureRankExplainAfter")},
                                        {"mRecruitExplain", explanation}});
    // The two count-down labels have just been overwritten with a bare prefix. Forgetting what
    // they showed makes the next drawCountDowns write them even if the times are unchanged.
    shownTimes_.reset();
  }

  void drawLuckBar() {
    if (!view().sprite("mExp") || !state_.oriScaleX) return;
    view().setText("mBarPercent", fmt::format("{}/{}", state_.currLuckPoint, state_.maxLuckPoint));
    // The scale is a share of the recorded full scale, not of the bar's present one, so repeated
    // calls do not add up.
    view().setScaleX("mExp", luckFraction(state_.currLuckPoint, state_.maxLuckPoint) * *state_.oriScaleX);
  }

  // The card strip and the ranking.

  void rebuildLists() {
    // Comes first because it clears shownTimes_; the count-downs drawn at the end of
    // startActivityCountDown would otherwise be skipped when the times are the same.
    drawLabels();
    cards_.rebuildAllItem([](const ListMetrics&) { return Point{}; });
    // With touch off, the arrows alone move the strip, which keeps currCardIndex true to the card
    // in view.
    cards_.setTouchEnabled(false);
    // Read after the rebuild, so that the measures are those of the new cards. The position is not
    // given and so returns to 0, the left end, which is why the left arrow is hidden next.
    scroll_ = {.maxCardIndex = cards_.metrics().count, .cardContentWidth = cards_.metrics().row.width};
    showArrows(false, scroll_.maxCardIndex > 1);
    nameCardInView();
    startActivityCountDown();
    ranks_.rebuildAllItem();
  }

  void drawCard(const Row& row, int memberId) {
    const DiscipleItem* disciple = findDisciple(memberId);
    if (!disciple) return row.resetToLayout({"mMemPic"});
    row.setImage("mMemPic", disciple->bodyPic);
  }

  void drawRank(const Row& row, const RankItem& item) {
    common().setStringForLabel(
        row, {{"mRankNum", item.rank()}, {"mPlayerName", item.name()}, {"mIntegralNum", item.score()}});
  }

  void onLeftArrow() {
    // Without a timer name the strip has not been built yet, and its card count and width are
    // still 0.
    if (!state_.timerName) return;
    moveStripTo(std::max(scroll_.currCardIndex - 1, CardScroll::minCardIndex));
    showArrows(scroll_.currCardIndex > CardScroll::minCardIndex, true);
  }

  void onRightArrow() {
    if (!state_.timerName) return;
    // Positions run from 0 to one less than the count. With 5 cards the end is 4: a step from 3
    // lands there and hides the right arrow, and the left one shows, since there is now a card to
    // go back to.
    const int rightEnd = scroll_.maxCardIndex - 1;
    moveStripTo(std::min(scroll_.currCardIndex + 1, rightEnd));
    showArrows(true, scroll_.currCardIndex < rightEnd);
  }

  void moveStripTo(int position) {
    scroll_.currCardIndex = position;
    if (ScrollView* strip = cards_.scrollView()) {
      // The content moves left as the position grows: position 2 with cards 300 wide gives an
      // offset of -600. Computing it from the position, not from the present offset, keeps quick
      // presses during the animation exact.
      strip->setContentOffsetInDuration({static_cast<float>(-position) * scroll_.cardContentWidth, 0}, kStepSeconds);
    }
    nameCardInView();
  }

  void showArrows(bool left, bool right) {
    view().setVisible("mLeftArrow", left);
    view().setVisible("mRightArrow", right);
  }

  void nameCardInView() {
    // The strip shows the list in reverse. Of 5 cards, position 0 names element 4 and position 4
    // names element 0. When no element or no disciple is found, the name label keeps its text.
    const int* memberId = elementAt(state_.cardlist, std::ssize(state_.cardlist) - 1 - scroll_.currCardIndex);
    const DiscipleItem* disciple = memberId ? findDisciple(*memberId) : nullptr;
    if (!disciple) return;
    view().setText("mMemName", disciple->name);
    view().setColor("mMemName", common().getQualityColor(disciple->quality));
  }

  // The count-downs.

  std::string activityTimer() const { return numbered("TimeCardsPage_", state_.adventureId); }

  void startActivityCountDown() {
    // The server's sign tells whether drawing is over, and the size tells the seconds to count.
    // For -3600 the mark becomes -3600 and the timer runs from 3600. The mark must be taken before
    // abs removes the sign. A time of 0 makes the mark 0, which drawingIsOver does not count as
    // the end.
    if (state_.activityTimeLeft <= 0) state_.ActivityDrawCardTimeEnd = state_.activityTimeLeft;
    state_.activityTimeLeft = std::abs(state_.activityTimeLeft);
    // Besides naming the timer, this tells the arrows and onExecute that the strip has been built.
    // The adventure's id in the name keeps the timers of different adventures apart.
    state_.timerName = activityTimer();
    timers_.createTimeCalcultor(*state_.timerName, state_.activityTimeLeft);
    drawCountDowns();
  }

  void onExecute() override {
    if (!state_.timerName || !timers_.hasKey(*state_.timerName)) return;
    state_.activityTimeLeft = std::max<std::int64_t>(timers_.getTimeLeft(*state_.timerName), 0);
    // Without a free-draw timer the activity time above is still kept up to date, but the labels
    // are not redrawn.
    if (!timers_.hasKey(kFreeDrawTimer)) return;
    // The floor of 0 matters: a timer that had run to -1 would otherwise be read as
    // kNoMoreFreeDraws while drawing is still open.
    state_.freeDrawCardTimeLeft =
        state_.drawingIsOver() ? kNoMoreFreeDraws : std::max<std::int64_t>(timers_.getTimeLeft(kFreeDrawTimer), 0);
    drawCountDowns();
  }

  void drawCountDowns() {
    const std::pair times{state_.activityTimeLeft, state_.freeDrawCardTimeLeft};
    // Stores the new pair and compares the old one, so the labels are written only when a time has
    // changed. An empty shownTimes_ equals no pair, which forces the write after drawLabels.
    if (std::exchange(shownTimes_, times) == times) return;
    std::string timeLeft = common().second2DateString(state_.activityTimeLeft);
    if (state_.drawingIsOver()) {
      timeLeft += text("@ActivityEndTime");
      view().setText("mTimeCardsExplain", text("@ActivityEndStr"));
      // Nothing in this method shows the buttons again; openDrawing does that when a reply brings
      // a positive time.
      view().setVisible({"mFreeNode", "mSpenNode"}, false);
    }
    view().setText("mCD", timeLeft);
    view().setText("mFreeCD", freeDrawText());
  }

  std::string freeDrawText() const {
    // The two special values are answered first, so what is formatted as a duration is a real
    // waiting time.
    if (state_.freeDrawCardTimeLeft == 0) return text("@ThisTimesFree");
    if (state_.freeDrawCardTimeLeft == kNoMoreFreeDraws) return text("@ActivityEnd");
    return common().second2DateString(state_.freeDrawCardTimeLeft);
  }

  // The buttons.

  void onFreeDrawCard() {
    // The bag is checked before the waiting time, and a nonzero answer ends the press with nothing
    // sent.
    if (checkBagFullByBagType(host(), kDiscipleBag) != 0) return;
    if (state_.freeDrawCardTimeLeft > 0) return notice("@TimeCardsFreeTimeLeft");
    draw(DrawType::Free);
  }

  void onSpendDrawCard() {
    if (checkBagFullByBagType(host(), kDiscipleBag) != 0) return;
    // Tested against the player's gold as known here: 799 coins bring the prompt and no request,
    // 800 go through.
    if (!canPayGoldDraw(player())) return promptNotEnoughGold();
    draw(DrawType::Gold);
  }

  void draw(DrawType type) {
    // onDrawn passes this on to the popup along with the card. A repeat draw from the popup does
    // not set it, but follows only a gold draw, so the value still fits.
    state_.currRecruitType = type;
    sendDraw(*this, type);
  }

  void onDrawn(const OPTimeLimitDrawCardRet& reply) {
    state_.unheardDraw.heard();
    rewards().setRewardLogic(reply.userreward());
    // The popup shows the first reward alone. When the list is empty no popup opens, yet the info
    // below is still applied.
    if (const auto* card = elementAt(reply.userreward().reward(), 0)) {
      ShowTimeCardsRecruitResPage(layer(), card->itemid(), state_.currRecruitType);
    }
    // The reply carries the whole term info, so ranking, luck and both timers are renewed without
    // another request. The card strip also returns to its left end.
    onInfo(reply.activityinfo());
  }

  void onRewardTiers(const OPShowAwardListRet& reply) {
    std::vector awards(reply.awarditems().begin(), reply.awarditems().end());
    // The tiers are shown from the highest item id down. The sort works on a copy, as the reply is
    // const.
    std::ranges::stable_sort(awards, std::greater{}, &OPShowAwardListRet::AwardItem::itemid);
    std::vector<RewardTier> tiers;
    tiers.reserve(awards.size());
    for (const auto& award : awards) tiers.push_back({.title = award.itemtext(), .rewardContent = award.rewards()});
    popups().showRewardTiers(std::move(tiers));
  }

  void onHelp() {
    // Until a help text is known, the button does nothing.
    if (state_.texts.help) popups().goHelpPage(*state_.texts.help);
  }

  void onExit() override {
    // Only the lists are given up here; the cards and ranks stay in the state, from which
    // rebuildLists fills them at a later entry.
    cards_.release();
    ranks_.release();
  }

  // Declared ahead of scroll_ and the two lists because members are initialized in order of
  // declaration and those take parts of this state.
  TimeCardsState& state_ = layer().state<TimeCardsState>();
  CardScroll& scroll_ = state_.timeCardScroll;
  TimeCalculator& timers_ = host().timers;
  List<int> cards_{
      *this,
      {.scrollView = "mCardView", .rowLayout = "TimeCardsContent.ptxi", .shape = ListShape::Strip, .swallow = true},
      state_.cardlist};
  List<RankItem> ranks_{
      *this, {.scrollView = "mRankView", .rowLayout = "TimeCardsRankContent.ptxi", .swallow = true}, state_.ranklist};
  std::optional<std::pair<std::int64_t, std::int64_t>> shownTimes_;  ///< What the two count-down labels show.
};

}  // namespace

void installTimeCardsPage(FeatureLayer& layer) {
  layer.definePage<TimeCardsPage>("TimeCardsPage");
  // The card drawn is the player's whatever page is open; no result page opens for it, as the page that would has
  // gone. The next entry asks for the term's info at once, which gives the points, the luck and the free draw's time.
  UnheardAnswer<OPTimeLimitDrawCardRet>::wire(
      layer, OPCODE_TIMELIMIT_DRAW_RET_S, "TimeCardsPage.unheardDraw",
      [](FeatureLayer& of) -> auto& { return of.state<TimeCardsState>().unheardDraw; },
      [](FeatureLayer& of, const OPTimeLimitDrawCardRet& reply) {
        // Does for the absent page what onDrawn does through rewards(), working from the layer
        // instead.
        RewardManagerLogic(of).setRewardLogic(reply.userreward());
        of.state<TimeCardsState>().tenMinutes = {};
      });
}

}  // namespace qel::shops
