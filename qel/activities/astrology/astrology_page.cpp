// The astrology page: one of five stars is drawn to complete four targets, and its value fills the star bar.
#include "qel/activities/astrology/install.h"
#include "qel/activities/astrology/reward_page.h"
#include "qel/activities/astrology/rules.h"
#include "qel/activities/astrology/star_bar.h"
#include "qel/framework/common/config_table.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/page/page.h"

namespace qel::activities {
namespace {

constexpr Request<OPAstrologyInfo> OPCODE_ASTROLOGY_INFO_C{20401};
constexpr Reply<OPAstrologyInfoRet> OPCODE_ASTROLOGY_INFO_S{20402};
constexpr Request<OPAstrologyRefresh> OPCODE_ASTROLOGY_REFRESH_C{20403};
constexpr Reply<OPAstrologyRefreshRet> OPCODE_ASTROLOGY_REFRESH_S{20404};
constexpr Request<OPAstrology> OPCODE_ASTROLOGY_C{20405};
constexpr Reply<OPAstrologyRet> OPCODE_ASTROLOGY_S{20406};

constexpr int kDailyDraws = 16;
constexpr int kRedDotType = 3;

/// The variables of a row of stars, each followed by the star's position.
struct StarRow {
  std::string_view frame;
  std::string_view icon;
  std::string_view circle;
};

constexpr StarRow kTargetRow{"mTopTreasure", "mTopItem", "mTopAniCircle"};
constexpr StarRow kDrawableRow{"mDownTreasure", "mAstrologyItem", "mButtomAniCircle"};

/// Kept between openings, so that a reopened page draws without asking.
struct AstrologyPageInfo {
  std::optional<Astrology> AstrologyInfo;  ///< Held even when it is too faulty to show.
  std::optional<std::string> help;
  StarSteps AstrologyRewardManager;
  std::map<int, std::string> AstrologyPageStarItemManager;  ///< Each star's icon.
  int mCurrentStar = 0;                                     ///< The total before the latest draw.
  int mLastTargetComplete = 0;                              ///< Targets complete after the latest draw.
  bool mBTopFourComplete = false;                           ///< The next draw animation explodes the targets.
  RequestThrottle throttle{"AstrologyPageInfoTimer"};
  /// A draw and a refresh answered while no visit of the page was there to hear them.
  UnheardAnswer<OPAstrologyRet> unheardDraw;
  UnheardAnswer<OPAstrologyRefreshRet> unheardRefresh;

  /// What a draw's answer changes, heard by the page or not: the record, and the next entry asks for it again. False
  /// where the draw added no star.
  bool takeDrawn(const Host& host, const OPAstrologyRet& reply) {
    throttle.clear(host);
    mCurrentStar = AstrologyInfo ? AstrologyInfo->totalstarvalue() : 0;
    AstrologyInfo = reply.astrology();
    return AstrologyInfo->totalstarvalue() > mCurrentStar;
  }
  /// What a refresh's answer changes, heard by the page or not; false where it does not fit the record.
  bool takeRefreshed(const Host& host, const OPAstrologyRefreshRet& reply) {
    throttle.clear(host);
    if (!AstrologyInfo || reply.currentstar_size() != AstrologyInfo->currentstar_size()) return false;
    AstrologyInfo->set_leftrefreshcount(reply.leftrefreshcount());
    *AstrologyInfo->mutable_currentstar() = reply.currentstar();
    return true;
  }
};

class AstrologyPage final : public Page {
 public:
  explicit AstrologyPage(const PageContext& context) : Page(context) {
    logSteps({Step::onInit, Step::onGameMessage, Step::onUnLoad});
    onButton("onExplain", &AstrologyPage::onExplanationButton);
    onButton("onViewReward", &AstrologyPage::onViewReward);
    onButton("onRefresh", &AstrologyPage::onRefreshStarButton);
    onButtons("onFace", &AstrologyPage::onItemButton);
    onReply(OPCODE_ASTROLOGY_INFO_S, &AstrologyPage::onInfo);
    onReply(OPCODE_ASTROLOGY_REFRESH_S, &AstrologyPage::onRefreshed);
    onReply(OPCODE_ASTROLOGY_S, &AstrologyPage::onDrawn);
    onReply(OPCODE_ASTROLOGY_REWARD_S, &AstrologyPage::onClaimed);
  }

 private:
  void onLoad() override { container().loadPtxiFile("AstrologyPage.ptxi", /*fresh=*/true); }

  void onEnter() override {
    state_.unheardDraw.applyUnheard();
    state_.unheardRefresh.applyUnheard();
    firstEnterFlag_ = true;
    mStarIndex_ = 0;
    registerPacket();
    readTableOnce(host(), "AstrologyItem.txt", icons_, [](const TableRow& row) { return row.text(1); });
    readStarSteps(host(), state_.AstrologyRewardManager);
    if (state_.throttle.letsThrough(host())) {
      auto request = versioned<OPAstrologyInfo>(1);
      request.set_isonlyupdate(true);
      send(OPCODE_ASTROLOGY_INFO_C, request);
    } else if (record_) {
      refreshPage();
    }
  }

  void onInfo(const OPAstrologyInfoRet& reply) {
    state_.help = reply.help();
    record_ = reply.astrology();
    if (!checkSizes()) return;
    state_.mCurrentStar = record_->totalstarvalue();
    refreshPage();
  }

  bool checkSizes() const {
    const bool wellFormed = isWellFormed(*record_);
    if (!wellFormed) log("Error in the server data , size is not correct.");
    return wellFormed;
  }

  void onRefreshStarButton() { send(OPCODE_ASTROLOGY_REFRESH_C, versioned<OPAstrologyRefresh>(1)); }

  void onRefreshed(const OPAstrologyRefreshRet& reply) {
    state_.unheardRefresh.heard();
    if (!state_.takeRefreshed(host(), reply)) return log("Error in the server data , currentStarSize ! = msgStarSize");
    drawRefreshesLeft();
    drawDrawableRow();
  }

  void onItemButton(int position) {
    const int* star = record_ && position <= kDrawableStars ? elementAt(record_->currentstar(), position - 1) : nullptr;
    if (!star || *star <= 0) return;
    mStarIndex_ = position;
    OPAstrology request;
    request.set_starid(*star);
    send(OPCODE_ASTROLOGY_C, request);
  }

  void onDrawn(const OPAstrologyRet& reply) {
    state_.unheardDraw.heard();
    if (!state_.takeDrawn(host(), reply)) return log("Error in mAddStar<=0");
    // The draw that completes the last target comes back with none complete.
    const int complete = record_->targetcompletestar_size();
    if (complete == 0 && state_.mLastTargetComplete == kTargetStars - 1) state_.mBTopFourComplete = true;
    state_.mLastTargetComplete = complete;
    if (checkSizes()) refreshPage();
  }

  void onViewReward() {
    if (!record_) return;
    layer().state<AstrologyRewardPageVar>().set(record_->rewardlevel(), record_->totalstarvalue());
    mainFrame().pushPage(kAstrologyRewardPage);
  }

  void onClaimed(const OPAstrologyRewardRet& reply) {
    state_.throttle.clear(host());
    // The popup grants what it hears; a reply that comes after it has closed would else be granted by nobody.
    if (!isAstrologyRewardPageEntered(layer())) rewards().setRewardLogic(reply.rewards());
    if (!record_) return;
    record_->set_rewardlevel(reply.rewardlevel());
    drawBadge();
  }

  void onExplanationButton() {
    if (state_.help) popups().goHelpPage(*state_.help);
  }

  // Drawing. All of it needs a record, and a record once held is only ever replaced.

  void refreshPage() {
    drawBadge();
    if (Sprite* fill = bar_.fill()) {
      if (std::exchange(firstEnterFlag_, false)) {
        bar_.showAtOnce(record_->totalstarvalue());
        drawTargetRow();
      } else if (mStarIndex_ > 0) {
        fill->runAction(drawAnimation());
      }
    }
    view().setText("mRewardStartNum", record_->curextrastarvalue());
    view().setText("TreasureNum", record_->totalstarvalue());
    drawDrawsLeft();
    drawRefreshesLeft();
    drawDrawableRow();
  }

  void drawBadge() {
    if (!view().node("mSubNode")) return;
    const std::int64_t reached = reachedSteps(state_.AstrologyRewardManager, record_->totalstarvalue());
    view().setBadge("mSubNode", "mSubNum", reached - record_->rewardlevel());
  }

  void drawDrawsLeft() {
    if (!view().label("TodayNum")) return;
    const int left = record_->leftastrologycount();
    serverData().setRedFlagByType(kRedDotType, left == 0 ? 0 : 1);
    if (left >= 0 && left <= kDailyDraws) view().setText("TodayNum", fmt::format("{}/{}", left, kDailyDraws));
  }

  void drawRefreshesLeft() {
    if (record_->leftrefreshcount() >= 0) view().setText("mFreeRefreshNum", record_->leftrefreshcount());
  }

  void drawTargetRow() {
    if (record_->targetstar_size() != kTargetStars || record_->targetcompletestar_size() >= kTargetStars) return;
    for (int position = 1; position <= kTargetStars; ++position) {
      drawStar(kTargetRow, position, record_->targetstar(position - 1), isTargetComplete(*record_, position));
    }
  }

  void drawDrawableRow() {
    if (record_->currentstar_size() != kDrawableStars) return;
    for (int position = 1; position <= kDrawableStars; ++position) {
      const int star = record_->currentstar(position - 1);
      drawStar(kDrawableRow, position, star, matchesOpenTarget(*record_, star));
    }
  }

  void drawStar(const StarRow& row, int position, int star, bool circled) {
    const std::string* file = valueAt(icons_, star);
    if (!file || !showCircle(row, position, circled)) return;
    container().setDynamicIconTex(numbered(row.frame, position), numbered(row.icon, position), *file);
  }

  /// False, and nothing changes, when the layout lacks the position's icon or circle.
  bool showCircle(const StarRow& row, int position, bool visible) {
    Node* circle = view().node(numbered(row.circle, position));
    if (!circle || !view().sprite(numbered(row.icon, position))) return false;
    circle->setVisible(visible);
    return true;
  }

  // The draw animation. Its calls read the record as it is when their turn comes.

  Sequence drawAnimation() {
    const float flight = common().getSettingSeconds("AstrologyStarMoveTime");
    const auto call = [this](auto step) { return CallFunc{guarded(step)}; };
    std::vector<Action> steps{call([this, flight, drawn = mStarIndex_] { flyFrom(kDrawableRow, drawn, flight); })};
    if (std::exchange(state_.mBTopFourComplete, false)) {
      steps.insert(steps.end(), {DelayTime{flight}, call(&AstrologyPage::explodeTargets),
                                 DelayTime{common().getSettingSeconds("AstrologyAniDelayTime")},
                                 call([this, flight] { flyFromTargets(flight); })});
    }
    steps.insert(steps.end(), {DelayTime{flight},
                               bar_.growth(common().getSettingSeconds("AstrologyExpMoveTime"), state_.mCurrentStar,
                                           record_->totalstarvalue()),
                               call(&AstrologyPage::drawTargetRow)});
    return {std::move(steps)};
  }

  void explodeTargets() {
    if (record_->targetstar_size() == kTargetStars) {
      for (int position = 1; position <= kTargetStars; ++position) showCircle(kTargetRow, position, false);
    }
    view().runAnimation("Ani1");
  }

  void flyFromTargets(float seconds) {
    if (record_->targetstar_size() != kTargetStars) return;
    for (int position = 1; position <= kTargetStars; ++position) {
      if (icons_.contains(record_->targetstar(position - 1))) flyFrom(kTargetRow, position, seconds);
    }
  }

  void flyFrom(const StarRow& row, int position, float seconds) {
    bar_.flyFrom(numbered(row.icon, position), seconds, state_.mCurrentStar);
  }

  AstrologyPageInfo& state_ = layer().state<AstrologyPageInfo>();
  std::optional<Astrology>& record_ = state_.AstrologyInfo;
  std::map<int, std::string>& icons_ = state_.AstrologyPageStarItemManager;
  StarBar bar_{host(), view()};
  bool firstEnterFlag_ = true;  ///< The bar has not been shown on this visit.
  int mStarIndex_ = 0;          ///< The position of this visit's latest draw; 0 before the first.
};

}  // namespace

void installAstrologyPage(FeatureLayer& layer) {
  layer.definePage<AstrologyPage>("AstrologyPage");
  // A draw and a refresh answered while no visit of the page was there to hear them change the record all the same, and
  // the page's next entry asks for it again, as after one heard; no star flies.
  const auto state = [](FeatureLayer& of) -> AstrologyPageInfo& { return of.state<AstrologyPageInfo>(); };
  UnheardAnswer<OPAstrologyRet>::wire(
      layer, OPCODE_ASTROLOGY_S, "AstrologyPage.unheardDraw",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardDraw; },
      [state](FeatureLayer& of, const OPAstrologyRet& reply) {
        AstrologyPageInfo& info = state(of);
        if (!info.takeDrawn(Services(of).host(), reply)) return;
        // Only a draw that the page draws explodes the targets at the next: none is left pending.
        info.mLastTargetComplete = info.AstrologyInfo->targetcompletestar_size();
      });
  UnheardAnswer<OPAstrologyRefreshRet>::wire(
      layer, OPCODE_ASTROLOGY_REFRESH_S, "AstrologyPage.unheardRefresh",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardRefresh; },
      [state](FeatureLayer& of, const OPAstrologyRefreshRet& reply) {
        state(of).takeRefreshed(Services(of).host(), reply);
      });
}

}  // namespace qel::activities
