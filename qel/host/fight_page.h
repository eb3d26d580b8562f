// The host's battle scene.
#pragma once

#include <string_view>

#include "qel/host/interface.h"

namespace qel {

enum class FightType { FT_Normal, FT_Playback };

/// Set up before the cover "FightPage" is shown.
class FightPage : public Interface {
 public:
  virtual void setMessage(std::string_view bytes) = 0;
  virtual void setFightType(FightType type) = 0;
};

}  // namespace qel
