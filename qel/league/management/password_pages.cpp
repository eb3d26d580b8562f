// The league's password: changing it, and giving it to dissolve the league or to hand it over. A typed password is
// shown masked and lives no longer than its page is open.
#include <utility>

#include "qel/league/common/hand_offs.h"
#include "qel/league/common/hand_over.h"
#include "qel/league/common/league_page.h"
#include "qel/league/common/opcodes.h"
#include "qel/league/common/text_field.h"
#include "qel/league/management/install.h"

namespace qel::league {
namespace {

constexpr Request<OPTransferAlliance> OPCODE_TRANFER_ALLIANCE_C{40013};
constexpr Request<OPDissolution> OPCODE_DISSOLUTION_ALLIANCE_C{40037};
constexpr Request<OPSetPassword> OPCODE_SET_PASSWORD_ALLIANCE_C{40039};
constexpr Reply<OPSetPasswordRet> OPCODE_SET_PASSWORD_ALLIANCE_S{40040};

// Three fields share one input box. The button pressed decides which field receives the typed
// text, and only onConfirm looks at all three together.
class LeagueSecretPage final : public LeaguePage {
 public:
  explicit LeagueSecretPage(const PageContext& context) : LeaguePage(context, "LeagueSecretPage.ptxi") {
    onButton("onOldPassword", [this] { edit(old_); });
    onButton("onNewPassword", [this] { edit(new_); });
    onButton("onConfirmPassword", [this] { edit(repeated_); });
    onInput(&LeagueSecretPage::onTyped);
    onButton("onConfirm", &LeagueSecretPage::onConfirm);
    onButton("onClose", &LeagueSecretPage::close);
    onReply(OPCODE_SET_PASSWORD_ALLIANCE_S, &LeagueSecretPage::onChanged);
  }

 private:
  void onEnter() override {
    registerPacket();
    for (TextField* field : {&old_, &new_, &repeated_}) field->showPrompt();
  }

  void edit(TextField& field) {
    // Noted before the box opens, because the typed text arrives later without saying which field
    // it is for.
    edited_ = &field;
    showInputbox();
  }

  void onTyped(std::string typed) {
    // Null until one of the three buttons has been pressed; text that arrives before that is
    // dropped.
    if (edited_) edited_->accept(std::move(typed));
  }

  void onConfirm() {
    // Tested in the order old, new, repeated, and the first failure ends the test, so the player
    // gets one notice at a time.
    if (!old_.require("@LeagueSecretSrcNull") || !new_.require("@LeagueSecretDstNull") ||
        !repeated_.require("@LeagueSecretConfirmNull")) {
      return;
    }
    // Compared only here: the repeated password is not part of the request. Whether the old one is
    // right is left to the server's answer.
    if (new_.value() != repeated_.value()) return notice("@LeagueSecretDifference");
    OPSetPassword request;
    request.set_password(old_.value());
    request.set_newpassword(new_.value());
    send(OPCODE_SET_PASSWORD_ALLIANCE_C, request);
  }

  void onChanged() {
    notice("@LeagueSecretSuccess");
    // Reached only through the server's reply, so after a refusal the page can stay open with the
    // typed fields for another try.
    close();
  }

  void onExit() override {
    for (TextField* field : {&old_, &new_, &repeated_}) field->clear();
  }

  TextField old_{*this, passwordField("mOldPassword", "@InputOldSecret")};
  TextField new_{*this, passwordField("mNewPassword", "@InputNewSecret")};
  TextField repeated_{*this, passwordField("mConfirmPassword", "@InputConfirmSecret")};
  // Points at a member of this same page, so it cannot outlive its target.
  TextField* edited_ = nullptr;  ///< The field whose button was pressed last.
};

// One page for two tasks. The page that opens it hands over a DisKind, which picks the title and
// the request, and each task has a reply of its own.
class LeagueDissolutionPage final : public LeaguePage {
 public:
  // Names the variables that handedVariable may be asked for on this page. The member's id matters
  // only for a transfer.
  static HandOff handOff() { return HandOff::of({kDisKind, kChosenMemberId}); }

  explicit LeagueDissolutionPage(const PageContext& context) : LeaguePage(context, "LeagueDissolutionPage.ptxi") {
    onButton("onOldPassword", &LeagueDissolutionPage::showInputbox);
    onInput([this](std::string typed) { password_.accept(std::move(typed)); });
    onButton("onConfirm", &LeagueDissolutionPage::onConfirm);
    onButton("onClose", &LeagueDissolutionPage::close);
    onReply(OPCODE_DISSOLUTION_ALLIANCE_S, &LeagueDissolutionPage::onDissolved);
    onReply(OPCODE_TRANFER_ALLIANCE_S, [this] { finishHandOver(*this); });
  }

 private:
  /// Both read when they are needed; a second visit of the popup pushed over this one is handed its own, and this one
  /// reads its own when uncovered.
  DisKind kind() const { return DisKind{handedVariable(kDisKind).asUint}; }

  void onEnter() override {
    registerPacket();
    password_.showPrompt();
    // Any other kind matches neither line and leaves the titles as the layout has them; onConfirm
    // likewise sends nothing for it.
    if (kind() == DisKind::Dissolve) drawTitle("@LeagueDissolution");
    if (kind() == DisKind::Transfer) drawTitle("@LeagueAbdicateTitle");
  }

  void drawTitle(std::string_view key) {
    view().setText("mTitleTex1", text(key));
    view().setText("mTitleTex2", text(key));
  }

  void onConfirm() {
    if (!password_.require("@LeagueSecretNull")) return;
    if (kind() == DisKind::Dissolve) {
      OPDissolution request;
      request.set_password(password_.value());
      send(OPCODE_DISSOLUTION_ALLIANCE_C, request);
    } else if (kind() == DisKind::Transfer) {
      OPTransferAlliance request;
      // The id is handed over as an unsigned number, while the message field takes a signed one.
      request.set_targertplayerid(static_cast<int>(handedVariable(kChosenMemberId).asUint));
      request.set_password(password_.value());
      send(OPCODE_TRANFER_ALLIANCE_C, request);
    }
  }

  void onDissolved() {
    notice("@LeagueDissolutionPageSuccess");
    close();
    pages().showPage("MainPage");
  }

  // Runs however the page is left, so a password typed for one task is not still there when the
  // page is next opened for the other.
  void onExit() override { password_.clear(); }

  TextField password_{*this, passwordField("mInputPassword", "@LeagueInputPassWord")};
};

}  // namespace

void installPasswordPages(FeatureLayer& layer) {
  layer.definePage<LeagueSecretPage>("LeagueSecretPage");
  layer.definePage<LeagueDissolutionPage>("LeagueDissolutionPage");
}

}  // namespace qel::league
