// Sound.
#pragma once

#include <string_view>

#include "qel/host/interface.h"

namespace qel {

// Plays a sound effect from the file the caller names.
class SoundManager : public Interface {
 public:
  virtual void playEffect(std::string_view file) = 0;
};

}  // namespace qel
