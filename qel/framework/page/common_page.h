// The page class with fixed log lines.
#pragma once

#include <string_view>

#include "qel/framework/export.h"
#include "qel/framework/page/page.h"

namespace qel {

struct CommonPageOptions {
  std::string_view ptxiFile;  ///< Loaded by the default `onLoad`.
  bool showLog = false;       ///< Every default handler logs its call.
  bool compactLog = false;    ///< That line has single blanks between its words.
};

/// Logs its creation and each event that it has no handler for. A page that inherits another's handlers derives from
/// that page's class.
class QEL_FRAMEWORK_EXPORT CommonPage : public Page {
 protected:
  explicit CommonPage(const PageContext& context, const CommonPageOptions& options = {});

  using Page::onButton;
  /// A selector that is expected and has only the default handler.
  void onButton(std::string_view selector);

  void onInit() override { logDefault("onInit"); }
  void onLoad() override;
  void onEnter() override { logDefault("onEnter"); }
  void onExecute() override { logDefault("onExecute"); }
  void onExit() override { logDefault("onExit"); }
  void onUnload() override { logDefault("onUnload"); }
  void onAnimationDone(std::string_view) override { logDefault("onAnimationDone"); }
  void onPacketError() override { logDefault("onPacketError"); }
  void onReceivePacket(int opcode) override;
  void onReceiveMessage(const GameMessage& message) override;
  void onUnexpected(std::string_view event) override;

 private:
  void logDefault(std::string_view handler) const;

  bool showLog_;
  bool compactLog_;
};

}  // namespace qel
