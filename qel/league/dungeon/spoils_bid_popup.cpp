// Bidding on the dungeon's spoils, and raising the bid.
#include <algorithm>

#include "qel/league/common/league_page.h"
#include "qel/league/common/price_entry.h"
#include "qel/league/dungeon/battle_content.h"
#include "qel/league/dungeon/install.h"

namespace qel::league {
namespace {

constexpr Request<OPAllianceBattleAuction> OPCODE_AUCTION_OR_ADDPRICE_C{20803};
constexpr Reply<OPAllianceBattleAuctionRet> OPCODE_AUCTION_OR_ADDPRICE_S{20804};

/// An opening that names no mode has the last one's.
struct SpoilsBidState {
  BidMode mode = BidMode::Bid;
};

class LeagueAuctionPopPage final : public LeagueCommonPage {
 public:
  explicit LeagueAuctionPopPage(const PageContext& context) : WithLeague(context, {.ptxiFile = "LeagueCareerPopUp"}) {
    onButton("onPriceNum", &LeagueAuctionPopPage::showInputbox);
    onInput(&LeagueAuctionPopPage::onInputboxEnter);
    onButton("onConfirmation", &LeagueAuctionPopPage::onConfirmation);
    onButton("onCancel", &LeagueAuctionPopPage::close);
    onReply(OPCODE_AUCTION_OR_ADDPRICE_S, &LeagueAuctionPopPage::onAnswered);
  }

 private:
  void onEnter() override {
    entry_.forget();
    // The layout's prompt until a price is taken, also on a container entered before: it has no price to show.
    view().resetToLayout({"mInputNum"});
    const AuctionItem* chosen = content_.chosenSpoils();
    item_ = chosen ? std::optional(*chosen) : std::nullopt;
    registerPacket();
    contribution_ = player().personalAllianceContribution;
    const auto status = common().getBlackBoardVariable(kLeagueAuctionStatus);
    if (status == kAuctioning) setMode(BidMode::Bid);
    if (status == kAuctionAddPrice) setMode(BidMode::Raise);
  }

  void setMode(BidMode mode) {
    state_.mode = mode;
    const bool first = mode == BidMode::Bid;
    drawBidCaptions(*this, mode);
    view().setVisible("mAuctionNode", first);
    view().setVisible("mIncreasePriceNode", !first);
    view().setText(first ? "mNowContributionNum1" : "mNowContributionNum2", contribution_);
    if (!first && item_) view().setText("mNowMyPriceNum", item_->selfprice());
  }

  void onInputboxEnter(std::string_view typed) {
    const auto price = entry_.read(typed);
    if (!price) return;
    if (*price <= 0) return notice("@LeagueAuctionNeedPositivePrice");
    entry_.keep(std::min(*price, contribution_));
  }

  void onConfirmation() {
    // Below 0 too: a contribution below 0 caps a price there, and no bid may be negative.
    if (entry_.price() <= 0) return notice("@LeagueAuctionNeedPrice");
    if (!item_) return;
    OPAllianceBattleAuction request;
    request.set_id(item_->id());
    request.set_price(entry_.price());
    request.set_type(static_cast<int>(state_.mode));
    send(OPCODE_AUCTION_OR_ADDPRICE_C, request);
  }

  void onAnswered(const OPAllianceBattleAuctionRet& reply) {
    content_.replaceChosen(reply.item());
    entry_.forget();
    close();
  }

  SpoilsBidState& state_ = layer().state<SpoilsBidState>();
  LeagueBattleContent& content_ = layer().state<LeagueBattleContent>();
  PriceEntry entry_{*this, ""};
  // As they were on entering.
  std::optional<AuctionItem> item_;
  int contribution_ = 0;
};

}  // namespace

void installSpoilsBidPopup(FeatureLayer& layer) { layer.definePage<LeagueAuctionPopPage>("LeagueAuctionPopPage"); }

}  // namespace qel::league
