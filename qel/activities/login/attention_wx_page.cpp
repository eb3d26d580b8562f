// The invitation to follow the game's WeChat account.
#include "qel/activities/login/install.h"
#include "qel/framework/page/page.h"

namespace qel::activities {
namespace {

class AttentionWXPage final : public Page {
 public:
  explicit AttentionWXPage(const PageContext& context) : Page(context, "WeChat.ptxi") {
    logCreation();
    logSteps({Step::onExit, Step::onUnLoad});
    onButton("onWeChat", &AttentionWXPage::onWeChat);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    // Hidden and emptied until onEnter has the text, so the layout's own wording is not shown
    // first.
    view().setVisible("mDescription", false);
    view().setText("mDescription", "");
  }

  void onEnter() override {
    const auto description = text("@ALongDescription");
    const auto width = common().getSettingInt("AttentionWXLineCount");
    view().setVisible("mDescription", true);
    // Without the setting the text goes in unbroken; a setting of 0 still counts as present and is
    // passed on as the width.
    view().setText("mDescription", width ? host().maths.stringAutoReturnForQel(description, *width, 0) : description);
  }

  void onWeChat() {
    LibOS& device = host().libOS;
    device.WeChatInit(setting("WeChatAppId"));
    // Where WeChat is missing, the press ends with the install call, and opening it takes another
    // press.
    if (!device.WeChatIsInstalled()) return device.WeChatInstall();
    device.WeChatOpen();
  }
};

}  // namespace

void installAttentionWXPage(FeatureLayer& layer) { layer.definePage<AttentionWXPage>("AttentionWXPage"); }

}  // namespace qel::activities
