// Bytes encoded by hand. A round trip passes with any tags; these fail when a fixed tag, type or default changes.
#include <initializer_list>
#include <memory>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "qel/protocol/Login_pb.pb.h"
#include "qel/protocol/UserBasicInfo_pb.pb.h"
#include "qel/protocol/UserBattle_pb.pb.h"
#include "qel/protocol/UserChangeInfo_pb.pb.h"
#include "qel/protocol/codec.h"
#include "qel/protocol/units.h"

namespace qel::protocol {
namespace {

namespace pb = google::protobuf;

// Takes unsigned values so that bytes above 0x7F need no cast. The string is built from a range,
// not from a C string, so zero bytes stay in it and count towards its length.
std::string bytes(std::initializer_list<unsigned char> values) { return {values.begin(), values.end()}; }

// One message in two forms: the fields to set and the exact bytes they must become. A nested type
// is named with dots after its outer type.
struct Sample {
  std::string type;
  std::string fields;  ///< In text format.
  std::string wire;
};

// Builds the message by reflection from its type name, fills it from text and compares its bytes.
// A failed ASSERT returns from this function only, so the caller's loop still checks the samples
// that follow.
void expectWire(const Sample& sample) {
  SCOPED_TRACE(sample.type);
  const pb::Descriptor* type = findMessageType(sample.type);
  ASSERT_NE(type, nullptr);
  const std::unique_ptr<pb::Message> message(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
  pb::TextFormat::Parser parser;
  // Without this the text parser rejects a message that lacks a required field, and the samples
  // that leave such fields out on purpose would fail before they are serialized.
  parser.AllowPartialMessage(true);
  ASSERT_TRUE(parser.ParseFromString(sample.fields, message.get()));
  EXPECT_EQ(serialize(*message), sample.wire);
}

// A tag is the field number times 8 plus the wire type: 0x08 is field 1 as a varint, 0x12 is field
// 2 with a length, and 0x25 is field 4 as four fixed bytes. Renumbering a field or changing its
// wire type therefore changes the expected bytes.
TEST(Wire, FixedTagsAndTypes) {
  // Varints carry seven bits a byte, lowest first: 9999 is 0x8F 0x4E, as 15 + 78 * 128, and 300 is
  // 0xAC 0x02. The float 1.5 is 0x3FC00000, written lowest byte first. A nested message is
  // preceded by the count of its own bytes, such as 17 for the skill. An empty one that is set,
  // like market, still goes out as its tag and a length of 0.
  const Sample samples[] = {
      {"OPUserBasicInfoRet.SettingInfo", "music: 4 sound: 5 chat: 6", bytes({0x08, 4, 0x10, 5, 0x18, 6})},
      {"OPUserBattleArrayRet.FateInfo", "fateId: 7 status: 1", bytes({0x08, 7, 0x10, 1})},
      {"OPUserSkillInfoRet",
       "servertime: 9 skill { id: 1 itemid: 2 level: 3 quantity: 1.5 consume: 5 isborn: 6 inBattle: true }",
       bytes({0x08, 9, 0x12, 17, 0x08, 1, 0x10, 2, 0x18, 3, 0x25, 0, 0, 0xC0, 0x3F, 0x28, 5, 0x30, 6, 0x38, 1})},
      {"OPUserCareerInfoRet",
       "playerid: 1 pointstate { id: 2 value: 3 } pointcount { id: 4 value: 5 } starreward { id: 6 value: 7 } "
       "essenceDayLimit: 8 backwardsTime: 9",
       bytes({0x08, 1, 0x12, 4, 0x08, 2, 0x10, 3, 0x1A, 4, 0x08, 4, 0x10, 5}) +
           bytes({0x22, 4, 0x08, 6, 0x10, 7, 0x28, 8, 0x30, 9})},
      {"OPShowUserBattleArray", "version: 1 isNpc: 0 relationType: 9999 relationId: 300",
       bytes({0x08, 1, 0x10, 0, 0x18, 0x8F, 0x4E, 0x20, 0xAC, 0x02})},
      {"OPAdventureStatusRet",
       "adventureStatus: 1 adventureId: 2 startTime: 3 endTime: 4 tdInfo { toolId: 5 title: 't' description: 'd' } "
       "rdInfo { quality: 6 reward1Count: 7 reward2Count: 8 }",
       bytes({0x08, 1, 0x10, 2, 0x18, 3, 0x20, 4, 0x2A, 8, 0x08, 5, 0x12, 1, 't', 0x1A, 1, 'd'}) +
           bytes({0x32, 6, 0x08, 6, 0x10, 7, 0x18, 8})},
      {"OPMarketRecruitDiscipleRet", "type: 1 kind: 2 times: 3 market {} reward { flag: 4 }",
       bytes({0x08, 1, 0x10, 2, 0x18, 3, 0x22, 0, 0x2A, 2, 0x08, 4})},
      {"OPUserRewardRet", "flag: 1 goldCoins: 2 silverCoins: '30' power: 4 vitality: 5",
       bytes({0x08, 1, 0x10, 2, 0x1A, 2, '3', '0', 0x20, 4, 0x28, 5})},
      {"OPRewardInfoRet", "reward { itemId: 1 itemType: 2 count: 3 }", bytes({0x0A, 6, 0x08, 1, 0x10, 2, 0x18, 3})},
      {"OPUserSoulInfoRet", "servertime: 9 soul { id: 1 itemid: 2 count: 3 }",
       bytes({0x08, 9, 0x12, 6, 0x08, 1, 0x10, 2, 0x18, 3})},
      {"OPUserToolInfoRet", "tools { id: 1 itemid: 2 count: 3 }", bytes({0x0A, 6, 0x08, 1, 0x10, 2, 0x18, 3})},
      {"OPGetUserFragmentInfoRet",
       "fragmentItem { id: 1 fragmentId: 2 totalCount: 3 increaseCount: 4 } WarFreePeriod: 5",
       bytes({0x0A, 8, 0x08, 1, 0x10, 2, 0x18, 3, 0x20, 4, 0x10, 5})},
      {"DragonSoul", "id: 1 itemid: 2 level: 3 pInfo { type: 8 num: 9 } exp: 5 buffvalue: 'b' bagType: 7",
       bytes({0x08, 1, 0x10, 2, 0x18, 3, 0x22, 4, 0x08, 8, 0x10, 9, 0x28, 5, 0x32, 1, 'b', 0x38, 7})},
      {"OPUserDiscipleInfoRet.DiscipleInfo", "id: 1 itemid: 2", bytes({0x08, 1, 0x10, 2})},
      {"OPUserEquipInfoRet.EquipInfo.PropertyInfo", "type: 3", bytes({0x08, 3})},
      {"OPUserTreasureInfoRet.TreasureInfo.PropertyInfo", "type: 3 num: 4", bytes({0x08, 3, 0x10, 4})},
      {"OPUserDiscipleInfo", "version: 2 id: 3", bytes({0x08, 2, 0x10, 3})},
      {"OPUserSoulInfo", "version: 2 id: 3", bytes({0x08, 2, 0x10, 3})},
      {"OPUserEquipleInfo", "version: 2 id: 3", bytes({0x08, 2, 0x10, 3})},
      {"OPUserToolInfo", "version: 2 id: 3", bytes({0x08, 2, 0x10, 3})},
      {"OPUserTreasureInfo", "version: 2", bytes({0x08, 2})},
      {"OPLogin", "puid: 'a' pwd: 'b' version: 3 deviceid: 'd' platform: 'p'",
       bytes({0x0A, 1, 'a', 0x12, 1, 'b', 0x18, 3, 0x22, 1, 'd', 0x2A, 1, 'p'})},
  };
  for (const Sample& sample : samples) expectWire(sample);
}

// A proto2 parser that insists on required fields refuses a message without them, so serialize has
// to write them even when the caller set none.
TEST(Wire, AnUnsetRequiredFieldGoesOutWithItsDefault) {
  // A default need not be zero: most version fields go out as 1, and OPLogin sends "id" and an
  // empty string. Its optional fields stay off the wire. A value that was set is kept, as the
  // version 2 shows. Nested messages are completed too: a reward with only its count gains two
  // zero fields, which makes its length 6.
  const Sample samples[] = {
      {"OPUserBasicInfo", "", bytes({0x08, 1})},
      {"OPUserBattleArray", "", bytes({0x08, 1})},
      {"OPUserCareerInfo", "", bytes({0x08, 1})},
      {"OPUserDiscipleInfo", "", bytes({0x08, 1})},
      {"OPUserSoulInfo", "", bytes({0x08, 1})},
      {"OPUserEquipleInfo", "", bytes({0x08, 1})},
      {"OPUserToolInfo", "", bytes({0x08, 1})},
      {"OPUserTreasureInfo", "", bytes({0x08, 1})},
      {"OPGetUserFragmentInfo", "", bytes({0x08, 1})},
      {"OPShowUserBattleArray", "", bytes({0x08, 1, 0x10, 0, 0x18, 0, 0x20, 0})},
      {"OPUserSkillInfo", "version: 2", bytes({0x08, 2})},
      {"OPAccumulationLoginInfo", "", bytes({0x08, 0})},
      {"OPLogin", "", bytes({0x0A, 2, 'i', 'd', 0x12, 0})},
      {"OPRewardInfoRet", "reward { count: 3 }", bytes({0x0A, 6, 0x08, 0, 0x10, 0, 0x18, 3})},
      {"OPAccumulationLoginGetRewardRet", "", bytes({0x08, 0, 0x12, 0, 0x1A, 0})},
  };
  for (const Sample& sample : samples) expectWire(sample);
}

TEST(Wire, TheLoginRequestReadsItsOptionalDefaults) {
  OPLogin request;
  // Only the two required fields arrive, the second as an empty string of length 0. The getters
  // below then answer from the defaults in the schema, while has_version() still tells that
  // nothing was received.
  ASSERT_TRUE(parse(bytes({0x0A, 1, 'a', 0x12, 0}), request));
  EXPECT_EQ(request.version(), 1);
  EXPECT_EQ(request.deviceid(), "0");
  EXPECT_EQ(request.platform(), "none");
  EXPECT_FALSE(request.has_version());
}

TEST(Wire, ThePlayerRecordKeepsItsOrderAndSilverBeyond32Bits) {
  OPUserBasicInfoRet record;
  // The tags are field 1, field 11 (0x58), field 15 (0x7A) and field 42, whose tag 336 needs two
  // bytes, 0xD0 0x02. The silver is 0x20 shifted left by 28 bits, which is 2 to the power of 33;
  // cut to 32 bits it would read as 0.
  ASSERT_TRUE(parse(bytes({0x08, 30, 0x58, 0x80, 0x80, 0x80, 0x80, 0x20, 0x7A, 2, 'L', 'i', 0xD0, 0x02, 7}), record));
  EXPECT_EQ(record.level(), 30);
  EXPECT_EQ(record.silvercoins(), 8'589'934'592);
  EXPECT_EQ(record.name(), "Li");
  EXPECT_EQ(record.dragonsoulfragment(), 7);
}

TEST(Wire, FixedEnumNumbers) {
  OPUserBattle battle;
  // Field 2 holds 9999 here and 8 below, so renumbering either enum value breaks the comparison.
  ASSERT_TRUE(parse(bytes({0x10, 0x8F, 0x4E}), battle));
  EXPECT_EQ(battle.type(), ::BATTLE_NULL);
  ASSERT_TRUE(parse(bytes({0x10, 8}), battle));
  EXPECT_EQ(battle.type(), ::BATTLE_PVE_WORLDBOSS);

  ItemChangeInfo change;
  // 0xFC 0x55 is 124 + 85 * 128 = 11004, the number behind LEAGUE.
  ASSERT_TRUE(parse(bytes({0x08, 0xFC, 0x55}), change));
  EXPECT_EQ(change.type(), ::LEAGUE);
  ASSERT_TRUE(parse(bytes({0x08, 3}), change));
  EXPECT_EQ(change.type(), ::ITEM_DISCIPLE);
}

// Protobuf's parser tells only that bytes fail; a log line tells where and how.
TEST(Wire, BytesThatDoNotDecodeAreToldWhereAndHow) {
  // Each 0x0B opens group 1 inside the one before. Bytes 0 to 99 open the hundred levels allowed;
  // byte 100 opens one too many, and the place reported is the one after it, 101.
  const std::string endlessGroups(1000, '\x0B');
  // Offsets count from 0 over the whole input, also inside nested messages. A bad tag is reported
  // where it starts, and a bad value or length where that value or length starts. Nested fields
  // are named by their path, with numbers for unknown ones. In the reward.count case the byte 0x96
  // asks for another, but reward's 2 bytes end there, so the number is cut short although a byte
  // follows in the outer message.
  const struct {
    std::string type;
    std::string wire;
    std::string why;
  } cases[] = {
      {"OPUserRewardRet", bytes({0x10}), "goldCoins is cut short, at byte 1 of 1"},
      {"OPUserRewardRet", bytes({0x08, 1, 0x00}), "a field numbered 0, at byte 2 of 3"},
      {"OPUserRewardRet", bytes({0x0F, 1}), "flag has the wire type 7, which none has, at byte 0 of 2"},
      {"OPUserRewardRet", bytes({0x0C}), "the end of group 1, which did not begin, at byte 0 of 1"},
      {"OPUserRewardRet", bytes({0x0B}), "flag, a group, does not end, at byte 1 of 1"},
      {"OPUserRewardRet", bytes({0xAA, 0x01, 5, 0x08}), "reward claims 5 bytes, more than the 1 left, at byte 2 of 4"},
      {"OPUserRewardRet", bytes({0xAA, 0x01, 2, 0x18, 0x96, 1}), "reward.count is cut short, at byte 4 of 6"},
      {"OPUserRewardRet", bytes({0xAA, 0x01, 1, 0x00}), "a field numbered 0 in reward, at byte 3 of 4"},
      {"OPUserRewardRet", bytes({0xA0, 0x1F, 0x96}), "the unknown field 500 is cut short, at byte 2 of 3"},
      {"OPUserRewardRet", bytes({0x9A, 0x06, 51}),
       "the unknown field 99 claims 51 bytes, more than the 0 left, at byte 2 of 3"},
      {"OPUserRewardRet", bytes({0xAA, 0x01, 2, 0x3A, 9}),
       "the unknown field reward.7 claims 9 bytes, more than the 0 left, at byte 4 of 5"},
      {"OPUserRewardRet", bytes({0xA3, 0x1F, 0x1A, 5}),
       "the unknown field 500.3 claims 5 bytes, more than the 0 left, at byte 3 of 4"},
      {"OPUserRewardRet", bytes({0xA3, 0x1F}), "the unknown field 500, a group, does not end, at byte 2 of 2"},
      {"OPUserRewardRet", bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1}),
       "flag runs past 10 bytes, at byte 1 of 12"},
      {"OPUserRewardRet", bytes({0x88, 0x80, 0x80, 0x80, 0x80, 0}), "a tag runs past 5 bytes, at byte 0 of 6"},
      {"OPUserRewardRet", endlessGroups, "messages and groups nest over 100 deep, at byte 101 of 1000"},
      {"Astrology", bytes({0x0A, 2, 1, 0x96}), "a number in targetStar is cut short, at byte 3 of 4"},
  };
  for (const auto& [type, wire, why] : cases) {
    const pb::Descriptor* descriptor = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
    // Unlike in expectWire, a failed ASSERT here ends the whole test, and the later cases do not
    // run.
    ASSERT_NE(descriptor, nullptr) << type;
    const std::unique_ptr<pb::Message> message(
        pb::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
    // Ties the table to the real parser: a reason is only worth checking for bytes that parse
    // refuses.
    EXPECT_FALSE(parse(wire, *message)) << why;
    // The whole text is compared, so a change of wording, path or offset shows up. The type name
    // is put in front here because every reason begins with it.
    EXPECT_EQ(whyUndecodable(wire, *message), type + ": " + why);
  }
}

}  // namespace
}  // namespace qel::protocol
