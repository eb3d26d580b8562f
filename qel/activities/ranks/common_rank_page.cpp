/*
 * Draws a two-tab popup, a ranking and the rewards for its places, from tables that a derived page
 * fills. Tapping a tab records the choice in state shared through the layer and then calls the
 * derived page's getRankList or getRewardList, which fills its table and calls refreshContent.
 * That draws the player's standing from the chosen tab's table and rebuilds the rows. Both lists
 * use one scroll view, so both are released before either is built.
 */
#include "qel/activities/ranks/common_rank_page.h"

namespace qel::activities {
namespace {

constexpr int kSlots = 3;
constexpr int kPlacesWithImage = 3;
// Numbers 1 to 3 are the images of places, so the first reward tier takes u_LuckyPrizeTexNum4.png.
constexpr int kFirstTierImage = 4;

std::string placeImage(int number) { return fmt::format("mainScene/u_LuckyPrizeTexNum{}.png", number); }

/// A row is headed by either an image or a text.
struct Heading {
  std::string_view label;
  std::string_view sprite;

  // Drawing touches both the label and the sprite, so a row passes only if it has the two of them.
  bool existsIn(const Row& row) const { return row.label(label) && row.sprite(sprite); }

  // Shows exactly one of the pair: the image if a number is given, the text otherwise. Both
  // visibilities are set each time, so nothing depends on how the row looked before.
  void draw(const Row& row, std::optional<int> image, std::string_view text) const {
    row.setVisible(label, !image);
    row.setVisible(sprite, image.has_value());
    image ? row.setImage(sprite, placeImage(*image)) : row.setText(label, text);
  }
};

constexpr Heading kPlace{"mLPRankNum2", "mLPRankNum1"};
constexpr Heading kTier{"mLPRankingNum2", "mLPRankingNum1"};

}  // namespace

struct CommonRankPage::Shared {
  Tab mCurrentTabIndex = Tab::Rank;
  std::string mHeadTitle1;
  std::string mHeadTitle2;
  std::string mRankTitle2;
  std::string mRankItemTitle;
};

// A title that is not given is written back unchanged. Defining a page with headTitle2 alone
// leaves the other three as an earlier page set them.
void CommonRankPage::storeTitles(FeatureLayer& layer, const RankPageTitles& titles) {
  auto& shared = layer.state<Shared>();
  shared.mHeadTitle1 = titles.headTitle1.value_or(shared.mHeadTitle1);
  shared.mHeadTitle2 = titles.headTitle2.value_or(shared.mHeadTitle2);
  shared.mRankTitle2 = titles.rankTitle2.value_or(shared.mRankTitle2);
  shared.mRankItemTitle = titles.rankItemTitle.value_or(shared.mRankItemTitle);
}

CommonRankPage::CommonRankPage(const PageContext& context, bool showLog)
    : CommonPage(context, {.showLog = showLog, .compactLog = true}),
      shared_(layer().state<Shared>()),
      rankRows_(*this, {.scrollView = "mLPRankSV", .rowLayout = "LuckyPrizeRankContent1"},
                adventureRankInfo().rankList),
      rewardRows_(*this, {.scrollView = "mLPRankSV", .rowLayout = "LuckyPrizeRankContent2"},
                  adventureRewardInfo().rewardList) {
  keepSubscriptionsOnExit();
  onButton("onLPRank", &CommonRankPage::onLPRank);
  onButton("onLPReceiveReward", &CommonRankPage::onLPReward);
  rankRows_.onDraw(&CommonRankPage::drawRankRow);
  rewardRows_.onDraw(&CommonRankPage::drawRewardRow);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const auto frame = numbered("onFace", slot);
    onButton(frame, [] {});  // Outside a row it names no reward.
    // The slot is captured by value because the handler runs long after the loop variable is gone.
    rewardRows_.onButton(frame, [this, slot](const RankRewardEntry& entry) { showGiftDescription(entry, slot); });
  }
  rewardRows_.onButton("onLPRankButton1",
                       [this](const Row& row, const RankRewardEntry&) { getRewardResult(row.record().mID); });
}

void CommonRankPage::onLoad() {
  container().loadPtxiFile("LuckyPrizeRank.ptxi");
  setTitles();
}

void CommonRankPage::setTitles() {
  view().setText("mLPRTitle1", text(shared_.mHeadTitle1));
  view().setText("mLPRTex02", text(shared_.mRankTitle2));
}

void CommonRankPage::onLPRank() {
  chooseTab(Tab::Rank);
  getRankList();
}

void CommonRankPage::onLPReward() {
  chooseTab(Tab::Reward);
  getRewardList();
}

// The chosen tab's button is disabled as well as selected, so tapping it again does not send
// another request, while the other button is enabled.
void CommonRankPage::chooseTab(Tab tab) {
  shared_.mCurrentTabIndex = tab;
  for (const auto& [button, itsTab] : {std::pair{"mLPRank", Tab::Rank}, {"mReceiveReward", Tab::Reward}}) {
    view().setEnabled(button, itsTab != tab);
    view().setSelected(button, itsTab == tab);
  }
}

void CommonRankPage::refreshContent() {
  const auto& ranks = adventureRankInfo();
  const auto& tiers = adventureRewardInfo();
  if (shared_.mCurrentTabIndex == Tab::Rank) {
    drawStanding(!ranks.rankList.empty(), ranks.myRank, ranks.myRankData);
  } else {
    drawStanding(!tiers.rewardList.empty(), tiers.myRank, tiers.myRankData);
  }
  // The size comes from the rank table on either tab, so it is 100 on the reward tab too until the
  // derived page sets it.
  view().setText("mLPRTitle2", text(shared_.mHeadTitle2, ranks.rankSize));
  rebuildAllItem();
}

void CommonRankPage::drawStanding(bool listed, int place, std::int64_t score) {
  // A place counts only beside a list with entries: place 7 with an empty list still shows the
  // text for no ranking. The score is shown in either case.
  view().setText("mLPRankNum1", listed && place != 0 ? std::to_string(place) : text("@NoRankList"));
  view().setText("mLPRankNum2", score);
}

void CommonRankPage::rebuildAllItem() {
  clearAllItem();
  buildItem();
}

void CommonRankPage::buildItem() {
  const bool rankTab = shared_.mCurrentTabIndex == Tab::Rank;
  // An empty table builds nothing, and since clearAllItem has already run, the scroll view stays
  // empty instead of keeping the other tab's rows.
  if (rankTab && !adventureRankInfo().rankList.empty()) rankRows_.rebuildAllItem();
  if (!rankTab && !adventureRewardInfo().rewardList.empty()) rewardRows_.rebuildAllItem();
}

void CommonRankPage::clearAllItem() {
  rankRows_.release();
  rewardRows_.release();
}

void CommonRankPage::drawRankRow(const Row& row, const RankEntry& entry) {
  if (!kPlace.existsIn(row)) return log("cannot find mLPRankNum2(1)");
  // Place 3 gets the image numbered 3, while place 4, and also 0 or less, gets the text.
  const bool hasImage = entry.rank >= 1 && entry.rank <= kPlacesWithImage;
  kPlace.draw(row, hasImage ? std::optional(entry.rank) : std::nullopt, text("@LPRankOrder", entry.rank));
  row.setText("mLPRCTex01", text(shared_.mRankItemTitle));
  row.setText("mPlayerName", entry.nick);
  row.setText("mLuckyPointsNum1", entry.score);
}

void CommonRankPage::drawRewardRow(const Row& row, const RankRewardEntry& entry) {
  if (!kTier.existsIn(row)) return log("cannot find mLPRankingNum1(2)");
  kTier.draw(row, entry.id == 1 ? std::optional(kFirstTierImage) : std::nullopt, entry.title);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Slots count from 1 and rewards from 0. A tier with two rewards finds no record for slot 3
    // and hides mLPRCNode3; a record whose item is unknown hides its slot as well.
    const RewardRecord* record = elementAt(entry.reward, slot - 1);
    const auto item = record ? rewards().findItem(*record) : std::nullopt;
    row.setVisible(numbered("mLPRCNode", slot), item.has_value());
    if (!item) continue;
    row.setImage(numbered("mLPJLItem", slot), item->icon);
    row.setText(numbered("mItemName", slot), fmt::format("{}*{}", item->name, record->count));
    common().setFrameQuality(row.imageButton(numbered("mFace", slot)), item->quality);
  }
  row.setEnabled("mLPRankButton1", entry.canGet != 0);
}

// A slot beyond the tier's rewards has no record, so a tap on it does nothing.
void CommonRankPage::showGiftDescription(const RankRewardEntry& entry, int slot) {
  if (const auto* record = elementAt(entry.reward, slot - 1)) rewards().showResInfo(record->type, record->itemId);
}

}  // namespace qel::activities
