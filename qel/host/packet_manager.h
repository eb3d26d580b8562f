// The connection to the game server.
#pragma once

#include <functional>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

using PacketScriptHandler = std::function<void(std::string_view bytes)>;
using FailureScriptHandler = std::function<void(int opcode)>;

class PacketManager : public Interface {
 public:
  /// One request leaves per call. With `expectReply`, its answer or else one failure event comes on a later frame;
  /// but 3011, whose answer nothing awaits, never times out: every entered page would take that failure as its own.
  virtual void sendPakcet(int opcode, std::string_view bytes, bool expectReply) = 0;
  /// Hears every arrival of the opcode before any page does, whatever page is open, for good.
  virtual void registerPacketHandler(int opcode, PacketScriptHandler handler) = 0;
  /// Hears, for good and whatever page is open, each request that has failed (it could not be sent, or its answer is
  /// due and has not come), by that request's opcode, once, before any container gets its failure event.
  virtual void registerFailureHandler(FailureScriptHandler handler) = 0;
};

}  // namespace qel
