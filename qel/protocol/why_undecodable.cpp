// Why bytes do not decode: a reading of the wire format as protobuf's parser does it, that stops at the first fault.
#include <cstdint>
#include <limits>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>

#include "qel/protocol/codec.h"

namespace qel::protocol {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::io::CodedInputStream;

/// The limits of protobuf's reading: how deep messages and groups nest, how many bytes a tag or a length takes and how
/// many any other varint does.
constexpr int kDeepestNesting = 100;
constexpr int kLongestTagOrLength = 5;
constexpr int kLongestVarint = 10;
/// Protobuf's wire types: no higher one exists.
enum WireType : std::uint32_t { kVarint, kFixed64, kDelimited, kStartGroup, kEndGroup, kFixed32 };

/// A field as a fault names it. Its path runs from the top message, by names, and by numbers where a message type lacks
/// the field; the name says whether the type knows it.
struct Named {
  std::string path;
  std::string name;

  /// The top message, which a fault does not name.
  static Named top() { return {}; }

  /// The field numbered `number`, which the type knows as `known`, or lacks (null).
  Named sub(const FieldDescriptor* known, std::uint32_t number) const {
    std::string last = known ? known->name() : std::to_string(number);
    std::string full = path.empty() ? std::move(last) : path + "." + last;
    return {full, known ? full : "the unknown field " + full};
  }

  /// " in reward", or nothing at the top.
  std::string within() const { return name.empty() ? "" : " in " + name; }
};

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

/// Reads bytes as protobuf's parser does, up to the first fault.
class Walk {
 public:
  explicit Walk(std::string_view bytes)
      : in_(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size())),
        size_(std::to_string(bytes.size())) {
    in_.PushLimit(static_cast<int>(bytes.size()));
  }

  /// Empty when the walk meets none.
  std::string faultAsA(const Descriptor& type) {
    fields(&type, Named::top(), 0, 0);
    return fault_;
  }

 private:
  /// Up to the limit, or to the end of the group numbered `group` (0 for none). False at a fault.
  bool fields(const Descriptor* type, const Named& where, int depth, std::uint32_t group) {
    if (depth > kDeepestNesting) {
      return fail(in_.CurrentPosition(), "messages and groups nest over " + std::to_string(kDeepestNesting) + " deep");
    }
    while (in_.BytesUntilLimit() > 0) {
      const int at = in_.CurrentPosition();
      std::uint64_t tag = 0;
      if (!varint(tag, "a tag" + where.within(), kLongestTagOrLength)) return false;
      const auto number = static_cast<std::uint32_t>(tag) >> 3;  // Beyond 32 bits, protobuf drops them.
      const auto wire = static_cast<std::uint32_t>(tag) & 7;
      if (number == 0) return fail(at, "a field numbered 0" + where.within());
      if (wire == kEndGroup) {
        if (number == group) return true;
        return fail(at, "the end of group " + std::to_string(number) + where.within() + ", which did not begin");
      }
      const FieldDescriptor* field = type ? type->FindFieldByNumber(static_cast<int>(number)) : nullptr;
      const Named named = where.sub(field, number);
      if (wire > kFixed32) {
        return fail(at, named.name + " has the wire type " + std::to_string(wire) + ", which none has");
      }
      if (!value(field, number, wire, named, depth)) return false;
    }
    return group == 0 || fail(in_.CurrentPosition(), where.name + ", a group, does not end");
  }

  /// A value of any wire type: one that is not its field's is kept among the unknown fields, as a field that the type
  /// lacks is.
  bool value(const FieldDescriptor* field, std::uint32_t number, std::uint32_t wire, const Named& named, int depth) {
    std::uint64_t ignored = 0;
    switch (wire) {
      case kVarint:
        return varint(ignored, named.name);
      case kFixed64:
        return skip(8, named.name);
      case kFixed32:
        return skip(4, named.name);
      case kStartGroup: {
        const bool typed = field && field->type() == FieldDescriptor::TYPE_GROUP;
        return fields(typed ? field->message_type() : nullptr, named, depth + 1, number);
      }
      default:  // Delimited: `fields` has refused the types that do not exist.
        return delimited(field, named, depth);
    }
  }

  /// A message, packed varints, or bytes that need no reading.
  bool delimited(const FieldDescriptor* field, const Named& named, int depth) {
    const int at = in_.CurrentPosition();
    std::uint64_t length = 0;
    if (!varint(length, "the length of " + named.name, kLongestTagOrLength)) return false;
    const int left = in_.BytesUntilLimit();
    if (length > static_cast<std::uint64_t>(left)) {
      return fail(at, named.name + " claims " + std::to_string(length) + " bytes, more than the " +
                          std::to_string(left) + " left");
    }
    const int size = static_cast<int>(length);
    const auto outer = in_.PushLimit(size);
    bool fine = true;
    if (field && field->type() == FieldDescriptor::TYPE_MESSAGE) {
      fine = fields(field->message_type(), named, depth + 1, 0);
    } else if (field && packsVarints(*field)) {
      std::uint64_t ignored = 0;
      while (fine && in_.BytesUntilLimit() > 0) fine = varint(ignored, "a number in " + named.name);
    } else {
      in_.Skip(size);
    }
    in_.PopLimit(outer);
    return fine;
  }

  /// False, with the fault kept, when the varint is cut short or runs past its longest.
  bool varint(std::uint64_t& value, const std::string& what, int longest = kLongestVarint) {
    const int at = in_.CurrentPosition();
    // One that fails with room left for the longest is too long; one that fails with less left is cut short.
    const bool roomForLongest = in_.BytesUntilLimit() >= kLongestVarint;
    const bool read = in_.ReadVarint64(&value);
    if (read && in_.CurrentPosition() - at <= longest) return true;
    const bool cut = !read && !roomForLongest;
    return fail(at, what + (cut ? " is cut short" : " runs past " + std::to_string(longest) + " bytes"));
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

std::string whyUndecodable(std::string_view bytes, const Message& message) {
  const Descriptor& type = *message.GetDescriptor();
  if (bytes.size() > std::numeric_limits<int>::max()) {
    return type.full_name() + ": " + std::to_string(bytes.size()) + " bytes, more than protobuf reads";
  }
  std::string fault = Walk(bytes).faultAsA(type);
  return type.full_name() + ": " + (fault.empty() ? "protobuf refuses them, though their wire format holds" : fault);
}

}  // namespace qel::protocol
