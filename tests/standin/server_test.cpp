// The scripted server.
#include "qel/standin/server/server.h"

#include <gmock/gmock.h>

#include "qel/standin/server/script.h"
#include "tests/standin/sample_folder.h"

namespace qel::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Builds a small sample for the scripted server: a fixed set of opcode declarations, and the given
// text as the one rule file. Tests lean on the gaps and doubles in the declarations: 9 has no
// type, 77 is absent, and 180 has a second type that holds while the state "generation" is "old".
// Requests then go in as text and answers come back as text, with the bytes hidden in between.
SampleTexts rules(const std::string& text) {
  return {{"common/server/opcodes.txtpb", R"(
             opcode { number: 5 name: "ASK" type: "OPUserDiscipleInfo" }
             opcode { number: 6 type: "OPUserDiscipleInfoRet" }
             opcode { number: 179 type: "OPChangeName" }
             opcode { number: 180 type: "OPChangeNameRet" }
             opcode { number: 180 type: "OPUserBasicInfo" when { generation: "old" } }
             opcode { number: 9 })"},
          {"a/server/r.txtpb", text}};
}

// The server is built from the sample and the complaints, so both must be declared before it.
struct Scripted {
  explicit Scripted(const std::string& text) : sample(sampleOf(rules(text))) {}

  // Holds no value when no rule answers. A body that cannot be encoded throws here, so a mistyped
  // test does not pass as silence.
  std::optional<Answer> answer(int opcode, std::string_view body) {
    return server.answer(opcode, server.encode(opcode, body).value());
  }
  std::vector<std::string> ask(int opcode, std::string_view body) {
    std::vector<std::string> texts;
    // The packets are taken into a variable first: looping straight over a member of the temporary
    // answer would leave the loop with a dangling reference.
    const auto packets = answer(opcode, body).value().packets;
    for (const auto& packet : packets) texts.push_back(server.describe(packet.opcode, packet.bytes));
    return texts;
  }

  Sample sample;
  Complaints complaints;
  Server server{sample, complaints};
};

TEST(ScriptedServer, TheRuleWithMostConditionsAnswers) {
  Scripted s(R"(
    rule { on: 5 reply { serverTime: 1 } send { opcode: 9 } }
    rule { on: 5 match { id: 0 } }  # Silence. }
    rule { on: 5 match { id: 2 } fight { won: false board { Floor: $id } } }
    rule { on: 5 match { id: 2 } when { line: "down" } fail: Timeout })");
  // The reply goes out under 6, the send under its own number and without a body.
  EXPECT_THAT(s.ask(5, "version: 1 id: 1"), ElementsAre("6 serverTime: 1", "9"));
  // A request that leaves id out matches "id: 0". The rule that wins has nothing to send, so there
  // is an answer, but it is empty.
  EXPECT_THAT(s.ask(5, "version: 1"), IsEmpty());
  const auto fight = s.answer(5, "version: 1 id: 2").value().fight.value();
  EXPECT_FALSE(fight.won);
  EXPECT_EQ(fight.board.at("Floor"), "2");
  // Now the rule with both a match and a when holds, and its two conditions beat the one of the
  // fight rule.
  s.server.setState("line", "down");
  EXPECT_EQ(s.answer(5, "id: 2").value().failure, Failure::Timeout);
  // No rule is written for 179, which gives no answer at all, unlike the silent rule above.
  EXPECT_FALSE(s.answer(179, ""));
  s.server.on = false;
  EXPECT_FALSE(s.answer(5, ""));
}

TEST(ScriptedServer, StateGathersWhatRequestsSay) {
  // The set puts the old contents of "all" back in before the new disciple, so the list grows. The
  // reply is made after the set, and so already holds the id of its own request.
  Scripted s("state { all {} } rule { on: 5 set { all { $all disciple { id: $id } } } reply { $all } }");
  s.ask(5, "id: 7");
  EXPECT_THAT(s.ask(5, "id: 8"), ElementsAre("6 disciple { id: 7 } disciple { id: 8 }"));
}

TEST(ScriptedServer, AnEchoedTextStaysText) {
  Scripted s(R"(rule { on: 179 set { kept: "$name" } reply { name: "$kept" } })");
  // The name holds a quote, a field, a variable, a comment sign and a backslash. Pasted in raw,
  // the quote would end the string and "status: 1" would become a field of the reply.
  EXPECT_THAT(s.ask(179, R"(name: '云" status: 1 $x #\\')"), ElementsAre(R"(180 name: "云\" status: 1 $x #\\")"));
}

TEST(ScriptedServer, TranslatesByTheDeclarationThatHolds) {
  Scripted s("");
  EXPECT_EQ(s.server.nameOf(5), "ASK");
  // Without a declaration the bytes are shown by field number: 08 is field 1 as a varint, 03 its
  // value.
  EXPECT_EQ(s.server.describe(77, "\x08\x03"), "77 1: 3");
  EXPECT_EQ(s.server.describe(5, "\xff"), "5 (undecodable)");
  // The type that holds for 180 at this point has no "version"; once the state is "old", the other
  // type does.
  EXPECT_FALSE(s.server.encode(180, "version: 2"));
  EXPECT_FALSE(s.server.encode(77, "id: 1"));
  EXPECT_THAT(s.complaints.take(), ElementsAre(HasSubstr("version"), HasSubstr("77 is not declared")));
  s.server.setState("generation", "old");
  EXPECT_EQ(s.server.encode(180, "version: 2"), "\x08\x02");
}

TEST(ScriptedServer, GivesWhatEveryRuleSendsInTheStateThatItNames) {
  Scripted s(R"(state { level: 3 }
    rule { on: 5 match { id: 2 } reply { serverTime: $id } send { opcode: 9 } }
    rule { on: 5 when { level: 4 } reply { serverTime: $level } }
    rule { on: 179 reply { status: $level } })");
  std::vector<std::string> texts;
  // No request is made here. A variable takes its value from the rule's own match or when, so $id
  // is 2 and $level is 4; the last rule names neither and gets the state's 3.
  for (const auto& [opcode, bytes] : scriptedPackets(s.sample)) texts.push_back(s.server.describe(opcode, bytes));
  EXPECT_THAT(texts, UnorderedElementsAre("6 serverTime: 2", "9", "6 serverTime: 4", "180 status: 3"));
}

TEST(ScriptedServer, ABadRuleIsRefusedWhenRead) {
  for (const auto* text : {
           "rule { on: 5 reply { # note\n nonsense: 1 } }",
           "rule { on: 5\n match { nonsense: 1 } }",
           "rule { on: 5\n reply { serverTime: $unknown } }",
           "state { a { $a } }\nrule { on: 5 reply { $a } }",
           "rule { on: 5\n send { opcode: 77 } }",
           "rule { on: 5\n answer {} }",
           "\nrule { on: 77 }",
           "\nrule { on: 5 reply {\n}",
           "\nopcode { number: 1 type: 'Nonsense' }",
           "\nstate { a: 'open }",
           "\n}",
       }) {
    // Each text has its mistake on the second line. Where a block is left open, the line reported
    // is that of the rule and not that of the end of the text.
    EXPECT_THAT(errorOf(rules(text)), HasSubstr("r.txtpb:2: ")) << text;
  }
}

}  // namespace
}  // namespace qel::standin
