// The warrior challenge: nine stages on three tabs.
#include <array>
#include <optional>

#include "qel/activities/contests/install.h"
#include "qel/activities/contests/warrior_data.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/lists/list.h"

namespace qel::activities {
namespace {

constexpr Request<OPWarriorChallengeInfo> OPCODE_WARRIOR_CHANGLLENGE_INFO_C{20601};
constexpr Reply<OPWarriorChallengeRet> OPCODE_WARRIOR_CHANGLLENGE_INFO_RET_S{20602};
constexpr Reply<OPWarriorChallengeGoldRefreshRet> OPCODE_WARRIOR_CHANGLLENGE_REFRESH_RET_S{20604};

constexpr int kStages = 9;
constexpr int kCamps = 3;
constexpr int kTeamSlots = 3;

/// A stage's difficulty, and the number of the tab that lists it.
enum class Difficulty { Easy = 1, Normal = 2, Hard = 3 };

struct Tab {
  Difficulty difficulty;
  std::string_view selector;
  std::string_view frameColor;  ///< A setting.
};

// The first entry is the tab that each visit opens on. The entries' order has no other effect, as
// the difficulty carries the tab's number.
constexpr std::array<Tab, 3> kTabs{{
    {Difficulty::Easy, "onTab1", "colorGreen"},
    {Difficulty::Normal, "onTab2", "colorBlue"},
    {Difficulty::Hard, "onTab3", "colorPurple"},
}};

// The info reply stores all nine stages in the shared `data_`, and the list shows those whose
// difficulty matches `tab_`. Changing the tab therefore needs no request, only a redraw.
// Challenges left are counted apart from the stages, and both the info reply and the purchase
// reply update them. With none left, a challenge leads to the dialog instead of the fight.
class WarriorChallenge final : public Page {
 public:
  explicit WarriorChallenge(const PageContext& context) : Page(context, "WarriorChallengePage.ptxi") {
    // Capturing the loop's reference is sound because it refers to an element of `kTabs`, which
    // lives as long as the program.
    for (const Tab& tab : kTabs) onButton(tab.selector, [this, &tab] { onTab(tab); });
    onButton("onReplies", &WarriorChallenge::onReplenish);
    onReply(OPCODE_WARRIOR_CHANGLLENGE_INFO_RET_S, &WarriorChallenge::onInfo);
    onReply(OPCODE_WARRIOR_CHANGLLENGE_REFRESH_RET_S, &WarriorChallenge::onPurchased);
    list_.showOnly(&WarriorChallenge::isOnTab);
    list_.onDraw(&WarriorChallenge::drawRow);
    list_.onButton("onChallenge", &WarriorChallenge::onChallenge);
  }

 private:
  void onEnter() override {
    registerPacket();
    tab_ = kTabs.front();
    fitScrollViewAndBackdrop("mContent");
    // The list stays locked until `redraw` has a full set of stages to show.
    list_.setTouchEnabled(false);
    list_.release();
    auto request = versioned<OPWarriorChallengeInfo>(1);
    request.set_isneedupdate(false);
    send(OPCODE_WARRIOR_CHANGLLENGE_INFO_C, request);
    select(tab_);
  }

  void onInfo(const OPWarriorChallengeRet& reply) {
    data_.keepChallenges(reply);
    data_.stage = reply.warriorchallengestagenpc();
    // Tells a reply that brought no stages, which `redraw` logs as an error, from no reply yet,
    // which it passes over silently.
    data_.hasStages = true;
    reply.lefttime() > 0 ? leftTime_.start(reply.lefttime()) : leftTime_.remove();
    redraw();
  }

  void redraw() {
    if (data_.leftChallengeTimes) view().setText("mChallengeNum", *data_.leftChallengeTimes);
    // Cleared before the checks, so a set of the wrong size leaves an empty, not an outdated,
    // list.
    list_.clearAllItem();
    if (!data_.hasStages) return;
    if (data_.stage.size() != kStages) return log("get wuzhetiaozhansai error not 9");
    for (const auto& stage : data_.stage) {
      // Each match overwrites the one before, so the label ends with the fight value of the tab's
      // last stage.
      if (isOnTab(stage)) view().setText("mCombatNum", stage.fightvalue());
    }
    list_.rebuildAllItem();
    list_.setTouchEnabled(true);
  }

  bool isOnTab(const WarriorChallengeStageNpc& stage) const {
    // A difficulty outside 1 to 3 equals no tab's, so such a stage is not shown on any of them.
    return static_cast<Difficulty>(stage.difficulty()) == tab_.difficulty;
  }

  void drawRow(const Row& row, const WarriorChallengeStageNpc& stage) {
    const bool knownCamp = stage.campid() >= 1 && stage.campid() <= kCamps;
    // Camp 2 picks title 2; a camp such as 0 or 4 passes no number at all.
    row.showOneOf("mTeameTitle", kCamps, knownCamp ? std::optional(stage.campid()) : std::nullopt);
    row.setVisible("mNormal", tab_.difficulty == Difficulty::Normal);
    row.setVisible("mHead", tab_.difficulty == Difficulty::Hard);
    if (stage.itemid().empty()) log("wuzhetiaozhansai error,shouldn't be 0");
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
      // A stage may name fewer than three members. A slot without an id, or whose id matches no
      // disciple, has its frame and head hidden and is skipped.
      const int* id = elementAt(stage.itemid(), slot - 1);
      const DiscipleItem* member = id ? findDisciple(*id) : nullptr;
      const std::string frame = numbered("mFrame", slot);
      const std::string head = numbered("mHead", slot);
      row.setVisible({frame, head}, member != nullptr);
      if (!member) continue;
      row.setImage(head, member->iconPic);
      row.setColor(frame, common().getColorFromSetting(tab_.frameColor));
    }
  }

  void onExecute() override {
    const auto left = leftTime_.poll();
    // An empty result is not equal to 0, so without a running timer neither line acts. At 0 the
    // timer is removed and the label keeps its last text.
    if (left == 0) return leftTime_.remove();
    if (left) view().setText("mCD", common().activityTimeText(*left));
  }

  void onTab(const Tab& tab) {
    select(tab);
    // `tab_` already holds the new tab when `redraw` runs, which matters because `isOnTab` and
    // `drawRow` read it. The old value that `exchange` returns spares a redraw when the open tab
    // is tapped again.
    if (std::exchange(tab_, tab).difficulty != tab.difficulty) redraw();
  }

  void select(const Tab& tab) { view().selectOneOf({"mTab1", "mTab2", "mTab3"}, static_cast<int>(tab.difficulty)); }

  /// The host's prompt reads the two variables and starts the fight.
  void onChallenge(const WarriorChallengeStageNpc& stage) {
    // A count not yet known is treated as none left, so this also opens the dialog before the
    // first reply.
    if (!hasChallengesLeft()) return mainFrame().pushPage(kWarriorDialog);
    const StageData* definition = host().tables.stages.GetStageData(stage.stageid());
    if (!definition) return;
    // Both variables are set before the page is pushed, so that the prompt finds this stage and
    // not an earlier one.
    common().setBlackBoardVariable("BattleCurStageID", stage.stageid());
    common().setBlackBoardVariable("BattleTypeForFight", definition->nType);
    pages().pushPage("CareerPopupDropItemTip");
  }

  void onReplenish() {
    if (hasChallengesLeft()) return notice("@HasLeftTimes");
    // Unlike `onChallenge`, this does nothing while the count is unknown; it opens the dialog only
    // for a known count that is used up.
    if (data_.leftChallengeTimes) mainFrame().pushPage(kWarriorDialog);
  }

  /// The reply to the dialog's request.
  void onPurchased(const OPWarriorChallengeGoldRefreshRet& reply) {
    data_.keepChallenges(reply);
    mainFrame().popPage(kWarriorDialog);
    redraw();
  }

  void onExit() override {
    list_.clearAllItem();
    leftTime_.remove();
  }

  bool hasChallengesLeft() const { return data_.leftChallengeTimes.value_or(0) > 0; }

  // Must stay above `list_`, whose initialiser refers to its stages.
  WarriorChallengeData& data_ = layer().state<WarriorChallengeData>();
  Tab tab_ = kTabs.front();
  CountDown leftTime_{host(), "WarriorChallengeLeftTime"};
  List<WarriorChallengeStageNpc> list_{*this,
                                       {.scrollView = "mContent",
                                        .rowLayout = "WarriorChallengeContent.ptxi",
                                        .order = ListOrder::FirstToLast,
                                        .swallow = true},
                                       data_.stage};
};

}  // namespace

void installWarriorChallenge(FeatureLayer& layer) { layer.definePage<WarriorChallenge>("WarriorChallenge"); }

}  // namespace qel::activities
