// The single recharge activity: tiers for single top-ups, each of whose state the server gives.
#include "qel/activities/recharge/install.h"
#include "qel/activities/recharge/recharge_tiers_page.h"
#include "qel/protocol/SingleRecharge_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPSingleRechargeInfo> OPCODE_SINGLE_RECHARGE_INFO_C{30501};
constexpr Reply<OPSingleRechargeInfoRet> OPCODE_SINGLE_RECHARGE_INFO_RET_S{30502};
constexpr Request<OPSingleRechargeGetReward> OPCODE_SINGLE_RECHARGE_REWARD_C{30503};
constexpr Reply<OPSingleRechargeGetRewardRet> OPCODE_SINGLE_RECHARGE_REWARD_RET_S{30504};

enum class CanBuy { NotClaimable = 0, Claimable = 1, Claimed = 2 };

// The two flags leave out NotClaimable: canbuy 0 gives neither, 1 gives reached alone, and 2 gives
// claimed alone. A claimed tier is therefore not marked as reached, and a number outside the enum
// leaves both flags false.
RechargeTier toTier(const OPSingleRechargeInfoRet::InfoItem& item) {
  const CanBuy state{item.canbuy()};
  return {.rewardId = item.rewardid(),
          .rewardText = item.rewardtext(),
          .rewards = toRewardRecords(item.rewardinfos().reward()),
          .reached = state == CanBuy::Claimable,
          .claimed = state == CanBuy::Claimed};
}

class SingleRechargePage final : public RechargeTiersPage {
 public:
  // Both handlers are bound here, before a request can go out. Either reply carries a complete set
  // of tiers, so the page keeps no state of its own and reads what it shows from the last reply.
  explicit SingleRechargePage(const PageContext& context)
      : RechargeTiersPage(context, "SingleRechargePage.ptxi", RowStyle::Marked) {
    onReply(OPCODE_SINGLE_RECHARGE_INFO_RET_S, &SingleRechargePage::onInfo);
    onReply(OPCODE_SINGLE_RECHARGE_REWARD_RET_S, &SingleRechargePage::onClaimed);
  }

 private:
  void getAdventureInfo() override { send(OPCODE_SINGLE_RECHARGE_INFO_C, versioned<OPSingleRechargeInfo>(1)); }

  void onInfo(const OPSingleRechargeInfoRet& reply) {
    takeInfo(reply, toTier);
    rebuildAllItem();
  }

  void sendPacketForReward(int rewardId) override {
    auto request = versioned<OPSingleRechargeGetReward>(1);
    request.set_rewardid(rewardId);
    send(OPCODE_SINGLE_RECHARGE_REWARD_C, request);
  }

  // The reward is shown from userreward, while the tiers come from the activityinfo inside the
  // same reply. The claimed tier thus changes state without a second info request. The tiers must
  // be taken before the rebuild, which draws from them.
  void onClaimed(const OPSingleRechargeGetRewardRet& reply) {
    rewards().setRewardLogic(reply.userreward(), {.title = "@ReapRewards", .content = "@LevelUpRewardRewardContent"});
    takeInfo(reply.activityinfo(), toTier);
    rebuildAfterClaim();
  }
};

}  // namespace

void installSingleRecharge(FeatureLayer& layer) { layer.definePage<SingleRechargePage>("SingleRechargePage"); }

}  // namespace qel::activities
