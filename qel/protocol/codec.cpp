#include "qel/protocol/codec.h"

#include <cstdint>
#include <limits>
#include <memory>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>

namespace qel::protocol {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::io::CodedInputStream;

/// Marks an unset field as present; reading it gives its declared default.
void setToDefault(Message& message, const FieldDescriptor* field) {
  const auto& access = *message.GetReflection();
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return access.SetInt32(&message, field, field->default_value_int32());
    case FieldDescriptor::CPPTYPE_INT64:
      return access.SetInt64(&message, field, field->default_value_int64());
    case FieldDescriptor::CPPTYPE_UINT32:
      return access.SetUInt32(&message, field, field->default_value_uint32());
    case FieldDescriptor::CPPTYPE_UINT64:
      return access.SetUInt64(&message, field, field->default_value_uint64());
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return access.SetDouble(&message, field, field->default_value_double());
    case FieldDescriptor::CPPTYPE_FLOAT:
      return access.SetFloat(&message, field, field->default_value_float());
    case FieldDescriptor::CPPTYPE_BOOL:
      return access.SetBool(&message, field, field->default_value_bool());
    case FieldDescriptor::CPPTYPE_ENUM:
      return access.SetEnum(&message, field, field->default_value_enum());
    case FieldDescriptor::CPPTYPE_STRING:
      return access.SetString(&message, field, field->default_value_string());
    case FieldDescriptor::CPPTYPE_MESSAGE:
      access.MutableMessage(&message, field);
  }
}

void fillRequired(Message& message) {
  const auto& access = *message.GetReflection();
  const auto& type = *message.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor* field = type.field(i);
    if (field->is_required() && !access.HasField(message, field)) setToDefault(message, field);
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
    if (field->is_repeated()) {
      for (int k = 0; k < access.FieldSize(message, field); ++k) {
        fillRequired(*access.MutableRepeatedMessage(&message, field, k));
      }
    } else if (access.HasField(message, field)) {
      fillRequired(*access.MutableMessage(&message, field));
    }
  }
}

/// How deep protobuf lets messages and groups nest, and how many bytes it reads for a tag or a length.
constexpr int kMostNesting = 100;
constexpr int kMostTagBytes = 5;
/// Protobuf's wire types: no higher one exists.
enum WireType : std::uint32_t { kVarint, kFixed64, kDelimited, kStartGroup, kEndGroup, kFixed32 };

std::string joined(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }
std::string within(const std::string& path) { return path.empty() ? "" : " in " + path; }

/// Whether a packed field holds varints, which can be cut short.
bool packsVarints(const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_SFIXED32:
    case FieldDescriptor::TYPE_FLOAT:
    case FieldDescriptor::TYPE_FIXED64:
    case FieldDescriptor::TYPE_SFIXED64:
    case FieldDescriptor::TYPE_DOUBLE:
      return false;
    default:
      return field.is_packable();
  }
}

/// Reads bytes as protobuf's parser does, up to the first fault. A field is named by its path from the top message,
/// and by its number where its message type lacks it.
class Walk {
 public:
  explicit Walk(std::string_view bytes)
      : in_(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size())),
        size_(std::to_string(bytes.size())) {
    in_.PushLimit(static_cast<int>(bytes.size()));
  }

  /// Empty when the walk meets none.
  std::string faultAsA(const Descriptor& type) {
    fields(&type, "", 0, 0);
    return fault_;
  }

 private:
  /// Up to the limit, or to the end of the group numbered `group` (0 for none). False at a fault.
  bool fields(const Descriptor* type, const std::string& path, int depth, std::uint32_t group) {
    if (depth > kMostNesting) {
      return fail(in_.CurrentPosition(), "messages and groups nest over " + std::to_string(kMostNesting) + " deep");
    }
    while (in_.BytesUntilLimit() > 0) {
      const int at = in_.CurrentPosition();
      std::uint64_t tag = 0;
      if (!varint(tag, "a tag" + within(path), kMostTagBytes)) return false;
      const auto number = static_cast<std::uint32_t>(tag) >> 3;  // Beyond 32 bits, protobuf drops them.
      const auto wire = static_cast<std::uint32_t>(tag) & 7;
      if (number == 0) return fail(at, "a field numbered 0" + within(path));
      if (wire == kEndGroup) {
        if (number == group) return true;
        return fail(at, "the end of group " + std::to_string(number) + within(path) + ", which did not begin");
      }
      const FieldDescriptor* field = type ? type->FindFieldByNumber(static_cast<int>(number)) : nullptr;
      const std::string name = joined(path, field ? field->name() : std::to_string(number));
      if (wire > kFixed32) return fail(at, name + " has the wire type " + std::to_string(wire) + ", which none has");
      if (!value(field, number, wire, name, depth)) return false;
    }
    return group == 0 || fail(in_.CurrentPosition(), path + ", a group, does not end");
  }

  /// A value of any wire type: one that is not its field's is kept among the unknown fields, as a field that the type
  /// lacks is.
  bool value(const FieldDescriptor* field, std::uint32_t number, std::uint32_t wire, const std::string& name,
             int depth) {
    std::uint64_t ignored = 0;
    switch (wire) {
      case kVarint:
        return varint(ignored, name);
      case kFixed64:
        return skip(8, name);
      case kFixed32:
        return skip(4, name);
      case kStartGroup: {
        const bool typed = field && field->type() == FieldDescriptor::TYPE_GROUP;
        return fields(typed ? field->message_type() : nullptr, name, depth + 1, number);
      }
      default:  // Delimited: `fields` has refused the types that do not exist.
        return delimited(field, name, depth);
    }
  }

  /// A message, packed varints, or bytes that need no reading.
  bool delimited(const FieldDescriptor* field, const std::string& name, int depth) {
    const int at = in_.CurrentPosition();
    std::uint64_t length = 0;
    if (!varint(length, "the length of " + name, kMostTagBytes)) return false;
    const int left = in_.BytesUntilLimit();
    if (length > static_cast<std::uint64_t>(left)) {
      return fail(
          at, name + " claims " + std::to_string(length) + " bytes, more than the " + std::to_string(left) + " left");
    }
    const int size = static_cast<int>(length);
    const auto outer = in_.PushLimit(size);
    bool fine = true;
    if (field && field->type() == FieldDescriptor::TYPE_MESSAGE) {
      fine = fields(field->message_type(), name, depth + 1, 0);
    } else if (field && packsVarints(*field)) {
      std::uint64_t ignored = 0;
      while (fine && in_.BytesUntilLimit() > 0) fine = varint(ignored, "a number in " + name);
    } else {
      in_.Skip(size);
    }
    in_.PopLimit(outer);
    return fine;
  }

  /// False, with the fault kept, when the varint is cut short or runs past its most bytes.
  bool varint(std::uint64_t& value, const std::string& what, int mostBytes = 10) {
    const int at = in_.CurrentPosition();
    const bool roomForTen = in_.BytesUntilLimit() >= 10;
    const bool read = in_.ReadVarint64(&value);
    if (read && in_.CurrentPosition() - at <= mostBytes) return true;
    const bool cut = !read && !roomForTen;
    return fail(at, what + (cut ? " is cut short" : " runs past " + std::to_string(mostBytes) + " bytes"));
  }

  bool skip(int size, const std::string& what) {
    const int at = in_.CurrentPosition();
    return in_.Skip(size) || fail(at, what + " is cut short");
  }

  bool fail(int at, std::string what) {
    fault_ = std::move(what) + ", at byte " + std::to_string(at) + " of " + size_;
    return false;
  }

  CodedInputStream in_;
  std::string size_;
  std::string fault_;
};

}  // namespace

std::string serialize(const Message& message) {
  if (message.IsInitialized()) return message.SerializeAsString();
  const std::unique_ptr<Message> complete(message.New());
  complete->CopyFrom(message);
  fillRequired(*complete);
  return complete->SerializePartialAsString();
}

bool parse(std::string_view bytes, Message& message) {
  return bytes.size() <= std::numeric_limits<int>::max() &&
         message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

std::string whyUndecodable(std::string_view bytes, const Message& message) {
  const Descriptor& type = *message.GetDescriptor();
  if (bytes.size() > std::numeric_limits<int>::max()) {
    return type.full_name() + ": " + std::to_string(bytes.size()) + " bytes, more than protobuf reads";
  }
  std::string fault = Walk(bytes).faultAsA(type);
  return type.full_name() + ": " + (fault.empty() ? "protobuf refuses them, though their wire format holds" : fault);
}

}  // namespace qel::protocol
