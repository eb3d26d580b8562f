// The editors of the league's two texts: the declaration that outsiders read, and the notice on the league home.
#include <optional>
#include <string>
#include <utility>

#include "qel/league/common/league_page.h"
#include "qel/league/common/text_field.h"
#include "qel/league/management/install.h"

namespace qel::league {
namespace {

constexpr Request<OPUpdateNotice> OPCODE_UPDATE_ALLIANCE_NOTICE_C{40025};
constexpr Reply<OPUpdateNoticeRet> OPCODE_UPDATE_ALLIANCE_NOTICE_S{40026};
constexpr Request<OPDeclaration> OPCODE_DECLARATION_ALLIANCE_C{40043};
constexpr Reply<OPDeclarationRet> OPCODE_DECLARATION_ALLIANCE_S{40044};

constexpr std::string_view kContent = "mContent";
constexpr int kContentWidth = 17;
constexpr TextFieldOptions kDeclarationField{kContent, {}, {.maxLength = 15}, "@LeagueDecTexNum", kContentWidth};
constexpr TextFieldOptions kNoticeField{kContent, {}, {.maxLength = 40}, "@LeagueDecTexNum40", kContentWidth};

/// One for each editor.
struct EditorState {
  std::optional<std::string> contentTex;  ///< The text last sent, which the reply does not repeat.
};

class Editor : public LeaguePage {
 protected:
  Editor(const PageContext& context, const TextFieldOptions& field, std::string OwnLeague::*edited)
      : LeaguePage(context, "LeagueDeclarationPage.ptxi"), field_(*this, field), held_(ownLeague().*edited) {
    onButton("onInput", &Editor::showInputbox);
    onInput([this](std::string typed) { field_.accept(std::move(typed)); });
    onButton("onClose", &Editor::close);
  }

  /// An unchanged text only closes the editor.
  template <class M>
  void confirm(Request<M> opcode, const std::string& edited) {
    if (edited == held_) return close();
    M request;
    request.set_info(edited);
    send(opcode, request);
    state_.contentTex = edited;
  }

  /// The text that went out, not one typed since. A reply when nothing was sent keeps the held text, not an empty one.
  void storeSentText() { held_ = state_.contentTex.value_or(held_); }

  TextField field_;
  std::string& held_;

 private:
  EditorState& state_ = layer().state<EditorState>(name());
};

/// Sends the text as its label shows it, line breaks included.
class LeagueDeclarationPage final : public Editor {
 public:
  explicit LeagueDeclarationPage(const PageContext& context)
      : Editor(context, kDeclarationField, &OwnLeague::declaration) {
    onButton("onConfirm", &LeagueDeclarationPage::onConfirm);
    onReply(OPCODE_DECLARATION_ALLIANCE_S, &LeagueDeclarationPage::onChanged);
  }

 private:
  void onEnter() override {
    registerPacket();
    view().setText(kContent, held_);
  }

  void onConfirm() {
    if (const auto shown = view().text(kContent)) confirm(OPCODE_DECLARATION_ALLIANCE_C, *shown);
  }

  void onChanged() {
    notice("@LeagueDeclarationModifySuccess");
    storeSentText();
    close();
  }
};

/// Sends the text as it was typed: every page that shows the notice wraps it itself.
class LeagueNoticeWritePage final : public Editor {
 public:
  explicit LeagueNoticeWritePage(const PageContext& context) : Editor(context, kNoticeField, &OwnLeague::notice) {
    onButton("onConfirm", &LeagueNoticeWritePage::onConfirm);
    onButton("onCancel", &LeagueNoticeWritePage::close);
    onReply(OPCODE_UPDATE_ALLIANCE_NOTICE_S, &LeagueNoticeWritePage::onChanged);
  }

 private:
  void onEnter() override {
    registerPacket();
    view().setText("mTitle1", text("@LeagueNotice"));
    view().setText("mTitle2", text("@LeagueNotice"));
    view().setText("mTexNum", text(kNoticeField.lengthNotice));
    field_.assign(held_);
  }

  void onConfirm() {
    if (view().label(kContent)) confirm(OPCODE_UPDATE_ALLIANCE_NOTICE_C, field_.value());
  }

  void onChanged() {
    notice("@LeagueNoticeUpdateSuccess");
    storeSentText();
    pages().refreshPage("LeagueHomePage");
    close();
  }
};

}  // namespace

void installEditors(FeatureLayer& layer) {
  layer.definePage<LeagueDeclarationPage>("LeagueDeclarationPage");
  layer.definePage<LeagueNoticeWritePage>("LeagueNoticeWritePage");
}

}  // namespace qel::league
