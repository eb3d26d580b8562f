// The top ten of an activity's ranking, with a look at each player's line-up.
#include "qel/activities/ranks/install.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/page/common_page.h"
#include "qel/framework/player/line_up.h"
#include "qel/protocol/AdventureRanks_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPGetRank10> OPCODE_GET_RANK10_C{361};
constexpr Reply<OPGetRank10Ret> OPCODE_GET_RANK10RET_S{362};

/// Asked for when no page has named an activity.
constexpr int kDefaultAdventureId = 32;

/// The last reply, kept until the next one. Only a reply builds the list.
struct AdventureRankState {
  // The list is built over this field, so a reply has to replace its contents before the rows are
  // rebuilt.
  google::protobuf::RepeatedPtrField<RankItem> RankItems;
  int SelfRank = 0;
};

class AdventureRank final : public CommonPage {
 public:
  explicit AdventureRank(const PageContext& context) : CommonPage(context, {.ptxiFile = "AdventureRankPopUp.ptxi"}) {
    onButton("onClose", &AdventureRank::close);
    onReply(OPCODE_GET_RANK10RET_S, &AdventureRank::onReceiveRankList);
    list_.onDraw(&AdventureRank::refreshItemView);
    list_.onButton("onRankView", &AdventureRank::showTeam);
    list_.onButton("onFace", &AdventureRank::showTeam);
  }

 private:
  // Old rows go first, and the reply is subscribed to before the request is sent, so the answer
  // finds its handler.
  void onEnter() override {
    list_.release();
    registerPacket();
    getRankList();
    const auto title = text("@LevelRank");
    common().setStringForLabel(view(), {{"mTitle", title}, {"mRankNote", title}});
  }

  void getRankList() {
    OPGetRank10 request;
    // The level rank page writes this blackboard value just before it pushes this page.
    request.set_adventureid(common().getBlackBoardInt("AdventureRank_ID").value_or(kDefaultAdventureId));
    send(OPCODE_GET_RANK10_C, request);
  }

  // The state is filled before the rebuild because refreshItemView draws from it.
  void onReceiveRankList(const OPGetRank10Ret& reply) {
    state_.RankItems = reply.item();
    state_.SelfRank = reply.selfrank();
    common().setStringForLabel(view(), {{"mYourRank", state_.SelfRank}});
    list_.rebuildAllItem();
  }

  void refreshItemView(const Row& row, const RankItem& item) {
    row.setPortrait("mFace", "mHeadPic", item.maindiscipleid());
    // The place shown is the row's own number, not a field of the item, so the order of the reply
    // is the ranking.
    common().setStringForLabel(row, {{"mRankTex", row.record().mID}, {"mExp", item.exp()}, {"mLV", item.desc()}});
    row.setText("mPlayerName", item.nick());
  }

  // Reached from both the view button and the face, and opens the line-up of the player whose id
  // the item carries.
  void showTeam(const RankItem& item) { showTeamBattleView(host(), item.id(), BattleType::BATTLE_PVP); }

  void onExit() override { list_.release(); }

  // Must stay declared above list_: members are initialised in declaration order, and list_ takes
  // state_.RankItems in its initialiser.
  AdventureRankState& state_ = layer().state<AdventureRankState>();
  List<RankItem> list_{
      *this,
      {.scrollView = "mRankContent", .rowLayout = "AdventureRankPopUpC.ptxi", .recalculate = Recalculate::After},
      state_.RankItems};
};

}  // namespace

void installAdventureRank(FeatureLayer& layer) { layer.definePage<AdventureRank>("AdventureRank"); }

}  // namespace qel::activities
