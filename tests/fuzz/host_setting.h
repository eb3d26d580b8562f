// Whether a run plays under the kind host or the harsh one, as its environment says.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "qel/standin/pages/harshness.h"
#include "qel/standin/pages/stage.h"

namespace qel::fuzz {

/// `Harshness::harsh()` when QEL_HOST is "harsh", the kind host otherwise.
inline standin::Harshness hostOfEnvironment() {
  const char* host = std::getenv("QEL_HOST");
  return host && std::string_view(host) == "harsh" ? standin::Harshness::harsh() : standin::Harshness{};
}

inline bool isHarsh() { return hostOfEnvironment() != standin::Harshness{}; }

/// Whether an open page embeds another, the only kind on which the generic checks differ under the harsh host: they
/// give the replies themselves, and push no page over itself.
inline bool embedsAPage(const standin::Stage& stage) {
  return std::ranges::any_of(stage.scene.pages(), [](const auto& page) { return page->isEmbedded(); });
}

}  // namespace qel::fuzz
