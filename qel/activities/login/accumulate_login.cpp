// The login rewards whose rows the server lists.
#include "qel/activities/common/listed_rewards_page.h"
#include "qel/activities/login/install.h"
#include "qel/protocol/NewAccLogin_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPNewAccLoginInfo> OPCODE_NEW_ACC_LOGIN_INFO_C{30601};
constexpr Reply<OPNewAccLoginInfoRet> OPCODE_NEW_ACC_LOGIN_INFO_RET_S{30602};
constexpr Request<OPNewAccLoginGetReward> OPCODE_NEW_ACC_LOGIN_GET_REWARD_C{30603};
constexpr Reply<OPNewAccLoginGetRewardRet> OPCODE_NEW_ACC_LOGIN_GET_REWARD_RET_S{30604};

using InfoItem = OPNewAccLoginInfoRet::InfoItem;

// The numbers are those the server sends, and drawItem tests for unknown states by range, so
// NotYet has to stay the lowest and Claimable the highest, with no gaps between.
enum class CanGet { NotYet = 0, Claimed = 1, Claimable = 2 };

class AccumulateLogin final : public ListedRewardsPage<InfoItem> {
 public:
  explicit AccumulateLogin(const PageContext& context)
      : ListedRewardsPage(context, "CumulativeLoginPage.ptxi",
                          {.scrollView = "mContentView", .rowLayout = "ContinueLoginRewardContent.ptxi"},
                          "AccumulateLoginTime") {
    onReply(OPCODE_NEW_ACC_LOGIN_INFO_RET_S, &AccumulateLogin::onInfo);
    onReply(OPCODE_NEW_ACC_LOGIN_GET_REWARD_RET_S, &AccumulateLogin::onClaimed);
    list().onButton("onGetRewardBtn", &AccumulateLogin::claim);
  }

 private:
  void requestInfo() override { send(OPCODE_NEW_ACC_LOGIN_INFO_C, versioned<OPNewAccLoginInfo>(1)); }

  // The reply is taken as an rvalue because mutable_items needs one that may be changed.
  void onInfo(OPNewAccLoginInfoRet&& reply) { showItems(*reply.mutable_items(), reply.stoptime()); }

  void drawItem(const Row& row, const InfoItem& item) override {
    row.setText("mDays", item.rewardtext());
    // The enum's underlying type is int, so a number outside the three, such as 3 or -1, is kept
    // as it came and reaches the range test below.
    const CanGet state{item.canget()};
    // The button is enabled at "claimable" only; a state of no known meaning shows the caption as laid out, whatever
    // the row's view showed before.
    row.setEnabled("mGetReward", state == CanGet::Claimable);
    if (state < CanGet::NotYet || state > CanGet::Claimable) return row.resetToLayout({"mGetRewardLable"});
    // NotYet and Claimable share a caption; only the enabled button tells them apart.
    row.setText("mGetRewardLable", text(state == CanGet::Claimed ? "@AlreadyGetReward" : "@LvUpReceive"));
  }

  // Sends the row's id and leaves the row as drawn; it changes once onClaimed gets the item back.
  void claim(const InfoItem& item) {
    auto request = versioned<OPNewAccLoginGetReward>(1);
    request.set_rewardid(item.rewardid());
    send(OPCODE_NEW_ACC_LOGIN_GET_REWARD_C, request);
  }

  void onClaimed(const OPNewAccLoginGetRewardRet& reply) {
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@AccumulateLoginRewardTitle", .content = "@AccumulationLoginRewardContent"});
    // An absent item reads in protobuf as a default one, with a default id, so a null pointer is
    // passed to tell that the reply brought none. Otherwise rewardid finds the row to replace.
    replaceItem(reply.has_item() ? &reply.item() : nullptr, &InfoItem::rewardid);
  }
};

}  // namespace

void installAccumulateLogin(FeatureLayer& layer) { layer.definePage<AccumulateLogin>("AccumulateLogin"); }

}  // namespace qel::activities
