// The confirmation of a building's upgrade, which the league pays from its construction value.
#include <cstdint>
#include <string>

#include "qel/league/buildings/install.h"
#include "qel/league/common/buildings.h"
#include "qel/league/common/league_page.h"
#include "qel/league/common/opcodes.h"

namespace qel::league {
namespace {

constexpr Request<OPAllianceUpBuilding> OPCODE_UP_BUILDING_ALLIANCE_C{40017};

/// By `LeagueBuildType`, from 1.
constexpr std::string_view kBuildingNames[] = {"@LeagueHall", "@DragonHall", "@LeagueShopName", "@LeagueCareer"};

class LeagueBuildLevelupPage final : public LeaguePage {
 public:
  static HandOff handOff() { return HandOff::of({kLevelupType}); }

  explicit LeagueBuildLevelupPage(const PageContext& context) : LeaguePage(context, "LeagueBuildLevelUpPage") {
    onButton("onConfirm", &LeagueBuildLevelupPage::onConfirm);
    onButton("onBack", &LeagueBuildLevelupPage::close);
    onButton("onClose", &LeagueBuildLevelupPage::close);
    onReply(OPCODE_UP_BUILDING_ALLIANCE_S, &LeagueBuildLevelupPage::onUpgraded);
  }

 private:
  /// Read each time it is needed; a second visit of the popup pushed over this one is handed another, and this one
  /// reads its own when uncovered.
  LeagueBuildType kind() const { return static_cast<LeagueBuildType>(handedVariable(kLevelupType).asUint); }

  void onEnter() override {
    registerPacket();
    const auto* buildingName = elementAt(kBuildingNames, static_cast<std::int64_t>(kind()) - 1);
    const int level = league().getBuildLevelByType(kind());
    const auto cost = upgradeCost(host(), kind(), level);
    if (!buildingName || !cost) return;
    view().setText("mLevelUpSpend", *cost);
    view().setText("mLevelUpTex", host().maths.replaceStringTwoForQel(text("@LevelUpTex2"), std::to_string(level),
                                                                      text(*buildingName)));
    view().setText("mLevelUpNum", std::int64_t{level} + 1);
  }

  void onConfirm() {
    OPAllianceUpBuilding request;
    request.set_type(static_cast<int>(kind()));
    send(OPCODE_UP_BUILDING_ALLIANCE_C, request);
  }

  void onUpgraded(const OPAllianceUpBuildingRet& reply) {
    league().setBuildLevelByType(kind(), reply.level());
    if (kind() == LeagueBuildType::Hall) ownLeague().level = reply.level();
    ownLeague().buildValue = reply.buildvalue();
    pages().refreshPage("LeagueHomePage");
    close();
    notice("@LeagueBuildLevelupSuccess");
  }
};

}  // namespace

void installUpgradePopup(FeatureLayer& layer) { layer.definePage<LeagueBuildLevelupPage>("LeagueBuildLevelupPage"); }

}  // namespace qel::league
