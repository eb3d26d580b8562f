// The treasure hunt: the seeks left, the score that they earn, and the four boxes that the score opens.
#include "qel/framework/common/numbers.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/planets/common/time_left.h"
#include "qel/planets/hunt/hunt.h"
#include "qel/planets/hunt/install.h"

namespace qel::planets {
namespace {

constexpr Request<OPGetExploreTreasureInfo> OPCODE_GET_EXPLORE_TREASURE_INFO_C{30701};
constexpr Reply<OPGetExploreTreasureInfoRet> OPCODE_GET_EXPLORE_TREASURE_INFO_RET_S{30702};
constexpr Reply<OPExploreTreasureRet> OPCODE_EXPLORE_TREASURE_RET_S{30706};
constexpr Reply<OPGetBoxAwardRet> OPCODE_GET_BOX_AWARD_RET_S{30710};

constexpr int kFullScore = 1000;

/// What a seek's answer changes, heard by the page or not.
void takeSeek(FeatureLayer& layer, const OPExploreTreasureRet& reply) {
  TreasureHunt& hunt = layer.state<TreasureHunt>();
  // Without the hunt's state the one held stays; an empty one would clear the score and the boxes.
  if (reply.has_exploretreasureinfo()) hunt.SeekingTreasureInfo = reply.exploretreasureinfo();
  hunt.userReward.assign(reply.userreward().begin(), reply.userreward().end());
  for (const OPUserRewardRet& reward : reply.userreward()) RewardManagerLogic(layer).setRewardLogic(reward);
}

/// A seek answered while no visit of the page was there to hear it.
using UnheardSeek = UnheardAnswer<OPExploreTreasureRet>;

class SeekingTreasurePage final : public Page {
 public:
  explicit SeekingTreasurePage(const PageContext& context) : Page(context, "AdvPlanetTreasurePage") {
    logCreation();
    onButton("onCommonTreasure", [this] { openSeek(SeekKind::Common); });
    onButton("onAdvancedTreasure", [this] { openSeek(SeekKind::Advanced); });
    onButton("onViewReward", [this] { mainFrame().pushPage(kAwardPoolPopup); });
    for (int box = 1; box <= kScoreBoxes; ++box) onButton(numbered("onBox", box), [this, box] { openBox(box); });
    onReply(OPCODE_GET_EXPLORE_TREASURE_INFO_RET_S, &SeekingTreasurePage::onInfo);
    onReply(OPCODE_EXPLORE_TREASURE_RET_S, &SeekingTreasurePage::onSought);
    onReply(OPCODE_GET_BOX_AWARD_RET_S, &SeekingTreasurePage::onBoxClaimed);
    onMessage<MsgMainFrameRefreshPage>(&SeekingTreasurePage::redraw);
  }

 private:
  /// The bar is measured here, as a second entry would find it already cut short.
  void onLoad() override {
    Page::onLoad();
    if (const Sprite* bar = view().sprite("mProgress")) fullBar_ = bar->getTextureRect();
  }

  void onEnter() override {
    layer().state<UnheardSeek>().applyUnheard();
    registerPacket();
    registerMessages();
    OPGetExploreTreasureInfo request;
    request.set_termid(kTermId);
    send(OPCODE_GET_EXPLORE_TREASURE_INFO_C, request);
  }

  void onInfo(const OPGetExploreTreasureInfoRet& reply) {
    info_ = reply;
    reply.stoptime() > 0 ? timeLeft_.start(reply.stoptime()) : timeLeft_.remove();
    redraw();
  }

  void openSeek(SeekKind kind) {
    hunt_.seekTreasureFlag = kind;
    mainFrame().pushPage(kSeekPopup);
  }

  void onSought(const OPExploreTreasureRet& reply) {
    layer().state<UnheardSeek>().heard();
    mainFrame().popPage(kSeekPopup);
    takeSeek(layer(), reply);
    if (hunt_.seekTreasureTimes == kOneSeek) mainFrame().pushPage(kOneResultPopup);
    if (hunt_.seekTreasureTimes == kTenSeeks) mainFrame().pushPage(kTenResultsPopup);
    redraw();
  }

  void openBox(int box) {
    hunt_.requestBoxId = box;
    mainFrame().pushPage(kScoreBoxPopup);
  }

  void onBoxClaimed(const OPGetBoxAwardRet& reply) {
    mainFrame().popPage(kScoreBoxPopup);
    if (info_) {
      for (auto& box : *info_->mutable_box()) {
        if (box.boxid() == hunt_.requestBoxId) box.set_boxstatus(static_cast<int>(BoxStatus::Claimed));
      }
    }
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@PlanetTerasureAwardTitle", .content = "@AccumulationLoginRewardContent"});
    redraw();
  }

  void redraw() {
    if (!info_) return;
    view().setText("mCommonRemainNum", info_->commonsurplustimes());
    view().setText("mAdvancedRemainNum", info_->advancedsurplustimes());
    view().setText("mIntegralNum", info_->curactivityscore());
    if (Sprite* bar = view().sprite("mProgress")) {
      const float width = fullBar_.size.width * fractionOf(info_->curactivityscore(), kFullScore);
      bar->setTextureRect({fullBar_.origin, {width, fullBar_.size.height}});
    }
    for (const auto& box : info_->box()) drawBox(box.boxid(), BoxStatus{box.boxstatus()});
  }

  void drawBox(int box, BoxStatus status) {
    using enum BoxStatus;
    if (box < 1 || box > kScoreBoxes || status < Locked || status > Claimable) return;
    const std::string looks = numbered("mBox", box);
    view().setVisible(looks + "1", status == Locked);
    view().setVisible(looks + "2", status == Claimable);
    view().setVisible(looks + "3", status == Claimed);
  }

  void onExecute() override { drawTimeLeft(*this, timeLeft_); }
  void onExit() override { timeLeft_.remove(); }

  TreasureHunt& hunt_ = layer().state<TreasureHunt>();
  std::optional<OPGetExploreTreasureInfoRet>& info_ = hunt_.SeekingTreasureInfo;
  CountDown timeLeft_{host(), "SeekingTreasurePageTime"};
  Rect fullBar_;
};

}  // namespace

void installSeekingTreasurePage(FeatureLayer& layer) {
  layer.definePage<SeekingTreasurePage>("SeekingTreasurePage");
  // What the seeks found is the player's whatever page is open, and the hunt's state follows the answer; no result
  // popup opens for it, as the page that would has gone.
  UnheardSeek::wire(
      layer, OPCODE_EXPLORE_TREASURE_RET_S, "SeekingTreasurePage.unheardSeek",
      [](FeatureLayer& of) -> auto& { return of.state<UnheardSeek>(); }, takeSeek);
}

}  // namespace qel::planets
