// A page that a test wires from outside.
#pragma once

#include "qel/framework/page/page.h"
#include "tests/support/page_test.h"

namespace qel {

// Makes the page's wiring methods public, so that a test can attach handlers to a live page and
// count its packet errors; the fixture below registers it under "Open" and opens it with a layout
// of the test's choice.
class OpenPage final : public Page {
 public:
  explicit OpenPage(const PageContext& context) : Page(context, "Open.ptxi") {}

  using Page::dropMessagesWhenHubMovesOn;
  using Page::keepSubscriptionsOnExit;
  using Page::onButton;
  using Page::onButtons;
  using Page::onConfirmed;
  using Page::onPageClosed;
  using Page::onReply;
  using Page::registerMessages;
  using Page::registerPacket;

  int packetErrors = 0;

 private:
  void onPacketError() override { ++packetErrors; }
};

class OpenPageTest : public PageTest {
 protected:
  OpenPageTest() : PageTest([](FeatureLayer& made) { made.definePage<OpenPage>("Open"); }) {}

  /// Opens it with these elements in its layout.
  OpenPage& openPage(const std::string& elements = {}) {
    setLayout("Open", "<PageFrame>" + elements + "</PageFrame>");
    open("Open");
    // Clears the messages that opening has posted. The reference returned below is good only until
    // the page is destroyed.
    messages();
    return *layer().findPage<OpenPage>("Open");
  }

  Services game() { return Services(layer()); }
};

}  // namespace qel
