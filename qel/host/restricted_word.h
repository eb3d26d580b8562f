// The word filter.
#pragma once

#include <string_view>

#include "qel/host/interface.h"

namespace qel {

class RestrictedWord : public Interface {
 public:
  /// False when the text holds a banned word.
  virtual bool isStringOK(std::string_view text) const = 0;
  /// False when the text will not do as a league password.
  virtual bool isSecretOK(std::string_view text) const = 0;
};

}  // namespace qel
