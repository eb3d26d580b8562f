// The astrology reward popup: the ten steps of the star total, and one button that claims those reached.
#include "qel/activities/astrology/reward_page.h"

#include "qel/activities/astrology/install.h"
#include "qel/activities/astrology/rules.h"
#include "qel/framework/common/text.h"
#include "qel/framework/page/page.h"

namespace qel::activities {
namespace {

constexpr Request<OPAstrologyReward> OPCODE_ASTROLOGY_REWARD_C{20407};

// Held as layer state, which the popup refers to through steps_ instead of owning a copy.
struct AstrologyRewardPageInfo {
  StarSteps AstrologyRewardManager;
};

class AstrologyRewardPage final : public Page {
 public:
  explicit AstrologyRewardPage(const PageContext& context) : Page(context, "AstrologyRewardPopUp.ptxi") {
    logSteps({Step::onInit, Step::onGameMessage, Step::onUnLoad});
    onButton("onReceiveReward", [this] { send(OPCODE_ASTROLOGY_REWARD_C, versioned<OPAstrologyReward>(1)); });
    onButton("onClose", &AstrologyRewardPage::pop);
    onReply(OPCODE_ASTROLOGY_REWARD_S, &AstrologyRewardPage::onClaimed);
  }

  bool entered() const { return entered_; }

 private:
  // The steps must be read before the page is drawn, since refreshPage walks the map they fill.
  void onEnter() override {
    entered_ = true;
    registerPacket();
    readStarSteps(host(), steps_);
    refreshPage();
  }

  void refreshPage() {
    view().setText("IntegralNum", var_.mCurrentStarValue);
    for (const auto& [id, step] : steps_) {
      if (isShown(id, step)) drawStep(id, step);
    }
  }

  // Both drawStep and showReward dereference firstReward without a check of their own, so each
  // call to them has to pass this test first.
  static bool isShown(int id, const StarStep& step) { return id >= 1 && id <= kStarSteps && step.firstReward; }

  void drawStep(int id, const StarStep& step) {
    const auto icon = numbered("mAstrologyItem", id);
    const auto circle = numbered("mAniCircleSquare", id);
    const auto mark = numbered("mReceivedPic", id);
    if (!view().sprite(icon) || !view().node(circle)) return;
    view().setText(numbered("mStartNum", id), step.starCountText + text("@AstrologyRewardStarName"));
    if (const auto item = rewards().findItem(*step.firstReward)) {
      view().setIcon(numbered("mDownTreasure", id), icon, *item);
      view().setQualityText(numbered("mRewardItemName", id), fmt::format("{}x{}", item->name, item->count),
                            item->quality);
    }
    // A step without a star count is never reached. With five steps reached and a claimed level of
    // 3, steps 1 to 3 show the mark and steps 4 and 5 the circle; a step not yet reached shows
    // neither.
    const bool reached = step.starCount && var_.mCurrentStarValue >= *step.starCount;
    if (reached && !view().sprite(mark)) return;
    view().setVisible(mark, reached && id <= var_.mRewardLevel);
    view().setVisible(circle, reached && id > var_.mRewardLevel);
  }

  void showReward(int id) {
    const StarStep* step = valueAt(steps_, id);
    if (step && isShown(id, *step)) host().popups.showResInfo(step->firstReward->type, step->firstReward->itemId);
  }

  /// Any other name that holds "onFace" taps a step: "onFace" and one digit name it by that digit, and a longer name
  /// by its last two characters.
  void onUnexpected(std::string_view event) override {
    if (event.find("onFace") == event.npos) return;
    // The prefix is six characters long, so "onFace7" has size 7 and yields 7, while "onFace10"
    // has size 8 and yields 10. An id outside the table is dropped by showReward.
    if (const auto step = toInt(event.substr(event.size() - (event.size() == 7 ? 1 : 2)))) showReward(*step);
  }

  // The new level has to be stored before the redraw, which turns the circles of the steps just
  // claimed into marks. The astrology page hears the same reply and leaves the granting to this
  // popup while it is entered.
  void onClaimed(const OPAstrologyRewardRet& reply) {
    var_.mRewardLevel = reply.rewardlevel();
    rewards().setRewardLogic(reply.rewards());
    refreshPage();
  }

  // From here on the astrology page grants the rewards of a claim's reply itself.
  void onExit() override { entered_ = false; }

  AstrologyRewardPageVar& var_ = layer().state<AstrologyRewardPageVar>();
  StarSteps& steps_ = layer().state<AstrologyRewardPageInfo>().AstrologyRewardManager;
  bool entered_ = false;
};

}  // namespace

// False both when the layer finds no such popup and when it finds one that is not entered.
bool isAstrologyRewardPageEntered(const FeatureLayer& layer) {
  const auto popup = layer.findPage<AstrologyRewardPage>(kAstrologyRewardPage);
  return popup && popup->entered();
}

void installAstrologyRewardPage(FeatureLayer& layer) { layer.definePage<AstrologyRewardPage>(kAstrologyRewardPage); }

}  // namespace qel::activities
