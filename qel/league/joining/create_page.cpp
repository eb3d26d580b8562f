// Founding a league. The price, the cool-down and a name already taken are the server's to judge.
#include <utility>

#include "qel/league/common/league_page.h"
#include "qel/league/common/opcodes.h"
#include "qel/league/common/text_field.h"
#include "qel/league/joining/install.h"

namespace qel::league {
namespace {

constexpr Request<OPCreateAlliance> OPCODE_CREATE_ALLIANCE_C{40003};

// Only shown on the page. The request carries the kind of payment and no amount.
constexpr int kGoldPrice = 66666;
constexpr int kRechargeNeeded = 100;

// These numbers go out as the request's type: Coins sends 1 and Gold sends 2, so renumbering them
// changes the message.
enum class Payment { Coins = 1, Gold = 2 };

class LeagueCreatePage final : public LeaguePage {
 public:
  explicit LeagueCreatePage(const PageContext& context) : LeaguePage(context, "LeagueCreatePage.ptxi") {
    onButton("onEnterName", &LeagueCreatePage::showInputbox);
    onInput([this](std::string typed) { name_.accept(std::move(typed)); });
    onButton("onCoinCreate", [this] { create(Payment::Coins); });
    onButton("onGoldCreate", [this] { create(Payment::Gold); });
    onButton("onClose", &LeagueCreatePage::close);
    onReply(OPCODE_CREATE_ALLIANCE_S, &LeagueCreatePage::onCreated);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    view().setText("mGoldCreateNum", kGoldPrice);
  }

  void onEnter() override {
    registerPacket();
    name_.showPrompt();
  }

  void create(Payment payment) {
    if (!name_.require("@LeagueNameNull")) return;
    // The threshold holds for both payments, coins included: a rechargenum of 99 stops here and
    // 100 goes on. The notice spells the number out, so it has to change together with
    // kRechargeNeeded.
    if (player().rechargenum < kRechargeNeeded) return notice("充值金额不足100,无法创建");
    OPCreateAlliance request;
    request.set_name(name_.value());
    request.set_type(static_cast<int>(payment));
    send(OPCODE_CREATE_ALLIANCE_C, request);
  }

  void onCreated(const OPCreateAllianceRet& reply) {
    // The record is stored before any page changes, so the league home opens on the new league and
    // the player's record already has its id.
    league().updateLeagueBasicInfo(reply.allianceinfo(), player());
    pages().showPage("MainPage");
    replaceWith("LeagueHomePage");
    markReturnToMainPage();
    notice("@LeagueCreateSuccess");
  }

  // A name lasts for one visit; the next onEnter starts again from the prompt.
  void onExit() override { name_.clear(); }

  TextField name_{*this, kLeagueNameField};
};

}  // namespace

void installCreatePage(FeatureLayer& layer) { layer.definePage<LeagueCreatePage>("LeagueCreatePage"); }

}  // namespace qel::league
