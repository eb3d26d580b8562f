// The Wishstone event's contribution ranking, and the rewards of its ranks.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "qel/dragonsoul/wishstone/data.h"
#include "qel/dragonsoul/wishstone/install.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/page/common_page.h"

namespace qel::dragonsoul {
namespace {

constexpr Request<OPGetWishstoneRankInfo> OPCODE_WISHSTONECOLLECTERANK_INFO_C{30903};
constexpr Reply<OPGetWishstoneRankInfoRet> OPCODE_WISHSTONECOLLECTERANK_INFO_S{30904};

constexpr int kBadges = 3;

/// The first three ranks get the sprite of the label's name and their number; any other is shown on the label.
void drawRank(const Row& row, std::string_view label, const TextArg& rank) {
  // The rank is a number from the ranking and a text from the reward tiers. A text such as "4-10"
  // matches no badge and goes onto the label as it stands.
  const auto number = toReal(rank.view());
  bool hasBadge = false;
  for (int badge = 1; badge <= kBadges; ++badge) {
    // Each badge is set to shown or hidden, so a row that is drawn again keeps none from its
    // earlier rank.
    row.setVisible(numbered(label, badge), number == badge);
    hasBadge |= number == badge;
  }
  row.setVisible(label, !hasBadge);
  if (!hasBadge) row.setText(label, rank);
}

// Asks for the ranking on each entry and keeps the reply in the shared data, where the list finds
// its rows.
class RankingShowPage final : public CommonPage {
 public:
  explicit RankingShowPage(const PageContext& context)
      : CommonPage(context, {.ptxiFile = "WorldCollectRankingPopUp.ptxi"}) {
    onButton("onReturn", &RankingShowPage::pop);
    onButton("onRankingsReward", [this] { mainFrame().pushPage("WishstoneCollectedRewardPage"); });
    onReply(OPCODE_WISHSTONECOLLECTERANK_INFO_S, &RankingShowPage::onRanking);
    list_.onDraw(&RankingShowPage::drawRow);
  }

 private:
  void onEnter() override {
    registerPacket();
    send(OPCODE_WISHSTONECOLLECTERANK_INFO_C, data_.request<OPGetWishstoneRankInfo>());
  }

  void onRanking(OPGetWishstoneRankInfoRet&& reply) {
    // The reply moves into the message that list_ was built on, so the rows must be sorted before
    // the rebuild draws them.
    OPGetWishstoneRankInfoRet& ranking = data_.WishstoneRankInfo = std::move(reply);
    auto& rows = *ranking.mutable_rankitem();
    // Sorts from the last rank to the first, because the list is built from the bottom up: ranks
    // 1, 2, 3 become 3, 2, 1 and the first ends at the top. Equal ranks keep the order of the
    // reply.
    std::stable_sort(rows.pointer_begin(), rows.pointer_end(),
                     [](const auto* a, const auto* b) { return a->rank() > b->rank(); });
    view().setText("mStateRanking", ranking.myrank());
    view().setText("mYouContributionNum", ranking.mytotalcredit());
    list_.rebuildAllItem();
  }

  void drawRow(const Row& row, const WishstoneRankItem& item) {
    drawRank(row, "mRanking", item.rank());
    // If either label is missing from the row, neither is filled; the rank is already drawn.
    if (!row.label("mPlayName") || !row.label("mContributionNum")) return;
    row.setText("mPlayName", item.playername());
    row.setText("mContributionNum", item.credit());
  }

  WishstoneCollectedData& data_ = layer().state<WishstoneCollectedData>();
  // Has to stay below data_, which its initializer reads, as members are initialized in the order
  // of their declaration.
  List<WishstoneRankItem> list_{
      *this, bottomUpList("mRankingConent", "WorldCollectRankingContent.ptxi", RowIndex::PositionFromZero),
      data_.WishstoneRankInfo.rankitem()};
};

// Sends no request of its own. It shows the tiers that the WishstoneCollected page stored, and no
// rows if none have arrived.
class WishstoneCollectedRewardPage final : public CommonPage {
 public:
  explicit WishstoneCollectedRewardPage(const PageContext& context)
      : CommonPage(context, {.ptxiFile = "WorldCollectRankingRPopUp.ptxi"}) {
    onButton("onBack", &WishstoneCollectedRewardPage::pop);
    list_.onDraw(&WishstoneCollectedRewardPage::drawRow);
    list_.onButtons("onRewardQuality", [this](const AwardItem& tier, int slot) {
      rewards().showResInfoByRewardContent(tier.awardsstr(), slot);
    });
  }

 private:
  void onEnter() override {
    // Puts the highest id first, again for a list built from the bottom up. It is repeated on each
    // entry, since a new reply refills the shared list in its own order.
    std::ranges::stable_sort(tiers_, std::greater{}, &AwardItem::itemid);
    list_.rebuildAllItem();
  }

  void drawRow(const Row& row, const AwardItem& tier) {
    drawRank(row, "mRankingRNum", tier.itemtext());
    rewards().setRewardContainerRender(getResTable(tier.awardsstr()), row, kWishstoneRewardSlots);
  }

  // A reference, so tiers assigned by a later reply are seen here. It too must precede the list
  // that uses it.
  std::vector<AwardItem>& tiers_ = layer().state<WishstoneCollectedData>().WishstoneRewardInfo;
  List<AwardItem> list_{
      *this, bottomUpList("mRankingRContent", "WorldCollectRankingRContent.ptxi", RowIndex::PositionFromZero), tiers_};
};

}  // namespace

// The names must match those given to pushPage.
void installWishstoneRanking(FeatureLayer& layer) {
  layer.definePage<RankingShowPage>("RankingShowPage");
  layer.definePage<WishstoneCollectedRewardPage>("WishstoneCollectedRewardPage");
}

}  // namespace qel::dragonsoul
