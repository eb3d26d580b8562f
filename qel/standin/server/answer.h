// What the server does about a request.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qel::standin {

/// Values by name.
using Variables = std::map<std::string, std::string, std::less<>>;

enum class Failure { SendFailed, ConnectFailed, Timeout, PacketError };

struct Packet {
  int opcode = 0;
  std::string bytes;

  bool operator==(const Packet&) const = default;
};

/// The fight that a reply starts, and how it ends.
struct Fight {
  bool won = true;
  Variables board;          ///< What the host writes on the blackboard afterwards.
  std::string endPage;      ///< Pushed above the rebuilt pages; may be empty.
  bool enterTwice = false;  ///< The rebuilt page is loaded, entered, exited, loaded and entered before any reply.
};

/// With nothing in it, the server stays silent.
struct Answer {
  std::vector<Packet> packets;  ///< Replies and pushes, in order.
  std::optional<Failure> failure;
  std::optional<Fight> fight;  ///< Follows the packets.
  int request = 0;             ///< The opcode of the request that it answers, which its failure names.
};

}  // namespace qel::standin
