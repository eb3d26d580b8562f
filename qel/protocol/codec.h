// The one way from a message to bytes and back, and the opcodes that know their message.
#pragma once

#include <string>
#include <string_view>

#include <google/protobuf/message.h>

#include "qel/protocol/export.h"

namespace qel::protocol {

/// The opcode of a request whose body is an `M`.
template <class M>
struct Request {
  int opcode;
};

/// The opcode of a reply or push whose body is an `M`.
template <class M>
struct Reply {
  int opcode;
};

/// The body of a reply that nobody reads.
struct Unread {};

/// The message's bytes. A required field left unset goes out with its declared default.
QEL_PROTOCOL_EXPORT std::string serialize(const google::protobuf::Message& message);

/// False when the bytes do not decode. Absent fields are accepted, required ones too.
[[nodiscard]] QEL_PROTOCOL_EXPORT bool parse(std::string_view bytes, google::protobuf::Message& message);

/// Why bytes that `parse` refuses do not decode as the message's type, for a log line: the type's full name, then
/// the first fault that protobuf's reading meets and the byte where it lies, counted from 0, as in
/// "OPGetRewardRet: reward.count is cut short, at byte 7 of 9". Protobuf's parser tells only that they fail.
QEL_PROTOCOL_EXPORT std::string whyUndecodable(std::string_view bytes, const google::protobuf::Message& message);

/// A request with only its `version` set.
template <class M>
M versioned(int version) {
  M message;
  message.set_version(version);
  return message;
}

}  // namespace qel::protocol
