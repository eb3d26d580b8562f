// The base of popups that show a ranking on one tab and the rewards of its places on another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/lists/list.h"
#include "qel/framework/page/common_page.h"

namespace qel::activities {

struct RankEntry {
  int rank = 0;
  std::string nick;
  std::int64_t score = 0;
};

struct RankRewardEntry {
  int id = 0;  ///< Tier 1 is drawn as an image in place of its title.
  std::string title;
  std::vector<RewardRecord> reward;
  int canGet = 0;
};

struct AdventureRankInfo {
  std::int64_t myRankData = 0;  ///< The player's score.
  int myRank = 0;               ///< 0: no place.
  int canGet = 0;               ///< For the derived page's own use.
  int rankSize = 100;           ///< How many places earn rewards.
  std::vector<RankEntry> rankList;
};

struct AdventureRewardInfo {
  std::int64_t myRankData = 0;
  int myRank = 0;
  std::vector<RankRewardEntry> rewardList;
};

/// Text keys. Each one given replaces the earlier one, for all such pages.
struct RankPageTitles {
  std::optional<std::string> headTitle1;
  std::optional<std::string> headTitle2;  ///< Filled with `rankSize`.
  std::optional<std::string> rankTitle2;  ///< The caption of the player's score.
  std::optional<std::string> rankItemTitle;
};

/// A derived page wires its own replies and buttons, subscribes and unsubscribes itself, and on entering chooses a tab
/// or calls `refreshContent`: loading shows only the titles.
class CommonRankPage : public CommonPage {
 public:
  /// In place of `definePage`.
  template <std::derived_from<CommonRankPage> P>
  static void define(FeatureLayer& layer, std::string_view pageName, const RankPageTitles& titles = {}) {
    storeTitles(layer, titles);
    layer.definePage<P>(pageName);
  }

 protected:
  explicit CommonRankPage(const PageContext& context, bool showLog = false);

  /// Each fills its tab's table, at once or when a reply arrives, and then calls `refreshContent`.
  virtual void getRankList() = 0;
  virtual void getRewardList() = 0;
  /// The claim button of the reward row at that position, from 1.
  virtual void getRewardResult(int rowIndex) = 0;

  /// Shared by all such pages and kept between openings, as is the chosen tab.
  AdventureRankInfo& adventureRankInfo() const { return layer().state<AdventureRankInfo>(); }
  AdventureRewardInfo& adventureRewardInfo() const { return layer().state<AdventureRewardInfo>(); }

  void onLoad() override;
  void onExit() override { clearAllItem(); }
  /// Choose the rank tab and the reward tab.
  void onLPRank();
  void onLPReward();
  /// Draws the player's standing and the rows of the chosen tab.
  void refreshContent();
  void rebuildAllItem();
  void buildItem();
  void clearAllItem();

 private:
  enum class Tab { Rank, Reward };
  struct Shared;

  static void storeTitles(FeatureLayer& layer, const RankPageTitles& titles);
  void setTitles();
  void chooseTab(Tab tab);
  void drawStanding(bool listed, int place, std::int64_t score);
  void drawRankRow(const Row& row, const RankEntry& entry);
  void drawRewardRow(const Row& row, const RankRewardEntry& entry);
  void showGiftDescription(const RankRewardEntry& entry, int slot);

  Shared& shared_;
  List<RankEntry> rankRows_;
  List<RankRewardEntry> rewardRows_;
};

}  // namespace qel::activities
