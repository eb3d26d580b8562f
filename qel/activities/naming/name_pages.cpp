// The two pages on which a player types or draws a name: the guide's naming step, and renaming.
#include <optional>
#include <string>

#include "qel/activities/naming/install.h"
#include "qel/activities/naming/random_name.h"
#include "qel/framework/common/typed_text.h"
#include "qel/framework/page/page.h"
#include "qel/framework/player/user_data.h"
#include "qel/protocol/ChangeName_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPChangeName> OPCODE_CHANE_NAME_C{179};
constexpr Reply<OPChangeNameRet> OPCODE_CHANE_NAMERET_S{180};

constexpr int TOOLS_CHANGENAME_ITEMID = 10046;
constexpr int kNameGiven = 1;
constexpr TypedTextRule kTypedName{.maxLength = 6};  // A random name may be longer.

struct NameState {
  std::optional<std::string> playerName;  ///< What a confirmation sends.
};

class NamePage : public Page {
 protected:
  NamePage(const PageContext& context, std::string_view layout) : Page(context, layout) {
    onButton("onRandom", [this] { offer(getRandomName(host())); });
    onButton("onEnterName", &NamePage::showInputbox);
    onInput(&NamePage::onTyped);
    onButton("onConfirmation", &NamePage::confirm);
    onReply(OPCODE_CHANE_NAMERET_S, &NamePage::onAnswer);
  }

  virtual bool isGuide() const = 0;
  /// The player's record holds the new name.
  virtual void onNamed() = 0;

  /// A name that the layout cannot show is not chosen for the player.
  void offer(const std::string& candidate) {
    if (view().label("mName")) choose(candidate);
  }

 private:
  void choose(const std::string& candidate) {
    playerName_ = candidate;
    view().setText("mName", candidate);
  }

  void onTyped(const std::string& typed) {
    switch (checkTypedText(host(), typed, kTypedName)) {
      case TypedText::Empty:
        notice("@UserNameIsNull");
        [[fallthrough]];
      case TypedText::Forbidden:
        return notice("@NameHaveForbbidenChar");
      case TypedText::WrongLength:
        playerName_.reset();
        return notice("@NameTooLong");
      case TypedText::Accepted:
        return choose(typed);
    }
  }

  void confirm() {
    if (!playerName_) return notice("@UserNameIsNull");
    OPChangeName request;
    request.set_name(*playerName_);
    request.set_isguide(isGuide());
    send(OPCODE_CHANE_NAME_C, request);
  }

  void onAnswer(const OPChangeNameRet& reply) {
    if (reply.status() != kNameGiven) return;
    if (reply.has_name()) player().name = reply.name();
    onNamed();
  }

  std::optional<std::string>& playerName_ = layer().state<NameState>(name()).playerName;
};

/// The guide opens it and closes it.
class InstructionChooseName final : public NamePage {
 public:
  explicit InstructionChooseName(const PageContext& context) : NamePage(context, "StartName.ptxi") {}

 private:
  void onEnter() override {
    registerPacket();
    offer(getRandomName(host()));
  }

  bool isGuide() const override { return true; }

  void onNamed() override {
    pages().refreshPage("MainPage");
    post(MsgInstructionNext{});
  }
};

/// Whether the player may rename is the server's decision: the count of rename items is only shown.
class NewChangeNamePage final : public NamePage {
 public:
  explicit NewChangeNamePage(const PageContext& context) : NamePage(context, "ChangeName.ptxi") {
    onButton("onClose", &NewChangeNamePage::close);
    onButton("onCancle", &NewChangeNamePage::close);
  }

 private:
  void onEnter() override {
    registerPacket();
    offer(player().name);
    view().setText("mChangeNameNum", getToolsCount(serverData(), TOOLS_CHANGENAME_ITEMID));
  }

  bool isGuide() const override { return false; }

  void onNamed() override {
    noticeText(text("@ChangeNameOK"));
    close();
    pages().popPage("PlayerInfPage");
    pages().refreshPage("MainPage");
  }
};

}  // namespace

void installNaming(FeatureLayer& layer) {
  layer.definePage<InstructionChooseName>("InstructionChooseName");
  layer.definePage<NewChangeNamePage>("NewChangeNamePage");
}

}  // namespace qel::activities
