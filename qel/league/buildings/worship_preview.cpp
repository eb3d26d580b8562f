// The preview of the worship rewards. Nothing opens it, and no message tells it of a reward to list.
#include <vector>

#include "qel/league/buildings/install.h"
#include "qel/league/common/league_list.h"
#include "qel/league/common/league_page.h"

namespace qel::league {
namespace {

class LeagueRewardsShowPage final : public LeaguePage {
 public:
  explicit LeagueRewardsShowPage(const PageContext& context) : LeaguePage(context, "LeagueRewardsShowPage.ptxi") {}

 private:
  void onEnter() override { list_.rebuildAllItem(); }
  void onExit() override { list_.release(); }

  const std::vector<ResInfo> rewards_;
  List<ResInfo> list_{*this, leagueList("mScrollView", {}), rewards_};
};

}  // namespace

void installWorshipPreview(FeatureLayer& layer) { layer.definePage<LeagueRewardsShowPage>("LeagueRewardsShowPage"); }

}  // namespace qel::league
