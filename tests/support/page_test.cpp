#include "tests/support/page_test.h"

#include <fmt/format.h>

#include "qel/standin/services/sample.h"

namespace qel {

const standin::Sample& projectSample() {
  static const standin::Sample sample(QEL_SOURCE_DIR "/sample");
  return sample;
}

PageTest::PageTest(standin::Install install) : Driver(projectSample(), std::move(install)) {}

PageTest::~PageTest() {
  for (const std::string& complaint : complaints()) ADD_FAILURE() << "The stand-in complains: " << complaint;
}

void standin::PrintTo(const Packet& packet, std::ostream* out) {
  *out << packet.opcode << " [";
  for (std::size_t i = 0; i < packet.bytes.size(); ++i) {
    *out << fmt::format("{}{:02x}", i ? " " : "", static_cast<unsigned char>(packet.bytes[i]));
  }
  *out << "]";
}

}  // namespace qel
