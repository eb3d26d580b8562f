// Reads the server's rule files.
#include "qel/standin/server/script.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "qel/framework/common/text.h"
#include "qel/protocol/units.h"

namespace qel::standin {
namespace {

namespace pb = google::protobuf;

// Turns the rule files into one Script: readScript walks the top-level fields of the files and
// hands each block to addDeclaration, addState or addRule, whose helpers check the names and
// values inside. A malformed field is thrown at once with its place, whereas blocks that disagree
// are noted in conflicts and reading goes on. When all files are in, rules and declarations are
// sorted by their number of conditions, so a later search may take the first that fits. Bodies
// stay text here, because their message type depends on the state at the time of sending.
[[noreturn]] void reject(const Field& field, std::string_view expected) {
  field.fail(fmt::format("unknown field '{}'; expected {}", field.name, expected));
}

int numberOf(const Field& field) {
  const auto number = toInt(field.value);
  // The upper bound also keeps the request + 1 of a reply within an int.
  if (!number || *number < 0 || *number > 1'000'000'000) field.fail("'" + field.value + "' is no opcode");
  return *number;
}

bool truthOf(const Field& field) {
  if (field.value != "true" && field.value != "false") field.fail(field.name + " is true or false");
  return field.value == "true";
}

/// A value is put on one line, so that the lines of a body that uses it keep their numbers.
std::vector<Field> assignmentsOf(const Field& block) {
  auto fields = block.fields();
  for (auto& field : fields) std::ranges::replace(field.value, '\n', ' ');
  return fields;
}

void addVariables(const Field& block, Variables& variables) {
  // A name given twice keeps the later value, also across two blocks that fill the same variables.
  for (const auto& field : assignmentsOf(block)) variables[field.name] = field.value;
}

const pb::Message* prototypeOf(const Field& field) {
  const auto* type = protocol::findMessageType(field.value);
  if (!type) field.fail("there is no message type " + field.value);
  return pb::MessageFactory::generated_factory()->GetPrototype(type);
}

Failure failureOf(const Field& field) {
  if (field.value == "SendFailed") return Failure::SendFailed;
  if (field.value == "ConnectFailed") return Failure::ConnectFailed;
  if (field.value == "Timeout") return Failure::Timeout;
  if (field.value == "PacketError") return Failure::PacketError;
  field.fail("a failure is SendFailed, ConnectFailed, Timeout or PacketError");
}

Fight fightOf(const Field& block) {
  Fight fight;
  for (const auto& field : block.fields()) {
    if (field.name == "won") {
      fight.won = truthOf(field);
    } else if (field.name == "board") {
      addVariables(field, fight.board);
    } else if (field.name == "endPage") {
      fight.endPage = field.value;
    } else if (field.name == "enterTwice") {
      fight.enterTwice = truthOf(field);
    } else {
      reject(field, "won, board, endPage or enterTwice");
    }
  }
  return fight;
}

Rule::Send sendOf(const Field& block) {
  std::optional<int> opcode;
  // A send without a body keeps this empty one, which makes an empty message; errors then point at
  // the send block.
  Field body{.path = block.path, .line = block.line};
  for (const auto& field : block.fields()) {
    if (field.name == "opcode") {
      opcode = numberOf(field);
    } else if (field.name == "body") {
      body = field;
    } else {
      reject(field, "opcode or body");
    }
  }
  if (!opcode) block.fail("'send' needs an opcode");
  return {*opcode, body};
}

void addRule(const Field& block, Script& script) {
  const auto fields = block.fields();
  // The request's opcode must be known before the other fields are read, because a reply derives
  // its own from it.
  if (fields.empty() || fields.front().name != "on") block.fail("a rule begins with 'on'");
  const int request = numberOf(fields.front());
  Rule rule{.source = {.path = block.path, .line = block.line}};
  for (const auto& field : std::span(fields).subspan(1)) {
    if (field.name == "match") {
      rule.match = field;
    } else if (field.name == "when") {
      addVariables(field, rule.when);
    } else if (field.name == "set") {
      // Kept as a list in written order, unlike 'when', because carryOut applies the assignments
      // one by one and a later one can use an earlier result.
      std::ranges::move(assignmentsOf(field), std::back_inserter(rule.set));
    } else if (field.name == "reply") {
      // A rule on 249 replies with opcode 250.
      rule.sends.push_back({request + 1, field});
    } else if (field.name == "send") {
      rule.sends.push_back(sendOf(field));
    } else if (field.name == "fail") {
      rule.failure = failureOf(field);
    } else if (field.name == "fight") {
      rule.fight = fightOf(field);
    } else {
      reject(field, "match, when, set, reply, send, fail or fight");
    }
  }
  // Two variables in 'when' and a match with three top-level fields make five conditions; a nested
  // message counts as one. Reading the match here also throws on a brace or quote in it that is
  // never closed.
  rule.conditions = rule.when.size() + (rule.match ? rule.match->fields().size() : 0);
  script.rules[request].push_back(std::move(rule));
}

void addDeclaration(const Field& block, Script& script, std::vector<std::string>& conflicts) {
  std::optional<int> number;
  Declaration declaration;
  for (const auto& field : block.fields()) {
    if (field.name == "number") {
      number = numberOf(field);
    } else if (field.name == "name") {
      declaration.name = field.value;
    } else if (field.name == "type") {
      declaration.prototype = prototypeOf(field);
    } else if (field.name == "when") {
      addVariables(field, declaration.when);
    } else {
      reject(field, "number, name, type or when");
    }
  }
  if (!number) block.fail("an opcode needs a number");
  auto& declarations = script.opcodes[*number];
  // Only declarations with exactly the same conditions can clash, since otherwise the number of
  // conditions or the state decides. A repeat with the same type is accepted, and the earlier one
  // stays in front.
  const auto first = std::ranges::find(declarations, declaration.when, &Declaration::when);
  if (first != declarations.end() && first->prototype != declaration.prototype) {
    conflicts.push_back(fmt::format("{}:{}: opcode {} already has another type", block.path, block.line, *number));
  }
  declarations.push_back(std::move(declaration));
}

void addState(const Field& block, Script& script, std::vector<std::string>& conflicts) {
  for (const auto& field : assignmentsOf(block)) {
    // An existing entry is left alone by emplace and returned, so the first value stays and
    // repeating it is no conflict.
    if (script.state.emplace(field.name, field.value).first->second != field.value) {
      conflicts.push_back(fmt::format("{}:{}: state {} already has another value", field.path, field.line, field.name));
    }
  }
}

}  // namespace

Script readScript(const std::vector<SampleFile>& files, std::vector<std::string>& conflicts) {
  Script script;
  for (const auto& file : files) {
    for (const auto& field : Field{.value = file.text, .path = file.path}.fields()) {
      if (field.name == "opcode") {
        addDeclaration(field, script, conflicts);
      } else if (field.name == "state") {
        addState(field, script, conflicts);
      } else if (field.name == "rule") {
        addRule(field, script);
      } else {
        reject(field, "opcode, state or rule");
      }
    }
  }
  // A stable sort keeps the reading order among rules with equally many conditions, so the earlier
  // file and the earlier rule win.
  for (auto& [opcode, rules] : script.rules) std::ranges::stable_sort(rules, std::greater(), &Rule::conditions);
  for (auto& [opcode, declarations] : script.opcodes) {
    // A declaration without conditions ends up last and serves as the fallback.
    std::ranges::stable_sort(declarations, std::greater(), [](const auto& one) { return one.when.size(); });
  }
  return script;
}

}  // namespace qel::standin
