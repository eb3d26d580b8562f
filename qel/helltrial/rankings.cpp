// The two ranking popups: floors reached, today and yesterday, and guests beaten.
#include <utility>

#include "qel/framework/lists/list.h"
#include "qel/framework/player/line_up.h"
#include "qel/helltrial/pages.h"
#include "qel/helltrial/trial_state.h"

namespace qel::helltrial {
namespace {

using Players = google::protobuf::RepeatedPtrField<PlayerDisTrialInfo>;

// Ranks 1 to 3 are drawn with the medal nodes; from rank 4 on, the number is written into mRank4
// instead.
constexpr int kMedals = 3;

/// A ranking's last reply, kept between openings. Its version goes out with the next request.
template <class M>
struct Kept {
  // Starts at version 1 with no rows, so the first request of a session has a version to send
  // before any reply has come.
  M ranking = versioned<M>(1);
};

// The shared frame of both popups. A subclass says what to request, which kept rows to show and
// how to fill the labels that differ; its reply handler must call rebuildAllItem() once the kept
// rows have changed.
class RankingPopup : public Page {
 protected:
  // The list gets a lambda rather than the rows themselves, because players() is pure virtual here
  // and the subclass's members do not exist yet while this constructor runs.
  RankingPopup(const PageContext& context, std::string_view layout, std::string_view rowLayout)
      : Page(context, layout),
        list_(*this, {.scrollView = "mContent", .rowLayout = std::string(rowLayout)},
              [this]() -> const Players& { return players(); }) {
    onButton("onConfirmation", &RankingPopup::close);
    list_.onDraw(&RankingPopup::drawRow);
    list_.onButton("onTeamBtn", [this](const PlayerDisTrialInfo& ranked) { requestLineUp(*this, ranked.playerid()); });
  }

  // A place of 0 or less means that the player is not ranked: 12 shows "12", 0 shows the
  // not-in-the-list text. The best result is written in both cases.
  void drawOwnPlace(int place, int best) {
    view().setText("mRankingNum", place > 0 ? std::to_string(place) : text("@NotIntoTheList"));
    view().setText("mTestLevelNum", best);
  }

  void rebuildAllItem() { list_.rebuildAllItem(); }

 private:
  virtual void sendRequest() = 0;
  virtual const Players& players() const = 0;
  /// `disciple` is the player's face; null when it is unknown.
  virtual void drawLabels(const Row& row, const PlayerDisTrialInfo& ranked, const DiscipleItem* disciple) = 0;

  // Drops the old rows and registers for packets before asking, so that the reply finds its
  // handler. Rows are rebuilt when the reply is handled.
  void onEnter() override {
    list_.release();
    registerPacket();
    sendRequest();
  }

  void drawRow(const Row& row, const PlayerDisTrialInfo& ranked) {
    // Puts mName back to its layout state first, since drawLabels may recolour it for one player
    // and leave it alone for the next.
    row.resetToLayout({"mName"});
    row.showOneOf("mRank", kMedals, ranked.rank());
    // Rank 2 blanks this text, while rank 7 writes "7". The blank matters because the row may have
    // shown a lower place before.
    row.setText("mRank4", ranked.rank() > kMedals ? std::to_string(ranked.rank()) : "");
    const DiscipleItem* disciple = row.setPortrait("mTopFace", "mPlayerInfo", ranked.icon());
    row.setText("mName", ranked.name());
    drawLabels(row, ranked, disciple);
  }

  List<PlayerDisTrialInfo> list_;
};

// One reply carries both days, so switching tabs redraws from the kept reply without a new
// request.
class HelTrialRankPage final : public RankingPopup {
 public:
  explicit HelTrialRankPage(const PageContext& context)
      : RankingPopup(context, "InfernalTestRankingPopUp.ptxi", "InfernalTestRankingPpoUpC.ptxi") {
    onButton("onYesterdayRanking", [this] { showTab(HelTrialRankType::yesterday); });
    onButton("onNowRanking", [this] { showTab(HelTrialRankType::today); });
    onReply(OPCODE_DIS_TRIAL_RANK_S, &HelTrialRankPage::onRanking);
  }

 private:
  void sendRequest() override { send(OPCODE_DIS_TRIAL_RANK_C, versioned<DisTrialRank>(kept_.version())); }

  void onRanking(DisTrialRankRet&& reply) {
    kept_.set_version(reply.version());
    // The player's own places are replaced only when the reply has them; otherwise the kept ones
    // stay. Both row lists are taken over unconditionally, and the old rows go away with the
    // reply.
    if (reply.has_historymyrank()) *kept_.mutable_historymyrank() = reply.historymyrank();
    if (reply.has_myrank()) *kept_.mutable_myrank() = reply.myrank();
    kept_.mutable_historydistrialranks()->Swap(reply.mutable_historydistrialranks());
    kept_.mutable_distrialrankstoday()->Swap(reply.mutable_distrialrankstoday());
    showTab(currentShowType_);
  }

  void showTab(HelTrialRankType tab) {
    // Must be set before the rest of the method: showsToday() and, through players(), the rebuilt
    // list both read it. It lives in the shared trial state, so the choice outlasts the popup.
    currentShowType_ = tab;
    // The enum's numbers follow the order of the names here: yesterday is 1, today is 2.
    view().selectTab({"mYesterdayRanking", "mNowRanking"}, static_cast<int>(tab));
    if (showsToday() ? kept_.has_myrank() : kept_.has_historymyrank()) {
      const MyDisTrialRank& own = showsToday() ? kept_.myrank() : kept_.historymyrank();
      drawOwnPlace(own.myrank(), own.maxpoint());
    }
    rebuildAllItem();
  }

  bool showsToday() const { return currentShowType_ == HelTrialRankType::today; }

  const Players& players() const override {
    return showsToday() ? kept_.distrialrankstoday() : kept_.historydistrialranks();
  }

  void drawLabels(const Row& row, const PlayerDisTrialInfo& ranked, const DiscipleItem* disciple) override {
    row.setText("mFightValue", ranked.fightvalue());
    row.setText("mFightLayerNum", ranked.point());
    // Without a known disciple there is no quality to take a colour from, and the name keeps its
    // layout colour.
    if (disciple) row.container().setLabelColorByQuality("mName", disciple->quality);
  }

  // A reference into the layer's state, not a copy: what a reply writes here is still there at the
  // next opening.
  DisTrialRankRet& kept_ = layer().state<Kept<DisTrialRankRet>>().ranking;
  HelTrialRankType& currentShowType_ = layer().state<TrialState>().currentShowType;
};

class HelTrialHideRankPage final : public RankingPopup {
 public:
  explicit HelTrialHideRankPage(const PageContext& context)
      : RankingPopup(context, "InfernalTestRankingMVRPopUp.ptxi", "InfernalTestRankingMVRPopUpC.ptxi") {
    onReply(OPCODE_DIS_TRIAL_HIDE_RANK_S, &HelTrialHideRankPage::onRanking);
  }

 private:
  void sendRequest() override { send(OPCODE_DIS_TRIAL_HIDE_RANK_C, versioned<DisTrialHideRank>(kept_.version())); }

  // Replaces the kept reply as a whole, including the version that the next request sends.
  void onRanking(DisTrialHideRankRet&& reply) {
    kept_ = std::move(reply);
    drawOwnPlace(kept_.myrank(), kept_.maxpoint());
    rebuildAllItem();
  }

  const Players& players() const override { return kept_.playerdistrialinfo(); }

  // The same two fields as in the floor ranking feed other labels here. The disciple is ignored,
  // so names are not coloured by quality.
  void drawLabels(const Row& row, const PlayerDisTrialInfo& ranked, const DiscipleItem*) override {
    row.setText("mGrade", ranked.fightvalue());
    row.setText("mBeatNum", ranked.point());
  }

  DisTrialHideRankRet& kept_ = layer().state<Kept<DisTrialHideRankRet>>().ranking;
};

}  // namespace

void installRankings(FeatureLayer& layer) {
  layer.definePage<HelTrialRankPage>("HelTrialRankPage");
  layer.definePage<HelTrialHideRankPage>("HelTrialHideRankPage");
  layer.host().mainFrame.registerScriptPage("HelTrialHideRankPage");
}

}  // namespace qel::helltrial
