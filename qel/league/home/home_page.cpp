// The league home: the league, its four buildings and the ways to every other league page. It asks the server nothing.
#include <algorithm>

#include "qel/league/common/buildings.h"
#include "qel/league/common/league_page.h"
#include "qel/league/common/opcodes.h"
#include "qel/league/home/install.h"

namespace qel::league {
namespace {

constexpr int kNoticeWidth = 25;

// Ties a building to its buttons, labels and pages. The constructor, the drawing and the upgrade
// all loop over or take a Site, so the buildings need no code of their own.
struct Site {
  LeagueBuildType type;
  std::string_view selector;
  std::string_view page;
  std::string_view levelLabel;
  std::string_view upgradeNode;
  std::string_view upgradeSelector;
  std::string_view topLevelNotice;
};

// The button handlers keep references to these entries, so the table must outlive the page; at
// namespace scope it does.
constexpr Site kSites[] = {
    {LeagueBuildType::Hall, "onHall", "LeagueBuildPage", "mHallLevel", "mHallUpgradeNode", "onHallUpgrade",
     "@LeagueHallLevelIsHighest"},
    {LeagueBuildType::Worship, "onDragonTemple", "LeagueWorshipPage", "mTempleLevel", "mTempleUpgradeNode",
     "onTempleUpgrade", "@LeagueWorshipLevelIsHighest"},
    {LeagueBuildType::Shop, "onLeagueShop", "LeagueShopPage", "mLeagueShopLevel", "mLeagueShopUpgradeNode",
     "onLeagueShopUpgrade", "@LeagueShopeLevelIsHighest"},
    {LeagueBuildType::Battle, "onLeagueCareerBtn", "LeagueBattlePage", "mCareerLevel", "mCareerNode", "onCareerUpgrade",
     "@LeagueBattleLevelIsHeighest"},
};

// Draws from the league state already held by the layer and keeps no copy, so a redraw is enough
// to show a change. Buildings and the league list replace this page, while the notice, messages
// and upgrade pages are pushed.
class LeagueHomePage final : public LeaguePage {
 public:
  explicit LeagueHomePage(const PageContext& context) : LeaguePage(context, "LeagueHomePage") {
    for (const Site& site : kSites) {
      onButton(site.selector, [this, &site] { replaceWith(site.page); });
      onButton(site.upgradeSelector, [this, &site] { onUpgrade(site); });
    }
    onButton("onOtherLeague", [this] { replaceWith("LeagueListPage"); });
    onButton("onModify", [this] { pages().pushPage("LeagueNoticeWritePage"); });
    onButton("onDynamic", [this] { pages().pushPage("LeagueMessagePage"); });
    onButton("onBack", &LeagueHomePage::onBack);
    wireBottomBar(ChatButton::Opens);
    onReply(OPCODE_UP_BUILDING_ALLIANCE_S);
    // A refresh message runs the same drawing as entering does.
    onMessage<MsgMainFrameRefreshPage>(&LeagueHomePage::refreshPage);
  }

 private:
  void onEnter() override {
    registerPacket();
    registerMessages();
    refreshPage();
  }

  // Runs on entering and again on each refresh message, so it must give the right result over an
  // already drawn view. Levels and values are read afresh each time.
  void refreshPage() {
    const OwnLeague& own = ownLeague();
    view().setText("mNoticeTex", host().maths.stringAutoReturnForQel(own.notice, kNoticeWidth));
    for (const Site& site : kSites) view().setText(site.levelLabel, league().getBuildLevelByType(site.type));
    view().setText("mLeagueName", own.name);
    view().setText("mLevel", own.level);
    view().setText("mConstructionNum", player().personalAllianceContribution);
    drawMemberCount(host(), view(), "mMemberCount", own.memberNum, own.level);
    view().setText("mBuildValue", own.buildValue);
    if (!isShopOpen(*this)) view().setVisible("mShop", false);
    view().setVisible("mLeagueCareer", isDungeonOpen(*this));
    drawUpgradeNodes();
    view().setVisible("mModifyBtn", own.post != LeaguePost::Member);
    showBottomBar();
  }

  // All or nothing: if the layout lacks even one of the upgrade nodes, none of them is touched.
  void drawUpgradeNodes() {
    if (!std::ranges::all_of(kSites, [this](const Site& site) { return view().node(site.upgradeNode); })) return;
    for (const Site& site : kSites) {
      const auto cost = costOf(site);
      // The cost is tested before it is dereferenced, as a building at its top level has none. An
      // exact match is enough: for a cost of 500, a build value of 500 shows the node to an
      // officer and 499 hides it.
      view().setVisible(site.upgradeNode, isOfficer(ownLeague().post) && cost && *cost <= ownLeague().buildValue);
    }
  }

  // Empty when there is no further level to pay for; onUpgrade then answers with the top-level
  // notice.
  std::optional<int> costOf(const Site& site) const {
    return upgradeCost(host(), site.type, league().getBuildLevelByType(site.type));
  }

  void onUpgrade(const Site& site) {
    // Set before the push, so that the building's type is already on the blackboard when the
    // upgrade page opens.
    common().setBlackBoardVariable(kLevelupType, static_cast<int>(site.type));
    if (!costOf(site)) return notice(site.topLevelNotice);
    pages().pushPage("LeagueBuildLevelupPage");
  }

  void onBack() {
    close();
    // From here on an expulsion push no longer sends the player to the main page.
    league().LeagueInFlag = false;
    // The variable works once: it is deleted here and the main frame's button is left as it is.
    // Without it, the button selection is cleared.
    if (blackBoard().hasVarible(kIsReturnMainPage)) return blackBoard().delVarible(kIsReturnMainPage);
    mainFrame().setButtonIndex(std::nullopt);
  }
};

}  // namespace

// The name must match the one that the entry code pushes after a member's info reply.
void installHomePage(FeatureLayer& layer) { layer.definePage<LeagueHomePage>("LeagueHomePage"); }

}  // namespace qel::league
