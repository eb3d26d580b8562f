// A button tapped again while the request that it sent is on its way sends it again only where its page means to.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "qel/game/game.h"
#include "qel/standin/pages/harshness.h"
#include "qel/standin/pages/stage.h"
#include "tests/fuzz/page_visit.h"
#include "tests/game/page_in_game.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

/// The requests' opcodes, as `Driver::sent` gives them.
std::set<std::string> opcodesOf(const std::vector<std::string>& sent) {
  std::set<std::string> opcodes;
  for (const auto& request : sent) opcodes.insert(request.substr(0, request.find(' ')));
  return opcodes;
}

// The buttons that send again on a second tap while the first one's request is on its way, as their pages mean: none
// of them keeps a lock for its request. The paid ones among them are listed in docs/host.md, "Requests on their way".
const std::set<std::string> kSendEachPress = {
    "AstrologyPage onFace1 20405",
    "AstrologyPage onFace2 20405",
    "AstrologyPage onFace3 20405",
    "AstrologyPage onFace4 20405",
    "AstrologyPage onFace5 20405",
    "AstrologyPage onRefresh 20403",
    "AstrologyRewardPage onReceiveReward 20407",
    "BlackMarketPage onRefresh 40305",
    "HellTrialAddAttributePage onTempAddChoose_1 41015",
    "HellTrialAddAttributePage onTempAddChoose_2 41015",
    "HellTrialAddAttributePage onTempAddChoose_3 41015",
    "HellTrialHundengNotEnough onBuy 41021",
    "HellTrialMainPage onInfernalHandbook 41009",
    "HellTrialMysteryAnimation onMysteryGuestAppearBtn 41009",
    "LeagueAuctionAbadonPage onYes 20805",
    "LeagueBattleAbandonPage onYes 50155",
    "LeagueBattleOpenBattlePage onYes 50153",
    "LeagueBattlePage onCommonTab 50151",
    "LeagueBattlePage onTreasuresTab 20801",
    "LeagueBuildLevelupPage onConfirm 40017",
    "LeagueBuildPage onConstruction1 40019",
    "LeagueBuildPage onConstruction2 40019",
    "LeagueBuildPage onConstruction3 40019",
    "LeagueKickPage onConfirm 40015",
    "LeagueMemOperationPage onAddFriend 93",
    "LeagueMemOperationPage onAppointment 40011",
    "LeagueMemberPage onExamineTab 40031",
    "LeagueMemberPage onLeagueMemTab 40023",
    "LeagueShopDecisionPage onYes 80011",
    "LeagueShopPage onCommonTab 80001",
    "LeagueShopPage onTreasuresTab 80003",
    "LeagueWorshipPage onConstructionBtn 40021",
    "MirelTreasure onStartScanning 40203",
    "MysteryShopPage onRefresh 20309",
    "OpenServicePrivilegePage on1stChargeGP 50205",
    "OpenServicePrivilegePage onDailyGift 50213",
    "OpenServicePrivilegePage onMonCardPref 50217",
    "OpenServicePrivilegePage onNewServerGift 50201",
    "PlanetPlunderPage onEasyPlanet 30803",
    "PlanetPlunderPage onHardPlanet 30803",
    "PlanetPlunderPage onRegionalBtn1 30803",
    "PlanetPlunderPage onRegionalBtn2 30803",
    "PlanetPlunderPage onRegionalBtn3 30803",
    "PlanetPlunderPage onRegionalBtn4 30803",
    "PlanetPlunderPage onRegionalBtn5 30803",
    "PlanetPlunderPage onRegionalBtn6 30803",
    "PlanetPlunderPage onRightBtn 30803",
    "PlanetPlunderPopUpPage onEasyPlanet 30805",
    "PlanetTreasureSeekPopup onOne 30705",
    "PlanetTreasureSeekPopup onTen 30705",
    "TaskSystemPage onDirectBtn 71005",
    "TaskSystemPage onESACIcoPic1 71009",
    "TaskSystemPage onFreeBtn 71003",
    "TimeCardsPage onFreeDrawCard 30405",
    "TimeCardsPage onSpendDrawCard 30405",
    "TimeCardsPage onViewReward 30403",
    "TournamentPage onPlayerClick1 30215",
    "TournamentPage onPlayerClick2 30215",
    "TournamentPage onPlayerClick3 30215",
    "TournamentPage onPlayerClick4 30215",
    "TournamentPage onRefreshBtn 30213",
    "TurnTable onMyPrize 339",
    "TurnTable onPointShop 335",
    "WarriorChallengeRefreshConfirmDialog onFunction2 20603",
};

/// Every page that a tour opens, in QEL_TAPS_PARTS parts.
struct TapsTwice : EveryPage {};

// Each button of each page, on the page as its tour fills it, is tapped, and tapped again once any timeline that the
// tap started has ended, the server never answering: a real network may hold an answer back that long. A button whose
// second tap sends a request of the kind that its first sent must be one that its page means to send on each press.
TEST_P(TapsTwice, SendAgainOnlyWhereThePageMeansTo) {
  std::set<std::string> again;
  int buttons = 0;
  int index = 0;
  for (const auto& [name, tour] : fuzz::pagesToCheck(projectSample())) {
    if (index++ % QEL_TAPS_PARTS != GetParam()) continue;
    fuzz::PageVisit visit(projectSample(), *tour, name);
    standin::Driver& game = visit.game();
    visit.open();
    const auto selectors = fuzz::tappable(game, name);
    for (const auto& selector : selectors) {
      visit.close();
      visit.open();
      game.sent();
      if (!game.isOpen(name) || !game.page(name).canTap(selector)) continue;
      ++buttons;
      game.page(name).tap(selector);
      const auto first = opcodesOf(game.sent());
      if (first.empty()) continue;
      game.wait(standin::Harshness::kLateAnswer);
      if (!game.isOpen(name) || !game.page(name).canTap(selector)) continue;
      game.page(name).tap(selector);
      const auto second = opcodesOf(game.sent());
      if (std::ranges::any_of(second, [&](const std::string& opcode) { return first.contains(opcode); })) {
        again.insert(fmt::format("{} {} {}", name, selector, fmt::join(first, ",")));
      }
    }
    visit.close();
  }
  std::set<std::string> unexpected;
  std::ranges::set_difference(again, kSendEachPress, std::inserter(unexpected, unexpected.end()));
  EXPECT_THAT(unexpected, IsEmpty()) << "of " << buttons << " buttons tapped, these send again: "
                                     << fmt::format("\"{}\"", fmt::join(again, "\",\n\""));
}

INSTANTIATE_TEST_SUITE_P(Pages, TapsTwice, testing::Range(0, QEL_TAPS_PARTS));

}  // namespace
}  // namespace qel
