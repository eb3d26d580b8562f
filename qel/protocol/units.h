// Every unit's messages, for a program that finds their types by name. protobuf registers a unit's messages in its
// generated pool from the unit's own object file, which a static link keeps only once something names it: these
// functions name every unit, so that a program that calls one finds every type.
#pragma once

#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>

#include "qel/protocol/export.h"

namespace qel::protocol {

/// Every unit's file, in the order of their names.
QEL_PROTOCOL_EXPORT std::vector<const google::protobuf::FileDescriptor*> units();

/// The message type of that full name in any unit, or null.
QEL_PROTOCOL_EXPORT const google::protobuf::Descriptor* findMessageType(const std::string& name);

}  // namespace qel::protocol
