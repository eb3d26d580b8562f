// Bidding on a treasure of the league shop, and giving the bid up. Both popups close by opening the shop anew.
#include <algorithm>

#include "qel/league/common/decision.h"
#include "qel/league/common/league_page.h"
#include "qel/league/shop/install.h"
#include "qel/league/shop/shop_value.h"

namespace qel::league {
namespace {

// Lets the player bid on a treasure, raise a bid or give it up. The choice lies in
// LeagueShopValue, state of the layer that both popups read and neither changes. A press is
// checked on the spot and sent under the opcode of its kind, and the popup then waits: a reply
// with version 0 opens the shop again and shows the success text. Cancelling or declining goes
// back at once, with nothing sent.
constexpr Request<OPAllianceShopAuction> OPCODE_ALLIANCE_SHOP_AUCTION_C{80007};
constexpr Reply<OPAllianceShopAuctionRet> OPCODE_ALLIANCE_SHOP_AUCTION_RET_S{80008};
constexpr Request<OPAllianceShopAuction> OPCODE_ALLIANCE_SHOP_AUCTIONADD_C{80009};
constexpr Reply<OPAllianceShopAuctionAddRet> OPCODE_ALLIANCE_SHOP_AUCTIONADD_RET_S{80010};
constexpr Request<OPAllianceShopAuctionGiveup> OPCODE_ALLIANCE_SHOP_AUCTIONGIVEUP_C{80011};
constexpr Reply<OPAllianceShopAuctionGiveupRet> OPCODE_ALLIANCE_SHOP_AUCTIONGIVEUP_RET_S{80012};

constexpr int kQuestionWidth = 17;

class TreasurePopup : public LeaguePage {
 protected:
  using LeaguePage::LeaguePage;

  void backToShop() { replaceWith("LeagueShopPage"); }

  /// The reply's `version` is its result: any but 0 leaves the popup open, without a word.
  template <class M>
  void closeOnSuccess(Reply<M> reply, std::string_view success) {
    // `success` is captured as a view and read when the reply comes, after this call has ended, so
    // callers must pass text that lives on, as the string literals here do.
    onReply(reply, [this, success](const M& result) {
      if (result.version() != 0) return;
      backToShop();
      notice(success);
    });
  }

  // A reference into the layer's state, not a snapshot. itemId, id, value and bid may each be
  // empty, so callers test them before use.
  const LeagueShopValue& chosen() const { return layer().state<LeagueShopValue>(); }
};

/// `least` is the treasure's price for a first bid, and 1 for a raise.
std::optional<std::string_view> priceRefusal(BidMode mode, int price, int least, int contribution) {
  // The lower bound is tested first, and both bounds are inclusive: with least 50 and contribution
  // 50, a price of 50 passes. With contribution 30, a price of 40 gets the text for a low price,
  // not the one for lacking contribution.
  if (price < least) return mode == BidMode::Bid ? "@IsOvertop" : "@IsDYNumber";
  if (price > contribution) return "@ContributeLack";
  return std::nullopt;
}

class LeagueAuctionPopUpPage final : public TreasurePopup {
 public:
  explicit LeagueAuctionPopUpPage(const PageContext& context) : TreasurePopup(context, "LeagueShopPopUp") {
    onButton("onPriceNum", &LeagueAuctionPopUpPage::showInputbox);
    onInput(&LeagueAuctionPopUpPage::onTyped);
    onButton("onConfirmation", &LeagueAuctionPopUpPage::onConfirmation);
    onButton("onCancel", &LeagueAuctionPopUpPage::onCancel);
    closeOnSuccess(OPCODE_ALLIANCE_SHOP_AUCTION_RET_S, "@AuctionSuccess");
    closeOnSuccess(OPCODE_ALLIANCE_SHOP_AUCTIONADD_RET_S, "@AuctionAddSuccess");
  }

 private:
  void onEnter() override {
    entry_.forget();
    registerPacket();
    if (!chosen().itemId) return;
    const bool first = chosen().itemId == BidMode::Bid;
    drawBidCaptions(*this, *chosen().itemId);
    entry_.clear();
    view().setText("mIncrease", text(first ? "@IncreaseAuctionPrice" : "@IncreaseMarkUpPrice"));
    view().setText("mNowMyPrice", text(first ? "@NowMyPriceStr" : "@NowMyBidPriceStr"));
    if (const auto price = first ? chosen().value : chosen().bid) view().setText("mNowMyPriceNum", *price);
    view().setText("mNowContributionNum", player().personalAllianceContribution);
  }

  void onTyped(std::string_view typed) {
    // Text that entry_.read makes no price of changes nothing. A price above the contribution is
    // cut to it: 500 typed with 300 held keeps 300.
    if (const auto price = entry_.read(typed)) entry_.keep(std::min(*price, ownLeague().myContribution));
  }

  /// A price is good for one press.
  void onConfirmation() {
    if (!chosen().itemId) return;
    // offer must come first, since it takes the price that forget drops. A refused price is
    // dropped too.
    offer(*chosen().itemId, entry_.price());
    entry_.forget();
  }

  void offer(BidMode mode, int price) {
    // A raise needs at least 1, so 0 is refused. A first bid on a treasure without a value sends
    // nothing and shows nothing.
    const std::optional<int> least = mode == BidMode::Bid ? chosen().value : 1;
    if (!least) return;
    if (const auto refusal = priceRefusal(mode, price, *least, player().personalAllianceContribution)) {
      return entry_.refuse(*refusal);
    }
    if (!chosen().id) return;
    OPAllianceShopAuction request;
    request.set_id(*chosen().id);
    request.set_value(price);
    // Both kinds fill the same message, so the opcode alone tells a raise from a first bid.
    send(mode == BidMode::Bid ? OPCODE_ALLIANCE_SHOP_AUCTION_C : OPCODE_ALLIANCE_SHOP_AUCTIONADD_C, request);
  }

  void onCancel() {
    entry_.forget();
    backToShop();
  }

  PriceEntry entry_{*this, "0"};
};

// Resting Decision on TreasurePopup gives the question page the same chosen treasure and reply
// handling as the bid popup.
class LeagueShopDecisionPage final : public Decision<TreasurePopup> {
 public:
  explicit LeagueShopDecisionPage(const PageContext& context) : Decision(context) {
    closeOnSuccess(OPCODE_ALLIANCE_SHOP_AUCTIONGIVEUP_RET_S, "@AuctionQiPaiSuccess");
  }

 private:
  DecisionTexts texts() const override {
    return {.titleKey = "@Decision_GiveUpAution",
            .question = host().maths.stringAutoReturnForQel(text("@IsGiveUp"), kQuestionWidth),
            .yesKey = "@YesTex",
            .noKey = "@NoTex"};
  }

  void onYes() override {
    if (!chosen().id) return;
    OPAllianceShopAuctionGiveup request;
    request.set_id(*chosen().id);
    send(OPCODE_ALLIANCE_SHOP_AUCTIONGIVEUP_C, request);
  }

  void onNo() override { backToShop(); }
};

}  // namespace

void installTreasurePopups(FeatureLayer& layer) {
  layer.definePage<LeagueAuctionPopUpPage>("LeagueAuctionPopUpPage");
  layer.definePage<LeagueShopDecisionPage>("LeagueShopDecisionPage");
}

}  // namespace qel::league
