// Opening one page again and again with its sample data, to measure it.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "qel/standin/driver/driver.h"
#include "qel/standin/services/sample.h"

namespace qel::fuzz {

/// For each page that a tour makes, the first such tour.
std::map<std::string, const standin::SampleFile*> toursByPage(const standin::Sample& sample);
/// The same for the checks that take every page in turn (docs/testing.md): only the page that `QEL_PAGE` names, if it
/// names one, so that a new page is checked alone.
std::map<std::string, const standin::SampleFile*> pagesToCheck(const standin::Sample& sample);
/// Whether `QEL_PAGE` names a page: a check of every page then does not ask that some page have what it checks.
bool checksOnePage();

/// The page's buttons that a player can tap as it stands, by their selectors.
std::vector<std::string> tappable(standin::Driver& game, const std::string& page);

/// Whether the heap's live bytes can be measured, which only AddressSanitizer does.
bool measuresHeap();

/// A flat heap may still differ by this many bytes, as a kept text, such as a random name, varies in length.
inline constexpr std::ptrdiff_t kHeapSlack = 64;

class PageVisit {
 public:
  /// Plays the tour until it has made the page, and keeps the replies that filled it. Under the harsh host that
  /// `hostOfEnvironment` names, the host then gives embedded containers their lifecycle and stacks a page pushed over
  /// itself; the replies that the checks give come when given.
  PageVisit(const standin::Sample& sample, const standin::SampleFile& tour, std::string page);

  /// From the push to the first frame after those replies.
  void open();
  /// Also lets notices fade, and forgets what the stand-in has recorded.
  void close();
  /// The bytes that the heap holds more after that many further visits.
  std::ptrdiff_t heapGrowth(int visits);

  standin::Driver& game() { return game_; }
  const std::vector<standin::Packet>& replies() const { return replies_; }

 private:
  standin::Driver game_;
  std::string page_;
  std::vector<standin::Packet> replies_;
};

}  // namespace qel::fuzz
