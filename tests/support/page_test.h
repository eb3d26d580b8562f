// The fixture of every test that plays pages; see docs/testing.md.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "qel/framework/feature_layer.h"
#include "qel/standin/driver/driver.h"
#include "qel/standin/services/sample.h"
#include "tests/support/allocations.h"

namespace qel {

using standin::DriverError;
using standin::Failure;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Read once for all tests.
const standin::Sample& projectSample();

/// A fresh stand-in and layer on the project's sample. A complaint that the test has not taken fails it.
class PageTest : public testing::Test, public standin::Driver {
 protected:
  explicit PageTest(standin::Install install = {});
  ~PageTest() override;
};

/// A way in which a page may be away while a request of its own is on its way, and come back.
struct Away {
  const char* name;
  std::function<void()> leave;
  std::function<void()> back;
};

/// Under a host's page, in the background, unloaded and loaded again, closed and opened again: `press` gives the page
/// an event, `close` and `open` close it and open it again.
std::vector<Away> waysAway(FeatureLayer& layer, std::function<void(std::string_view event)> press,
                           std::function<void()> close, std::function<void()> open);

/// An answer that comes while its page is away: in each way, with a frame between the answer and the return or none.
struct AnsweredAway {
  std::string name;
  /// Leaves, lets `answer` come, and comes back, with a frame after.
  std::function<void(const std::function<void()>& answer)> run;
};

std::vector<AnsweredAway> answeredAway(standin::Driver& driver, const std::vector<Away>& ways);

namespace standin {
/// Shows the opcode and the bytes in hexadecimal when a test compares packets.
void PrintTo(const Packet& packet, std::ostream* out);
}  // namespace standin

}  // namespace qel
