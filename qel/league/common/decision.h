// The yes-or-no popups that ask before a request goes out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qel/framework/page/page.h"

namespace qel::league {

/// What is absent or empty stays as the layout has it.
struct DecisionTexts {
  std::string_view titleKey;
  std::optional<std::string> question;
  std::string_view yesKey;
  std::string_view noKey;
};

/// `Base` is one of the league's two page classes. A popup wires its reply, and closes itself when that comes.
template <class Base>
class Decision : public Base {
 protected:
  explicit Decision(const PageContext& context) : Base(context, {"Decision"}) {
    this->onButton("onYes", &Decision::onYes);
    this->onButton("onNo", &Decision::onNo);
    this->onButton("onClose", &Decision::onNo);
  }

  virtual DecisionTexts texts() const = 0;
  /// Sends the request, at every press.
  virtual void onYes() = 0;
  virtual void onNo() { this->close(); }

 private:
  void onEnter() final {
    this->registerPacket();
    const DecisionTexts shown = texts();
    const View view = this->view();
    if (shown.question) view.setText("mDecisionTex", *shown.question);
    view.setText("mTitle", this->text(shown.titleKey));
    if (!shown.yesKey.empty()) view.setText("mYesTex", this->text(shown.yesKey));
    if (!shown.noKey.empty()) view.setText("mNoTex", this->text(shown.noKey));
  }
};

}  // namespace qel::league
