// The game-message bus.
#pragma once

#include <functional>

#include "qel/host/game_message.h"
#include "qel/host/interface.h"

namespace qel {

using MessageScriptHandler = std::function<void(const GameMessage&)>;

class MessageManager : public Interface {
 public:
  /// Messages are carried out in order, after the calling handler has returned.
  virtual void sendMessageForScript(GameMessage message) = 0;
  /// Hears every message of the id, whatever page is open, for good.
  virtual void regisiterMessageHandler(GMsg id, MessageScriptHandler handler) = 0;
};

}  // namespace qel
