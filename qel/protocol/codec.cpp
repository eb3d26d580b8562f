/*
 * Encodes and decodes protobuf messages while tolerating required fields that nobody set. Encoding
 * a complete message is direct; an incomplete one is copied, the copy's gaps are filled level by
 * level through reflection, and the copy is encoded, so the caller's message stays as it was.
 * Decoding fills nothing in: it just leaves out the check for required fields.
 */
#include "qel/protocol/codec.h"

#include <limits>
#include <memory>

#include <google/protobuf/descriptor.h>

namespace qel::protocol {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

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
    // Creating the submessage is enough to mark it present. Its own required fields are still
    // unset here; fillRequired fills them when it descends.
    case FieldDescriptor::CPPTYPE_MESSAGE:
      access.MutableMessage(&message, field);
  }
}

void fillRequired(Message& message) {
  const auto& access = *message.GetReflection();
  const auto& type = *message.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor* field = type.field(i);
    // This comes before the descent below, so a required submessage created here is entered as
    // well. Testing is_required() first also keeps HasField away from repeated fields, for which
    // reflection does not allow it.
    if (field->is_required() && !access.HasField(message, field)) setToDefault(message, field);
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
    if (field->is_repeated()) {
      for (int k = 0; k < access.FieldSize(message, field); ++k) {
        fillRequired(*access.MutableRepeatedMessage(&message, field, k));
      }
    } else if (access.HasField(message, field)) {
      // An unset optional submessage is not entered, since MutableMessage would create it and send
      // it out.
      fillRequired(*access.MutableMessage(&message, field));
    }
  }
}

}  // namespace

std::string serialize(const Message& message) {
  if (message.IsInitialized()) return message.SerializeAsString();
  const std::unique_ptr<Message> complete(message.New());
  complete->CopyFrom(message);
  fillRequired(*complete);
  return complete->SerializePartialAsString();
}

bool parse(std::string_view bytes, Message& message) {
  // The size is tested before the cast, as a larger one would not fit the int that protobuf takes.
  // Bytes refused here leave the message untouched.
  return bytes.size() <= std::numeric_limits<int>::max() &&
         message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace qel::protocol
