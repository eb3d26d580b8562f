// The system's text input.
#include "qel/standin/pages/text_input.h"

#include "qel/standin/pages/drawing.h"
#include "qel/standin/pages/stage.h"

namespace qel::standin {

// Shows a box for typing in the scene, redraws the draft with a bar after it on each change, and
// hands the text over through the stage's bus once the box is closed.
void TextInput::open() {
  close();
  box_ = loadLayout(stage_.scene, "HostInput");
  box_->registerFunctionHandler([this](std::string_view event) {
    if (event == "hostConfirm") confirm();
    if (event == "onClose") close();
  });
  stage_.scene.root().addChild(box_, kInputDepth);
  setDraft({});
}

void TextInput::close() {
  if (const auto box = std::move(box_)) box->removeFromParent();
}

void TextInput::setDraft(std::string text) {
  draft_ = std::move(text);
  if (box_) setText(*box_, "hostDraft", draft_ + "|");
}

void TextInput::confirm() {
  if (!isOpen()) return;
  close();
  // The draft is emptied as the lambda is made, so the text travels in the capture and a box
  // opened before the call runs cannot change it.
  stage_.bus.defer([this, text = std::exchange(draft_, {})] { stage_.scene.deliverText(text); });
}

}  // namespace qel::standin
