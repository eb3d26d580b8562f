// What holds for every message of every unit in qel/protocol/. A new unit is covered without being listed.
#include "qel/protocol/units.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include "qel/protocol/codec.h"

namespace qel::protocol {
namespace {

namespace pb = google::protobuf;
using namespace std::string_view_literals;

std::unique_ptr<pb::Message> make(const pb::Descriptor* type) {
  return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

/// Text format that sets every field of `type`, down to `depth` levels of messages.
std::string everyField(const pb::Descriptor* type, int depth) {
  std::string text;
  for (int i = 0; i < type->field_count(); ++i) {
    const pb::FieldDescriptor* field = type->field(i);
    switch (field->cpp_type()) {
      case pb::FieldDescriptor::CPPTYPE_MESSAGE:
        if (depth > 0) text += field->name() + " { " + everyField(field->message_type(), depth - 1) + "} ";
        break;
      case pb::FieldDescriptor::CPPTYPE_STRING:
        text += field->name() + ": '龙魂' ";
        break;
      case pb::FieldDescriptor::CPPTYPE_ENUM:
        text += field->name() + ": " + field->enum_type()->value(0)->name() + " ";
        break;
      case pb::FieldDescriptor::CPPTYPE_BOOL:
        text += field->name() + ": true ";
        break;
      default:
        text += field->name() + ": " + std::to_string(300 + i) + " ";
    }
  }
  return text;
}

std::unique_ptr<pb::Message> makeFilled(const pb::Descriptor* type) {
  auto message = make(type);
  EXPECT_TRUE(pb::TextFormat::ParseFromString(everyField(type, 8), message.get())) << type->full_name();
  return message;
}

/// The lengths at which `wire` can be cut between two top-level fields.
std::set<std::size_t> fieldBoundaries(const std::string& wire) {
  pb::UnknownFieldSet fields;
  EXPECT_TRUE(fields.ParseFromString(wire));
  std::set<std::size_t> boundaries;
  for (std::string prefix; !fields.empty(); boundaries.insert(prefix.size())) {
    fields.DeleteSubrange(fields.field_count() - 1, 1);
    fields.SerializeToString(&prefix);
  }
  return boundaries;
}

class EveryMessage : public testing::Test {
 protected:
  // Every unit of the folder is among units(), which a program that links qel::protocol statically relies on to find
  // a type by name.
  void SetUp() override {
    std::set<std::string> listed;
    for (const auto* unit : units()) {
      ASSERT_NE(unit, nullptr);
      listed.insert(unit->name());
      for (int i = 0; i < unit->message_type_count(); ++i) add(unit->message_type(i));
    }
    std::set<std::string> folder;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QEL_SOURCE_DIR) / "qel/protocol")) {
      if (entry.path().extension() == ".proto") folder.insert(entry.path().filename().string());
    }
    ASSERT_EQ(listed, folder);
    ASSERT_FALSE(types_.empty());
  }

  std::vector<const pb::Descriptor*> types_;

 private:
  void add(const pb::Descriptor* type) {
    types_.push_back(type);
    for (int i = 0; i < type->nested_type_count(); ++i) add(type->nested_type(i));
  }

  pb::LogSilencer quietAboutBrokenUtf8_;
};

TEST_F(EveryMessage, CanBeBuiltAndParsed) {
  for (const pb::Descriptor* type : types_) {
    const auto sent = makeFilled(type);
    const auto received = make(type);
    ASSERT_TRUE(parse(serialize(*sent), *received)) << type->full_name();
    EXPECT_EQ(received->DebugString(), sent->DebugString()) << type->full_name();
  }
}

TEST_F(EveryMessage, GoesOutCompleteAndMayArriveEmpty) {
  for (const pb::Descriptor* type : types_) {
    const auto message = make(type);
    EXPECT_TRUE(message->ParseFromString(serialize(*message))) << type->full_name();  // As strict as a server.
    EXPECT_TRUE(parse({}, *message)) << type->full_name();
    EXPECT_EQ(message->ByteSizeLong(), 0U) << type->full_name();
  }
}

// A cut between two fields cannot be told from a message that lacks the later ones.
TEST_F(EveryMessage, FailsToParseWhenCutInsideAField) {
  for (const pb::Descriptor* type : types_) {
    const auto message = makeFilled(type);
    const std::string wire = serialize(*message);
    const auto boundaries = fieldBoundaries(wire);
    for (std::size_t size = 0; size < wire.size(); ++size) {
      ASSERT_EQ(parse(wire.substr(0, size), *message), boundaries.contains(size))
          << type->full_name() << " cut to " << size;
    }
  }
}

TEST_F(EveryMessage, FailsToParseMalformedBytes) {
  const std::string endlessGroups(1000, '\x0B');
  for (const pb::Descriptor* type : types_) {
    for (const std::string_view wire : {
             "\x00\x00"sv,                                          // Tag 0.
             "\x0F\x01"sv,                                          // No such wire type.
             "\x0C"sv,                                              // The end of a group that never began.
             "\x0A\xFF\xFF\xFF\xFF\x07"sv,                          // A length of 2 GB.
             "\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"sv,  // A number of eleven bytes.
             std::string_view(endlessGroups),
         }) {
      EXPECT_FALSE(parse(wire, *make(type))) << type->full_name() << " took " << testing::PrintToString(wire);
    }
  }
}

// Damaged messages reach the nested parsers, which pure noise seldom does. Either may decode by chance.
TEST_F(EveryMessage, SurvivesNoiseAndDamage) {
  std::mt19937 random(1);
  for (const pb::Descriptor* type : types_) {
    const auto message = makeFilled(type);
    const std::string intact = serialize(*message);
    for (int round = 0; round < 20; ++round) {
      std::string noise(1 + random() % 64, '\0');
      for (char& byte : noise) byte = static_cast<char>(random());
      std::string damaged = intact;
      if (!damaged.empty()) damaged[random() % damaged.size()] = noise.front();

      for (const std::string& wire : {noise, damaged}) {
        if (!parse(wire, *message)) continue;
        EXPECT_TRUE(make(type)->ParseFromString(serialize(*message))) << type->full_name();
      }
    }
  }
}

// The reason for a log line reads bytes as protobuf does: it finds a fault in those, and only those, that fail.
TEST_F(EveryMessage, IsToldWhyBytesDoNotDecodeWhereTheyDoNot) {
  std::mt19937 random(2);
  for (const pb::Descriptor* type : types_) {
    const std::string intact = serialize(*makeFilled(type));
    std::vector<std::string> wires;
    for (std::size_t size = 0; size < intact.size(); ++size) wires.push_back(intact.substr(0, size));
    for (int round = 0; round < 20; ++round) {
      std::string noise(1 + random() % 64, '\0');
      for (char& byte : noise) byte = static_cast<char>(random());
      wires.push_back(noise);
      if (intact.empty()) continue;
      wires.push_back(intact);
      wires.back()[random() % intact.size()] = noise.front();
    }
    const auto message = make(type);
    for (const std::string& wire : wires) {
      const std::string why = whyUndecodable(wire, *message);
      EXPECT_EQ(why.ends_with("though their wire format holds"), parse(wire, *message))
          << type->full_name() << " " << testing::PrintToString(wire) << ": " << why;
    }
  }
}

}  // namespace
}  // namespace qel::protocol
