/*
 * Pins the opcode catalogue CODE: its size and order, some known entries, and the two lookups into
 * it. findByName and findByNumber return a pointer to the entry itself, or null when nothing
 * matches. A number is optional, and an entry with a second number is found by either one.
 */
#include "qel/protocol/op_pb.h"

#include <algorithm>
#include <cstddef>

#include <gtest/gtest.h>

namespace qel::protocol::OP_pb {
namespace {

TEST(Catalogue, ListsEveryNameInOrderAndInventsNoNumber) {
  ASSERT_EQ(CODE.size(), 702U);
  EXPECT_EQ(CODE.front().name, "OPCODE_PLAYER_PRE_LOGIN_C");
  EXPECT_EQ(CODE[480].name, "OPCODE_WX_SHARE_S");
  EXPECT_EQ(CODE.back().name, "OPCODE_REPAIR_WISHSTONE_RET_S");
  // 702 entries less these 492 leave 210 with a number, so filling in a missing one fails here.
  EXPECT_EQ(std::ranges::count_if(CODE, [](const Opcode& opcode) { return !opcode.number; }), 492);
  EXPECT_EQ(std::ranges::count_if(CODE, [](const Opcode& opcode) { return opcode.secondNumber.has_value(); }), 12);
}

TEST(Catalogue, EveryNameAndNumberLeadsToItsOwnEntry) {
  for (const Opcode& opcode : CODE) {
    // Comparing addresses also rules out duplicates: if two entries shared a name or a number, the
    // lookup could return only one of them and the other would fail.
    EXPECT_EQ(findByName(opcode.name), &opcode) << opcode.name;
    for (const auto& number : {opcode.number, opcode.secondNumber}) {
      if (!number) continue;
      EXPECT_EQ(findByNumber(*number), &opcode) << opcode.name;
    }
  }
}

TEST(Catalogue, HoldsTheKnownNumbers) {
  for (const Opcode& expected : {
           Opcode{"OPCODE_PLAYER_PRE_LOGIN_C", -1},
           Opcode{"OPCODE_PLAYER_PRE_LOGIN_S", -2},
           Opcode{"OPCODE_GET_USER_SKILL_INFO_C", 9},
           Opcode{"OPCODE_GET_USER_SKILL_INFORET_S"},
           Opcode{"OPCODE_SHOW_USER_BATTLE_C", 217},
           Opcode{"OPCODE_WX_SHARE_C"},
           Opcode{"OPCODE_WX_SHARE_S", 10026},
           Opcode{"OPCDE_REWARD_CAREER_STAR_C"},
           Opcode{"OPCODE_ACCUMULATION_CONSUME_INFO_C", 251, 233},
           Opcode{"OPCODE_ACTIVITY_GET_TOURNAMENT_RANK_INFORET_S", 30218, 30118},
       }) {
    SCOPED_TRACE(expected.name);
    const Opcode* found = findByName(expected.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->number, expected.number);
    EXPECT_EQ(found->secondNumber, expected.secondNumber);
  }
}

TEST(Catalogue, FindsNothingForWhatItDoesNotHold) {
  for (const char* name : {"", "OPCODE_PLAYER_LOGIN", "OPCODE_LEAGUEBATTLE_RANK_SHOW_ARRAY_C"}) {
    EXPECT_EQ(findByName(name), nullptr) << name;
  }
  // 10 would follow the request numbered 9, but OPCODE_GET_USER_SKILL_INFORET_S has no number, and
  // the lookup must not infer one.
  for (const int number : {0, 10, 10023}) EXPECT_EQ(findByNumber(number), nullptr) << number;
}

TEST(Catalogue, AReplyIsOneAboveItsRequestAfterThePreLoginPair) {
  // Starts at 2 because the pre-login pair counts down, from -1 to -2.
  for (std::size_t i = 2; i + 1 < CODE.size(); ++i) {
    const Opcode& request = CODE[i];
    const Opcode& reply = CODE[i + 1];
    if (!request.name.ends_with("_C") || !reply.name.ends_with("_S") || !request.number || !reply.number) continue;
    EXPECT_EQ(reply.number, *request.number + 1) << reply.name;
  }
}

}  // namespace
}  // namespace qel::protocol::OP_pb
