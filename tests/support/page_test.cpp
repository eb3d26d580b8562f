/*
 * Gives page tests one shared sample, a fixture that reports leftover complaints as failures, and
 * ready-made cases of a page that is away when its answer comes. A test hands its own ways to
 * press, close and open to `waysAway`, passes the result to `answeredAway`, and calls `run` on
 * each case with the function that delivers the answer.
 */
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

std::vector<AnsweredAway> answeredAway(standin::Driver& driver, const std::vector<Away>& ways) {
  std::vector<AnsweredAway> cases;
  for (const Away& way : ways) {
    for (const bool frameBetween : {true, false}) {
      // Each case copies its way but refers to the driver, which must outlive it.
      cases.push_back({fmt::format("{}, {}", way.name, frameBetween ? "a frame away" : "back at once"),
                       [&driver, way, frameBetween](const std::function<void()>& answer) {
                         way.leave();
                         answer();
                         if (frameBetween) driver.frames();
                         way.back();
                         driver.frames();
                       }});
    }
  }
  return cases;
}

void standin::PrintTo(const Packet& packet, std::ostream* out) {
  *out << packet.opcode << " [";
  // The cast keeps a byte such as 0xFF from being taken as negative where char is signed. Opcode
  // 105 with the bytes 8 and 1 prints as "105 [08 01]".
  for (std::size_t i = 0; i < packet.bytes.size(); ++i) {
    *out << fmt::format("{}{:02x}", i ? " " : "", static_cast<unsigned char>(packet.bytes[i]));
  }
  *out << "]";
}

std::vector<Away> waysAway(FeatureLayer& layer, std::function<void(std::string_view event)> press,
                           std::function<void()> close, std::function<void()> open) {
  // The names are views, so they must be literals: the returned function runs later.
  const auto events = [press](std::vector<std::string_view> names) {
    return [press, names] {
      for (const std::string_view name : names) press(name);
    };
  };
  return {
      {"under a host's page", events({"qelExit"}), events({"qelEnter"})},
      {"in the background",
       [&layer, exit = events({"qelExit"})] {
         layer.GamePrecedure_enterBackGround();
         exit();
       },
       [&layer, enter = events({"qelEnter"})] {
         layer.GamePrecedure_enterForeground();
         enter();
       }},
      {"unloaded and loaded", events({"qelExit", "qelUnLoad"}), events({"qelLoad", "qelEnter"})},
      {"closed and opened", std::move(close), std::move(open)},
  };
}

}  // namespace qel
