#include "qel/protocol/units.h"

#include "qel/protocol/unit_tables.inc"

namespace qel::protocol {

namespace pb = google::protobuf;

std::vector<const pb::FileDescriptor*> units() {
  std::vector<const pb::FileDescriptor*> files;
  for (const auto* table : kUnitTables) {
    files.push_back(pb::DescriptorPool::generated_pool()->FindFileByName(table->filename));
  }
  return files;
}

// A link that takes this file for it takes the tables above, and with them every unit.
const pb::Descriptor* findMessageType(const std::string& name) {
  return pb::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
}

}  // namespace qel::protocol
