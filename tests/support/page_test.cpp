#include "tests/support/page_test.h"

#include "standin/services/sample.h"

namespace qel {

const standin::Sample& projectSample() {
  static const standin::Sample sample(QEL_SOURCE_DIR "/sample");
  return sample;
}

PageTest::PageTest(standin::Install install) : Driver(projectSample(), std::move(install)) {}

PageTest::~PageTest() {
  for (const std::string& complaint : complaints()) ADD_FAILURE() << "The stand-in complains: " << complaint;
}

}  // namespace qel
