// The scripted server.
#include "qel/standin/server/server.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <fmt/core.h>
#include <google/protobuf/empty.pb.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include "qel/framework/common/text.h"
#include "qel/protocol/codec.h"
#include "qel/standin/server/script.h"

namespace qel::standin {
namespace {

namespace pb = google::protobuf;
using Message = std::unique_ptr<pb::Message>;

// Answers requests from the script: Server::answer parses the bytes into the type declared for the
// opcode, takes the first rule whose variables and match both hold, and lets carryOut update the
// state and build the packets. Situation joins the script to one state and does the lookups, for
// live requests as well as for the trial runs of scriptedPackets. A variable is sought in the
// given state first and among the script's initial values second. A faulty rule throws a
// SampleError, which answer and encode turn into a complaint and checkScript lets through.
constexpr int kDeepestNesting = 8;
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

struct FirstError final : pb::io::ErrorCollector {
  void AddError(int at, pb::io::ColumnNumber, const std::string& message) override {
    if (!why.empty()) return;
    line = std::max(at, 0);
    why = message;
  }

  int line = 0;
  std::string why;
};

/// Required fields may be left out.
void parseText(const Field& place, const std::string& text, pb::Message& message) {
  FirstError error;
  pb::TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  parser.RecordErrorsTo(&error);
  if (!parser.ParseFromString(text, &message)) throw SampleError(place.path, place.line + error.line, error.why);
}

/// A single field as it can stand in a body. A text comes without quotes, and can neither end one nor name a variable.
std::string echo(const pb::Message& request, const pb::FieldDescriptor& field) {
  std::string text;
  if (field.cpp_type() != pb::FieldDescriptor::CPPTYPE_STRING) {
    pb::TextFormat::PrintFieldValueToString(request, &field, -1, &text);
    return text;
  }
  for (const char byte : request.GetReflection()->GetString(request, &field)) {
    // Where char is signed, a byte of a UTF-8 character would be negative and be taken for a
    // control character.
    const auto code = static_cast<unsigned char>(byte);
    const bool special = code < ' ' || std::string_view("\"'\\$").find(byte) != std::string_view::npos;
    // A quote becomes \042 and a dollar \044. The three fixed digits keep a digit that follows
    // from being read as part of the escape.
    text += special ? fmt::format("\\{:03o}", code) : std::string(1, byte);
  }
  return text;
}

std::string activitiesOf(const Sample& sample) {
  std::string text;
  sample.forEachRow("AdventureConfig.txt", [&](TableRow row) {
    // The doubled braces are literal ones for fmt: index 7 gives "adventureItem { id: 7
    // adventureId: 7 itemCount: 1 }".
    text += fmt::format("adventureItem {{ id: {0} adventureId: {0} itemCount: 1 }} ", row.number("index"));
  });
  return text;
}

/// The script in one state. What is wrong with a rule is thrown as a `SampleError`.
struct Situation {
  const std::string* variable(std::string_view name) const {
    for (const Variables* variables : {&state, &sample.script().state}) {
      if (const auto found = variables->find(name); found != variables->end()) return &found->second;
    }
    return nullptr;
  }

  bool holds(const Variables& when) const {
    return std::ranges::all_of(when, [&](const auto& wanted) {
      const auto* value = variable(wanted.first);
      // A condition that wants an empty value also holds for a variable that is found nowhere.
      return value ? *value == wanted.second : wanted.second.empty();
    });
  }

  /// Both give null for an undeclared opcode.
  const Declaration* declarationOf(int opcode) const {
    const auto found = sample.script().opcodes.find(opcode);
    if (found == sample.script().opcodes.end()) return nullptr;
    // The declarations are sorted, so the first that holds has the most conditions. If none holds,
    // the opcode counts as undeclared in this state.
    for (const auto& declaration : found->second) {
      if (holds(declaration.when)) return &declaration;
    }
    return nullptr;
  }

  Message newMessage(int opcode) const {
    const auto* declaration = declarationOf(opcode);
    if (!declaration) return nullptr;
    return Message(declaration->prototype ? declaration->prototype->New() : new pb::Empty);
  }

  Message newMessage(int opcode, const Field& place) const {
    auto message = newMessage(opcode);
    if (!message) place.fail(fmt::format("opcode {} is not declared", opcode));
    return message;
  }

  /// Puts its value in the place of each "$name".
  std::string expand(std::string_view text, const Field& place, const pb::Message& request, int depth = 0) const {
    // Stops a variable that leads back to itself. The text itself has depth 0, so a chain of eight
    // variables still passes and a ninth throws.
    if (depth > kDeepestNesting) place.fail("a variable contains itself");
    std::string result;
    for (auto mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
      result += text.substr(0, mark);
      text.remove_prefix(mark + 1);
      // The name is the longest run of name characters: "$id_2" asks for id_2, not for id.
      const std::string name(text.substr(0, text.find_first_not_of(kNameCharacters)));
      text.remove_prefix(name.size());
      // A field of the request hides a state variable of the same name; a repeated field is passed
      // over. The echoed text is not expanded again, while the value of a variable is.
      if (const auto* field = request.GetDescriptor()->FindFieldByName(name); field && !field->is_repeated()) {
        result += echo(request, *field);
      } else if (const auto* value = variable(name)) {
        result += expand(*value, place, request, depth + 1);
      } else if (name == "activities") {
        result += activitiesOf(sample);
      } else {
        place.fail("$" + name + " is neither a single field of the request nor a state variable");
      }
    }
    return result.append(text);
  }

  bool matches(const Rule& rule, const pb::Message& request) const {
    if (!rule.match) return true;
    const Message wanted(request.New());
    parseText(*rule.match, rule.match->value, *wanted);
    pb::util::MessageDifferencer differencer;
    // Only fields set in the wanted message are compared, so it must be the first argument of
    // Compare: a match "id: 5" accepts a request that also carries a version.
    differencer.set_scope(pb::util::MessageDifferencer::PARTIAL);
    // A field left out equals one that is set to its default.
    differencer.set_message_field_comparison(pb::util::MessageDifferencer::EQUIVALENT);
    return differencer.Compare(*wanted, request);
  }

  const Sample& sample;
  const Variables& state;
};

Answer carryOut(const Rule& rule, const pb::Message& request, const Sample& sample, Variables& state) {
  // Refers to the same state that the loop below changes, so bodies, the board and the choice of
  // declarations see the new values.
  const Situation now{sample, state};
  for (const auto& field : rule.set) {
    // Worked out before the entry is touched, so a value may build on itself: with x at "a",
    // setting x to "$x b" stores "a b".
    auto value = now.expand(field.value, field, request);
    state[field.name] = std::move(value);
  }
  Answer answer{.failure = rule.failure, .fight = rule.fight};
  for (const auto& [opcode, body] : rule.sends) {
    const auto message = now.newMessage(opcode, body);
    parseText(body, now.expand(body.value, body, request), *message);
    answer.packets.push_back({opcode, message->SerializePartialAsString()});
  }
  if (answer.fight) {
    for (auto& [name, value] : answer.fight->board) value = now.expand(value, rule.source, request);
  }
  return answer;
}

}  // namespace

std::vector<Packet> scriptedPackets(const Sample& sample) {
  std::vector<Packet> packets;
  for (const auto& [opcode, rules] : sample.script().rules) {
    for (const auto& rule : rules) {
      // Each rule gets a fresh state made of its own conditions, so that nothing set by one rule
      // reaches the next.
      Variables state = rule.when;
      const Situation now{sample, state};
      const auto request = now.newMessage(opcode, rule.source);
      if (rule.match) parseText(*rule.match, rule.match->value, *request);
      std::ranges::move(carryOut(rule, *request, sample, state).packets, std::back_inserter(packets));
    }
  }
  return packets;
}

void checkScript(const Sample& sample) { scriptedPackets(sample); }

Server::Server(const Sample& sample, Complaints& complaints) : sample_(sample), complaints_(complaints) {}

std::optional<Answer> Server::answer(int opcode, std::string_view bytes) {
  const auto rules = sample_.script().rules.find(opcode);
  if (!on || rules == sample_.script().rules.end()) return std::nullopt;
  const Situation now{sample_, state_};
  const auto request = now.newMessage(opcode);
  if (!request || !protocol::parse(bytes, *request)) return std::nullopt;
  try {
    for (const auto& rule : rules->second) {
      // The first fit is the best, as the rules are sorted. The state changes only after the
      // choice is made.
      if (now.holds(rule.when) && now.matches(rule, *request)) return carryOut(rule, *request, sample_, state_);
    }
  } catch (const SampleError& error) {
    complaints_.add(error.what());
  }
  // Differs from an Answer with nothing in it, which means that a rule did fit and wants silence.
  return std::nullopt;
}

std::string Server::describe(int opcode, std::string_view bytes) const {
  auto message = Situation{sample_, state_}.newMessage(opcode);
  // Empty takes any well-formed body and keeps its content as unknown fields, which the printer
  // writes by number.
  if (!message) message = std::make_unique<pb::Empty>();
  if (!protocol::parse(bytes, *message)) return fmt::format("{} (undecodable)", opcode);
  pb::TextFormat::Printer printer;
  printer.SetSingleLineMode(true);
  printer.SetUseUtf8StringEscaping(true);
  std::string text;
  printer.PrintToString(*message, &text);
  return std::string(trim(fmt::format("{} {}", opcode, text)));
}

Message Server::newMessage(int opcode) const { return Situation{sample_, state_}.newMessage(opcode); }

std::optional<std::string> Server::encode(int opcode, std::string_view text) const {
  // Returns before the lookup, so an empty body causes no complaint even for an undeclared opcode.
  if (text.empty()) return std::string();
  try {
    const Field place{.path = fmt::format("the body of {}", opcode)};
    const auto message = Situation{sample_, state_}.newMessage(opcode, place);
    parseText(place, std::string(text), *message);
    return message->SerializePartialAsString();
  } catch (const SampleError& error) {
    complaints_.add(error.what());
    return std::nullopt;
  }
}

std::string_view Server::nameOf(int opcode) const {
  const auto* declaration = Situation{sample_, state_}.declarationOf(opcode);
  // The view points into the script and is valid only as long as that is.
  return declaration ? declaration->name : std::string_view{};
}

}  // namespace qel::standin
