// The server's rule files, read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qel/standin/server/answer.h"
#include "qel/standin/server/fields.h"

namespace google::protobuf {
class Message;
}

namespace qel::standin {

struct Declaration {
  std::string name;
  const google::protobuf::Message* prototype = nullptr;  ///< Null for an opcode without a body.
  Variables when;
};

struct Rule {
  struct Send {
    int opcode = 0;
    Field body;
  };

  Field source;  ///< Only its place, for errors.
  std::optional<Field> match;
  Variables when;
  std::size_t conditions = 0;  ///< The fields of `match` and `when`.
  std::vector<Field> set;
  std::vector<Send> sends;
  std::optional<Failure> failure;
  std::optional<Fight> fight;
};

/// By opcode; those with more conditions come first.
struct Script {
  std::map<int, std::vector<Declaration>> opcodes;
  std::map<int, std::vector<Rule>> rules;
  Variables state;
};

/// Throws `SampleError`.
Script readScript(const std::vector<SampleFile>& files, std::vector<std::string>& conflicts);
/// Tries every rule once, so that a bad one is found before a request needs it. Throws `SampleError`.
void checkScript(const Sample& sample);
/// What the rules send, each carried out once in the state that its conditions name, on a request that its match
/// describes. Throws `SampleError`.
std::vector<Packet> scriptedPackets(const Sample& sample);

}  // namespace qel::standin
