// The scripted server, and the translation between a packet's bytes and its text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "qel/standin/export.h"
#include "qel/standin/server/answer.h"
#include "qel/standin/services/complaints.h"
#include "qel/standin/services/sample.h"

namespace google::protobuf {
class Message;
}

namespace qel::standin {

class QEL_STANDIN_EXPORT Server {
 public:
  /// Both must outlive it.
  Server(const Sample& sample, Complaints& complaints);

  /// Applies the rule that fits best. Nothing when the server is off or no rule fits; that is the caller's to judge.
  std::optional<Answer> answer(int opcode, std::string_view bytes);

  /// "249 version: 1 id: 2"; the number alone for an empty body. Fields go by their tags if the opcode is undeclared.
  std::string describe(int opcode, std::string_view bytes) const;
  /// The bytes of a body in text format. Nothing, with a complaint, for a bad text or an undeclared opcode.
  std::optional<std::string> encode(int opcode, std::string_view text) const;
  /// An empty body of the type declared for the opcode; null when none is declared.
  std::unique_ptr<google::protobuf::Message> newMessage(int opcode) const;
  /// Empty for an opcode that is not declared.
  std::string_view nameOf(int opcode) const;

  /// A state variable that was never set is empty.
  void setState(std::string_view name, std::string_view value) { state_[std::string(name)] = value; }

  /// When off, it answers nothing but still translates.
  bool on = true;

 private:
  const Sample& sample_;
  Complaints& complaints_;
  Variables state_;  ///< What has been set; the script holds the first values.
};

}  // namespace qel::standin
