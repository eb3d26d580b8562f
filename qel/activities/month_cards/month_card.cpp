// The older month cards: two fixed cards, bought on the host's top-up page.
#include <optional>

#include "qel/activities/month_cards/install.h"
#include "qel/framework/page/page.h"
#include "qel/protocol/MonthlyCardOld_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<oldcard::OPMonthlyCardInfo> OPCODE_MONTHLY_CARD_INFO_C{345};
constexpr Reply<oldcard::OPMonthlyCardInfoRet> OPCODE_MONTHLY_CARD_INFO_S{346};
constexpr Request<oldcard::OPMonthlyCardGetReward> OPCODE_MONTHLY_CARD_GET_REWARD_C{347};
constexpr Reply<oldcard::OPMonthlyCardGetRewardRet> OPCODE_MONTHLY_CARD_GET_REWARD_S{348};
constexpr Reply<oldcard::OPMonthlyCardBuyRet> OPCODE_MONTHLY_CARD_GET_MONTHLYCARD_S{350};

constexpr int kAdventureId = 24;
// Stands for no bought card drawn yet; onClaim sends nothing while it is kept.
constexpr int kNoCard = 999;

// The claim results that have a text. Another status gives no notice and no redraw.
enum class ClaimStatus { Claimed = 1, Failed3 = 3, Failed4 = 4 };

/// The variables of a bought card.
struct CardPanel {
  int id;
  std::string_view node, days, gold, claimButton;
};

constexpr CardPanel kPanels[] = {
    {1, "mReceive30Node", "m30MonthCardDays", "m30GoldNum", "mBuy30MonthCard"},
    {2, "mReceive60Node", "m60MonthCardDays", "m60GoldNum", "mBuy60MonthCard"},
};

// Held by the layer and not by the page, so the id outlasts a page object.
struct MonthCardState {
  int MonthCardId = kNoCard;  ///< The card last drawn as bought, which either claim button names.
};

class MonthCard final : public Page {
 public:
  explicit MonthCard(const PageContext& context) : Page(context, "MonthCard.ptxi") {
    // Replies stay subscribed after an exit until onUnload removes them, so a purchase answered
    // once the page has been left still redraws the cards.
    keepSubscriptionsOnExit();
    onButton("onBuy30MonthCard", &MonthCard::onBuy);
    onButton("onBuy60MonthCard", &MonthCard::onBuy);
    onButton("onGet30MonthCard", &MonthCard::onClaim);
    onButton("onGet60MonthCard", &MonthCard::onClaim);
    // The info, purchase and claim replies have a list of card states in common, so one template
    // draws from all three.
    onReply(OPCODE_MONTHLY_CARD_INFO_S, &MonthCard::drawCards<oldcard::OPMonthlyCardInfoRet>);
    onReply(OPCODE_MONTHLY_CARD_GET_MONTHLYCARD_S, &MonthCard::drawCards<oldcard::OPMonthlyCardBuyRet>);
    onReply(OPCODE_MONTHLY_CARD_GET_REWARD_S, &MonthCard::onClaimed);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    // Neither view shows until a reply has told whether a card is bought.
    view().setVisible({"mMonthCardNode", "mReceiveMonthCardNode"}, false);
  }

  void onEnter() override {
    // Tells the newer page's layer handlers to ignore answers under the shared opcodes, since
    // those now belong to this page.
    layer().state<MonthCardInUse>().newer = false;
    registerPacket();
    auto request = versioned<oldcard::OPMonthlyCardInfo>(1);
    request.set_adventureid(kAdventureId);
    request.set_bneedupdate(1);
    send(OPCODE_MONTHLY_CARD_INFO_C, request);
  }

  /// Every entry sets both views, so the server decides with its last one which of them shows.
  template <class M>
  void drawCards(const M& reply) {
    // With card 1 bought and card 2 not, in that order, the buy view ends up shown while
    // MonthCardId stays 1. An empty list changes nothing.
    for (const auto& card : reply.monthlycardstatus()) {
      const bool bought = card.status() != 0;
      view().setVisible("mMonthCardNode", !bought);
      view().setVisible("mReceiveMonthCardNode", bought);
      if (!bought) continue;
      state_.MonthCardId = card.id();
      drawPanel(card);
    }
  }

  void drawPanel(const oldcard::OPMonthlyCardStatus& card) {
    const CardPanel* panel = findIf(kPanels, [&](const CardPanel& each) { return each.id == card.id(); });
    // A card id outside kPanels leaves the panels as they were.
    if (!panel) return;
    for (const CardPanel& each : kPanels) view().setVisible(each.node, &each == panel);
    view().setText(panel->days, card.surplus());
    view().setText(panel->gold, card.reward().count());
    // A cantouch of 1 enables the panel's button and 0 disables it; other values leave it alone.
    if (card.cantouch() == 0 || card.cantouch() == 1) view().setEnabled(panel->claimButton, card.cantouch() == 1);
  }

  void onBuy() { pages().pushPage("RechargePage"); }

  void onClaim() {
    if (state_.MonthCardId == kNoCard) return;
    oldcard::OPMonthlyCardGetReward request;
    request.set_adventureid(kAdventureId);
    request.set_id(state_.MonthCardId);
    send(OPCODE_MONTHLY_CARD_GET_REWARD_C, request);
  }

  void onClaimed(const oldcard::OPMonthlyCardGetRewardRet& reply) {
    // A claim with a known status, failed or not, redraws from its own reply, so no new info
    // request is needed.
    if (const auto outcome = outcomeText(reply)) {
      noticeText(*outcome);
      drawCards(reply);
    }
    // Outside the status check, so a balance is taken even from a reply that gave no notice.
    if (reply.has_userdiamond()) player().goldcoins = reply.userdiamond();  // Absent, it is no total of 0.
  }

  std::optional<std::string> outcomeText(const oldcard::OPMonthlyCardGetRewardRet& reply) const {
    switch (static_cast<ClaimStatus>(reply.status())) {
      case ClaimStatus::Claimed:
        // The count is put straight after the text, so 100 gives the success text followed by 100.
        return text("@MonthCardGetSuccess") + std::to_string(reply.reward().count());
      case ClaimStatus::Failed3:
        return text("@MonthCardGetFailed3");
      case ClaimStatus::Failed4:
        return text("@MonthCardGetFailed4");
    }
    return std::nullopt;
  }

  void onUnload() override { removePacket(); }

  MonthCardState& state_ = layer().state<MonthCardState>();
};

}  // namespace

void installMonthCard(FeatureLayer& layer) { layer.definePage<MonthCard>("MonthCard"); }

}  // namespace qel::activities
