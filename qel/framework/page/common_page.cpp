/*
 * Supplies the default handlers that log their own call when showLog is set, while the creation
 * line and unexpected events are logged regardless.
 */
#include "qel/framework/page/common_page.h"

#include "qel/framework/common/text.h"

namespace qel {

CommonPage::CommonPage(const PageContext& context, const CommonPageOptions& options)
    : Page(context, options.ptxiFile), showLog_(options.showLog), compactLog_(options.compactLog) {
  log("OnCreate__{}", name());
}

void CommonPage::onButton(std::string_view selector) {
  // The lambda keeps its own string, because the view passed in may not outlive the wiring.
  onButton(selector, [this, handler = std::string(selector)] { logDefault(handler); });
}

void CommonPage::onLoad() {
  logDefault("onLoad");
  Page::onLoad();
}

void CommonPage::onReceivePacket(int opcode) {
  // Logged only when no reply is wired at all; the base still runs either way.
  if (!hasReplies()) logDefault("onReceivePacket");
  Page::onReceivePacket(opcode);
}

void CommonPage::onReceiveMessage(const GameMessage& message) {
  if (!hasMessages()) logDefault("onReceiveMessage");
  Page::onReceiveMessage(message);
}

void CommonPage::onUnexpected(std::string_view event) {
  log("error===>unExpected event Name : {}->{}", name(), forLog(event));
}

void CommonPage::logDefault(std::string_view handler) const {
  if (!showLog_) return;
  compactLog_ ? log("{} {} called!", name(), handler) : log("{}   {}  called!", name(), handler);
}

}  // namespace qel
