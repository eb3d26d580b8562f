// The device's services.
#pragma once

#include <string>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

class LibOS : public Interface {
 public:
  /// Opens the system text input; see `PtxScriptContainer::registerLibOS`. A cancelled box sends nothing.
  virtual void showInputbox(bool multiline) = 0;
  virtual void analyticsLogEvent(std::string_view event) = 0;
  /// The sales channel of this build.
  virtual std::string getClientChannel() const = 0;

  virtual void WeChatInit(std::string_view appId) = 0;
  virtual bool WeChatIsInstalled() const = 0;
  virtual void WeChatOpen() = 0;
  virtual void WeChatInstall() = 0;
};

}  // namespace qel
