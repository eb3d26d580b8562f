// One score box: what it holds, and its claim.
#include <array>

#include "qel/framework/lists/list.h"
#include "qel/planets/hunt/hunt.h"
#include "qel/planets/hunt/install.h"

namespace qel::planets {
namespace {

// Asks for the content of the box pressed last, shows it as a single row and sends the claim. The
// page beneath stores the box's number in TreasureHunt before it opens the popup, and both
// requests take it from there. The claim's answer is not heard here: the page receives it, closes
// this popup and marks the box as claimed.
constexpr Request<OPGetBoxInfo> OPCODE_GET_BOX_INFO_C{30707};
constexpr Reply<OPGetBoxInfoRet> OPCODE_GET_BOX_INFO_RET_S{30708};
constexpr Request<OPGetBoxAward> OPCODE_GET_BOX_AWARD_C{30709};

constexpr int kSlots = 4;
constexpr std::array<std::string_view, kScoreBoxes> kTitles{"@CopperBoxAward", "@SilverBoxAward", "@GoldBoxAward",
                                                            "@DiamondBoxAward"};

struct OPGetBoxInfoData {
  RewardRecords rewardInfos;  ///< As many as there are slots.
  BoxStatus state = BoxStatus::Locked;
};

class PlanetTreasureShowRewardPopup final : public HuntPopup {
 public:
  explicit PlanetTreasureShowRewardPopup(const PageContext& context)
      : HuntPopup(context, "PlanetSeekTreasurePopup.ptxi", "onReceive") {
    onReply(OPCODE_GET_BOX_INFO_RET_S, &PlanetTreasureShowRewardPopup::onBox);
    list_.onDraw(&PlanetTreasureShowRewardPopup::drawRow);
    list_.onButton("onGetRewardBtn", [this](const OPGetBoxInfoData&) { ask(OPCODE_GET_BOX_AWARD_C); });
    list_.onButtons("onRewardQuality",
                    [this](const OPGetBoxInfoData& box, int slot) { rewards().showSlot(box.rewardInfos, slot); });
  }

 private:
  void onEnter() override {
    registerPacket();
    list_.setTouchEnabled(true);
    ask(OPCODE_GET_BOX_INFO_C);
  }

  // Serves both the question and the claim, as each message has a boxid to set.
  template <class M>
  void ask(Request<M> opcode) {
    M request;
    request.set_boxid(hunt_.requestBoxId);
    send(opcode, request);
  }

  void onBox(const OPGetBoxInfoRet& reply) {
    // Cleared even when the reply holds no rewards; the list is then rebuilt empty rather than
    // with the row of an earlier box.
    rows_.clear();
    if (reply.has_rewardinfos()) {
      RewardRecords records = toRewardRecords(reply.rewardinfos().reward());
      // Brings the records to exactly four: two rewards gain two default records, and of six the
      // last two are cut.
      records.resize(kSlots);
      rows_.push_back({std::move(records), BoxStatus{reply.state()}});
    }
    list_.rebuildAllItem();
  }

  void drawRow(const Row& row, const OPGetBoxInfoData& box) {
    using enum BoxStatus;
    // Boxes count from 1: box 3 takes index 2, "@GoldBoxAward". A number without a title leaves
    // the text alone.
    if (const auto* title = elementAt(kTitles, hunt_.requestBoxId - 1)) row.setText("mContinueLogin", text(*title));
    row.setVisible({"mDays", "mNumberDays"}, false);
    // A state of no known meaning shows the button as laid out, but never enabled, whatever the view showed before.
    row.setEnabled("mGetReward", box.state == Claimable);
    if (box.state == Locked || box.state == Claimed || box.state == Claimable) {
      row.setText("mGetRewardLable", text(box.state == Claimed ? "@AlreadyGetReward" : "@LvUpReceive"));
    } else {
      row.resetToLayout({"mGetRewardLable"});
    }
    rewards().setRewardContainerRender(box.rewardInfos, row, kSlots);
  }

  void onExit() override { list_.clearAllItem(); }

  std::vector<OPGetBoxInfoData> rows_;  ///< One, once the box's content has come.
  // Must stay declared after rows_, which its initialiser uses.
  List<OPGetBoxInfoData> list_{
      *this, {.scrollView = "mPlanetContent", .rowLayout = "ContinueLoginRewardContent.ptxi", .swallow = true}, rows_};
};

}  // namespace

void installScoreBoxPopup(FeatureLayer& layer) { layer.definePage<PlanetTreasureShowRewardPopup>(kScoreBoxPopup); }

}  // namespace qel::planets
