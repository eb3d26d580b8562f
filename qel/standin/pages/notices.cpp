// Notices that show for a moment above everything.
#include "qel/standin/pages/notices.h"

#include "qel/standin/pages/drawing.h"
#include "qel/standin/pages/stage.h"

namespace qel::standin {
namespace {

// Shows short texts in a pile above the pages, the newest at the bottom. Msg_Box records the text
// as given, shows its translation, and moves the older notices up by the height of the new one.
// Each notice removes itself after two seconds, or sooner when a fourth one arrives.
constexpr std::size_t kMaxShown = 3;

}  // namespace

Notices::Notices(Stage& stage) : stage_(stage), holder_(stage.scene.make()) {
  holder_->setPosition({0, kScreen.height * 0.7F});  // Above the text of a small popup.
  stage.scene.root().addChild(holder_, kNoticeDepth);
}

void Notices::Msg_Box(std::string_view text, std::optional<Color3B> color) {
  shown.add(std::string(text));
  const auto notice = loadLayout(stage_.scene, "HostNotice");
  setText(*notice, "hostText", stage_.services.language.getString(text));
  if (Node* label = notice->find("hostText"); label && color) label->setColor(*color);

  // Equality is enough, as only this method adds to the holder, one notice per call.
  if (holder_->children().size() == kMaxShown) holder_->children().front()->removeFromParent();
  for (const auto& older : holder_->children()) {
    older->setPosition(older->getPosition() + Point{0, notice->getContentSize().height});
  }
  holder_->addChild(notice);
  // The action holds a plain pointer: a shared one would let the node own itself through its
  // action.
  notice->runAction(
      Sequence{{DelayTime{1.6F}, FadeOut{0.4F}, CallFunc{[node = notice.get()] { node->removeFromParent(); }}}});
}

}  // namespace qel::standin
