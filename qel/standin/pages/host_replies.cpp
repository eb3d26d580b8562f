// The replies that the host itself takes.
#include "qel/standin/pages/host_replies.h"

#include <fmt/core.h>

#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/protocol/DisposeSysMsgInfo_pb.pb.h"
#include "qel/protocol/ShowUserBattle_pb.pb.h"
#include "qel/protocol/UserFragmentInfo_pb.pb.h"
#include "qel/protocol/codec.h"
#include "qel/standin/pages/stage.h"

namespace qel::standin {
namespace {

// Sorts replies by opcode and applies each to the host's own state. Those with a handler here are
// decoded into the message type that the handler names, and then grant rewards, open a page, start
// a playback or store a count. The dragon soul replies go undecoded to their service, and the
// remaining opcodes to the server data.
void grantMail(Stage& stage, const OPDisposeSysMsgRet& reply) {
  if (reply.has_rewardinfo()) RewardManagerLogic(*stage.layer).setRewardLogic(reply.rewardinfo());
}

void showLineUp(Stage& stage, const OPShowUserBattleArrayRet& reply) {
  stage.hostPages.open("TeamBattleView", fmt::format("{} Lv{}", reply.playername(), reply.playerlevel()));
}

void replayFight(Stage& stage, const OPShowBattleRecordRet&) { stage.fights.replay(); }

void storeFragments(Stage& stage, const OPGetUserFragmentInfoRet& reply) {
  stage.services.serverData.fragmentBooks = reply.fragmentitem_size();
}

// The page is refreshed only when the service reports that it applied the bytes.
void changeSouls(Stage& stage, int opcode, std::string_view bytes, const char* pageToRefresh) {
  if (stage.services.dragonSouls.apply(opcode, bytes)) stage.bus.post(MsgMainFrameRefreshPage{pageToRefresh});
}

// M is deduced from the handler's signature, so a case above need name only the function; the
// handler does not run unless parsing succeeds.
template <class M>
void take(Stage& stage, std::string_view bytes, void (*apply)(Stage&, const M&)) {
  if (M reply; protocol::parse(bytes, reply)) apply(stage, reply);
}

}  // namespace

void applyHostReply(Stage& stage, int opcode, std::string_view bytes) {
  switch (opcode) {
    case 92:
      return take(stage, bytes, grantMail);
    case 218:
      return take(stage, bytes, showLineUp);
    case 10024:
      return take(stage, bytes, replayFight);
    case 30102:
      return take(stage, bytes, storeFragments);
    case 50106:
      return changeSouls(stage, opcode, bytes, "DragonSoulUpgrade");
    case 50110:
      return changeSouls(stage, opcode, bytes, "DragonSoulEquip");
    default:
      stage.services.serverData.apply(opcode, bytes);
  }
}

}  // namespace qel::standin
