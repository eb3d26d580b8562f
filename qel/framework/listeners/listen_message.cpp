/*
 * Installs two listeners: one opens an adventure type when a page change names a page in a small
 * table, the other hands contribution figures to a hook.
 */
#include "qel/framework/listeners/listen_message.h"

#include "qel/framework/page/services.h"

namespace qel {
namespace {

struct Redirect {
  std::string_view pageName;
  int adventureType;
};

constexpr Redirect kRedirects[] = {{"WishingTree", 106}, {"TurnTable", 117}};

}  // namespace

void installListenMessage(FeatureLayer& layer) {
  const Services services(layer);
  services.listen<MsgMainFrameChangePage>([services](const MsgMainFrameChangePage& change) {
    for (const Redirect& redirect : kRedirects) {
      if (change.pageName == redirect.pageName) services.pages().showAdventure(redirect.adventureType);
    }
  });
  services.listen<MsgUpdateLeaguaContribution>([services](const MsgUpdateLeaguaContribution& update) {
    // Looked up at each message, so a hook set after installation is still called; while it is
    // empty, the message is dropped.
    const auto& hook = services.layer().hooks().UpdateLeaguaContribution;
    if (hook) hook(update.leftContribution, update.totalContribution);
  });
}

}  // namespace qel
