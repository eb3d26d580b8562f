/*
 * Shows what follows a purchase that the gold does not cover, and registers packet handlers that
 * run only while the layer lives and inside its contain call.
 */
#include "qel/framework/page/services.h"

namespace qel {

void Services::promptNotEnoughGold(GoldPrompt form) const {
  using enum GoldPrompt;
  if (form == Popup) host().popups.Pop_Box(PopupKind::NotEnoughGold);
  if (form == NoticeAndRecharge) noticeText("@BUYNotEnoughRMB");
  if (form == Recharge || form == NoticeAndRecharge) mainFrame().pushPage("RechargePage");
}

void Services::listenToBytes(int opcode, BytesHandler handler) const {
  host().packets.registerPacketHandler(
      opcode, [alive = layer().lifetime(), self = *this, opcode, run = std::move(handler)](auto bytes) {
        // The callback holds its own copy of this object, which is only a pointer to the layer, so
        // this check must come before self is used.
        if (alive.expired()) return;
        self.layer().contain("a reply listener", [&] {
          if (const std::string why = run(bytes); !why.empty()) self.logUndecodable(opcode, why);
        });
      });
}

void Services::listenToFailures(std::function<void(int opcode)> handler) const {
  host().packets.registerFailureHandler(
      [alive = layer().lifetime(), self = *this, run = std::move(handler)](int opcode) {
        if (alive.expired()) return;
        self.layer().contain("a failure listener", [&] { run(opcode); });
      });
}

}  // namespace qel
