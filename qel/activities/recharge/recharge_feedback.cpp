// The two recharge feedback activities: tiers for the amount topped up, which the client holds against a status text.
#include <set>

#include "qel/activities/recharge/install.h"
#include "qel/activities/recharge/recharge_tiers_page.h"
#include "qel/framework/common/activity_text_cache.h"
#include "qel/framework/common/json.h"
#include "qel/protocol/AccumulationConsume_pb.pb.h"
#include "qel/protocol/AdventureCharge_pb.pb.h"

namespace qel::activities {
namespace {

/// The server serves the same messages on two blocks of opcodes.
struct Opcodes {
  Request<OPAdventureChargeInfo> OPCODE_ACCUMULATION_CONSUME_INFO_C;
  Reply<OPAccumulationConsumeInfoRet> OPCODE_ACCUMULATION_CONSUME_INFO_S;
  Request<OPAccumulationConsumeGetReward> OPCODE_ACCUMULATION_CONSUME_GET_REWARD_C;
  Reply<OPAccumulationConsumeGetRewardRet> OPCODE_ACCUMULATION_CONSUME_GET_REWARD_S;
};

// The braces fill the fields by position: 251 asks for the info, 252 answers, 253 claims and 254
// answers the claim. Reordering the fields of Opcodes would silently swap messages of the same
// kind.
constexpr Opcodes kCumulativeOpcodes{{251}, {252}, {253}, {254}};
constexpr Opcodes kSingleOpcodes{{233}, {234}, {235}, {236}};

enum class Feedback { Cumulative, Single };

// Leaves reached and claimed false; applyStatus sets them from the status text. A condition that
// is not a number stays empty, and such a tier is never reached.
RechargeTier toTier(const OPAccumulationConsumeInfoRet::InfoItem& item) {
  return {.rewardId = item.rewardid(),
          .rewardText = item.rewardtext(),
          .rewards = toRewardRecords(item.rewardinfos().reward()),
          .conditionValue = toReal(item.conditionvalue())};
}

/// {"s":300,"2":1} is an amount of 300 with tier 2 claimed. What cannot be read is neither reached nor claimed.
void applyStatus(std::vector<RechargeTier>& tiers, std::string_view consumeStatus) {
  const auto status = json::decode(consumeStatus).value_or(json::Object{});
  std::set<double> claimed;
  for (const auto& [name, value] : status.numbers) {
    // Only numeric names with the value 1 count as claims. The amount under "s" is skipped because
    // its name is not a number, so {"s":1} claims nothing.
    if (const auto id = toReal(name); id && value == 1) claimed.insert(*id);
  }
  const auto amount = status.number("s");
  // Both flags are overwritten for every tier, so the function can be run again with each new
  // status. An amount of 300 reaches a condition of 300 but not one of 500.
  for (RechargeTier& tier : tiers) {
    tier.reached = amount && tier.conditionValue && *amount >= *tier.conditionValue;
    tier.claimed = claimed.contains(tier.rewardId);
  }
}

/// The cached texts are never shown here; the request only tells which version of them the device has.
struct FeedbackState {
  ActivityTexts cached;
};

class RechargeFeedback final : public RechargeTiersPage {
 public:
  RechargeFeedback(const PageContext& context, Feedback kind)
      : RechargeTiersPage(context, "CumluativeRechargePage.ptxi",
                          kind == Feedback::Cumulative ? RowStyle::Marked : RowStyle::Plain),
        opcodes_(kind == Feedback::Cumulative ? kCumulativeOpcodes : kSingleOpcodes) {
    onReply(opcodes_.OPCODE_ACCUMULATION_CONSUME_INFO_S, &RechargeFeedback::onReceiveChargeInfo);
    onReply(opcodes_.OPCODE_ACCUMULATION_CONSUME_GET_REWARD_S, &RechargeFeedback::onClaimed);
    // Redraws from the tiers already held and sends no request.
    if (kind == Feedback::Cumulative) onMessage<MsgRechargeSuccess>([this] { rebuildAllItem(); });
  }

 private:
  void getAdventureInfo() override {
    const int adventureId = common().getAdventureIdByTag(tag());
    OPAdventureChargeInfo request;
    request.set_adventureid(adventureId);
    // Comes before the version is set, since that is read from the same cached texts.
    request.set_bneedupdate(ActivityTextCache(host()).loadTexts(ActivityTextCache::makeKeys(adventureId), cached_));
    request.set_version(cached_.version);
    send(opcodes_.OPCODE_ACCUMULATION_CONSUME_INFO_C, request);
  }

  // The order matters: takeInfo replaces the tiers with fresh ones, whose flags are false until
  // applyStatus has judged them, and only then can the rows be drawn.
  void onReceiveChargeInfo(const OPAccumulationConsumeInfoRet& reply) {
    takeInfo(reply, toTier);
    applyStatus(items(), reply.consumestatus());
    rebuildAllItem();
  }

  void sendPacketForReward(int rewardId) override {
    auto request = versioned<OPAccumulationConsumeGetReward>(1);
    request.set_rewardid(rewardId);
    send(opcodes_.OPCODE_ACCUMULATION_CONSUME_GET_REWARD_C, request);
  }

  // This reply brings a new status but no tiers, so the status is applied to those in hand. The
  // rebuild then returns to where the list stood when the claim was sent.
  void onClaimed(const OPAccumulationConsumeGetRewardRet& reply) {
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@LevelUpRewardRewardTitle", .content = "@LevelUpRewardRewardContent"});
    applyStatus(items(), reply.consumestatus());
    rebuildAfterClaim();
  }

  const Opcodes opcodes_;
  // Kept under the page name, so the two activities do not mix up their text versions.
  ActivityTexts& cached_ = layer().state<FeedbackState>(name()).cached;
};

}  // namespace

void installRechargeFeedback(FeatureLayer& layer) {
  layer.definePage<RechargeFeedback>("RechargeFeedback", Feedback::Cumulative);
  layer.definePage<RechargeFeedback>("RechargeFeedbackSingle", Feedback::Single);
}

}  // namespace qel::activities
