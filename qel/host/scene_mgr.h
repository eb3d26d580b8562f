// What comes back after a fight.
#pragma once

#include <string_view>

#include "qel/host/interface.h"

namespace qel {

enum class RebuildMode { Pushed = 1, Base = 2 };

class SceneMgr : public Interface {
 public:
  /// Names a page to open again when the next fight scene has ended, in the order of the calls.
  virtual void addRebuildPages(std::string_view pageName, RebuildMode mode) = 0;
};

}  // namespace qel
