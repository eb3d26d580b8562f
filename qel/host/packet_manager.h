// The connection to the game server.
#pragma once

#include <functional>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

using PacketScriptHandler = std::function<void(std::string_view bytes)>;

class PacketManager : public Interface {
 public:
  /// One request leaves per call. With `expectReply`, its answer or else one failure event comes on a later frame;
  /// but 3011, whose answer nothing awaits, never times out: every entered page would take that failure as its own.
  virtual void sendPakcet(int opcode, std::string_view bytes, bool expectReply) = 0;
  /// Hears every arrival of the opcode before any page does, whatever page is open, for good.
  virtual void registerPacketHandler(int opcode, PacketScriptHandler handler) = 0;
};

}  // namespace qel
