// The connection-lost popup, "ConnectFailedPage", which the host opens.
#include "qel/framework/page/page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

/// Its close button does nothing: the only way on is through the loading screen.
class ConnectFailedPage final : public Page {
 public:
  explicit ConnectFailedPage(const PageContext& context) : Page(context, "ConnectionFailedPopUp.ptxi") {
    logCreation();
    onButton("onDetermine", &ConnectFailedPage::onDetermine);
  }

 private:
  void onEnter() override { view().setText("mTitle", text("@LeaguePrompt")); }

  void onDetermine() {
    pages().showPage("MainPage");
    host().procedure.enterLoading();
    host().procedure.reEnterLoading();
  }
};

}  // namespace

void installConnectFailedPage(FeatureLayer& layer) { layer.definePage<ConnectFailedPage>("ConnectFailedPage"); }

}  // namespace qel
