// The league hall: one donation a day, in one of three tiers. Its price is the server's to know and to judge.
#include <algorithm>

#include "qel/league/buildings/install.h"
#include "qel/league/common/buildings.h"
#include "qel/league/common/league_list.h"
#include "qel/league/common/league_page.h"

namespace qel::league {
namespace {

// Asks the server for the hall on entering, sends a donation when a tier's button is pressed, and
// redraws the page from whichever reply arrives. Both replies carry the same hall record, so one
// handler template stores it, passes the construction value on to the player's league and
// refreshes the page. Nothing is credited ahead of an answer: the request names only the tier.
constexpr Request<OPAllianceContribution> OPCODE_CONTRIBUTION_ALLIANCE_C{40019};
constexpr Reply<OPAllianceContributionRet> OPCODE_CONTRIBUTION_ALLIANCE_S{40020};
constexpr Request<OPToDaTing> OPCODE_TO_ALLIANCE_DATING_C{40033};
constexpr Reply<OPToDaTingRet> OPCODE_TO_ALLIANCE_DATING_S{40034};

struct Tier {
  int type;
  int construction;  ///< What the league gains.
  int contribution;  ///< What the donor gains.

  std::string button() const { return numbered("mConstructionBtn", type); }
};

// The two gains are only displayed. Tier 2 shows 500 and 500, but its request carries just the 2.
constexpr Tier kTiers[] = {{1, 200, 100}, {2, 500, 500}, {3, 1000, 3000}};

/// The hall as the last reply told it.
using LeagueBuildInfo = AllianceDatingPro;

class LeagueBuildPage final : public LeaguePage {
 public:
  explicit LeagueBuildPage(const PageContext& context) : LeaguePage(context, "LeagueBuildPage.ptxi") {
    // Capturing `tier` by reference is sound because `kTiers` has static storage and outlives the
    // handlers.
    for (const Tier& tier : kTiers) onButton(numbered("onConstruction", tier.type), [this, &tier] { donate(tier); });
    onButton("onClose", [this] { replaceWith("LeagueHomePage"); });
    onButton("onBackBtn", [this] { pages().showCover("LeagueHomePage"); });
    wireBottomBar(ChatButton::Unhandled);
    onReply(OPCODE_TO_ALLIANCE_DATING_S, &LeagueBuildPage::onHall<OPToDaTingRet>);
    onReply(OPCODE_CONTRIBUTION_ALLIANCE_S, &LeagueBuildPage::onHall<OPAllianceContributionRet>);
    list_.onDraw([](const Row& row, const AllianceDynamicMsgPro& donation) {
      row.setText("mPlayerName", donation.playername());
      row.setText("mAddConstruction", donation.param());
    });
  }

 private:
  void onEnter() override {
    registerPacket();
    // This method draws nothing itself; the page is filled when the reply reaches `onHall`.
    send(OPCODE_TO_ALLIANCE_DATING_C, versioned<OPToDaTing>(1));
  }

  template <class M>
  void onHall(const M& reply) {
    hall_ = reply.alliancedatingpro();
    // Must precede `refreshPage`, which draws the total from `ownLeague()` and not from `hall_`.
    ownLeague().buildValue = hall_.alliancecontribution();
    refreshPage();
  }

  void refreshPage() {
    view().setText("mMyContributionVal", player().personalAllianceContribution);
    drawBalances(*this);
    view().setText("mLVNum", hall_.level());
    view().setText("mTotalCstionNum", ownLeague().buildValue);
    // The caption beside the price is shown only when `drawUpgradeCost` returns true.
    if (drawUpgradeCost(*this, "mUpgradeNum", LeagueBuildType::Hall, hall_.level())) {
      view().setVisible("mUpgradeNeedTex", true);
    }
    for (const Tier& tier : kTiers) {
      view().setText(numbered("mConstNum", tier.type), tier.construction);
      view().setText(numbered("mContributeNum", tier.type), tier.contribution);
    }
    showBottomBar();
    drawTierButtons();
    list_.rebuildAllItem();
  }

  void drawTierButtons() {
    // If one tier's button is absent from the layout, none is switched and the red dots are not
    // fetched.
    if (!std::ranges::all_of(kTiers, [this](const Tier& tier) { return view().imageButton(tier.button()); })) return;
    const bool hasDonated = hall_.isbuild();
    for (const Tier& tier : kTiers) view().setEnabled(tier.button(), !hasDonated);
    // Runs on each redraw of a hall already donated to, so also after merely entering it.
    if (hasDonated) serverData().refreshRedFlagByNetWork();
  }

  void donate(const Tier& tier) {
    OPAllianceContribution request;
    request.set_type(tier.type);
    send(OPCODE_CONTRIBUTION_ALLIANCE_C, request);
  }

  void onExit() override { list_.release(); }

  // Declared before `list_`, whose initialiser reads `hall_`; members are constructed in order of
  // declaration.
  LeagueBuildInfo hall_;
  List<AllianceDynamicMsgPro> list_{*this, leagueList("mScrollView", "LeagueBuildContent.ptxi"), hall_.dynamicmsg()};
};

}  // namespace

void installDonationHall(FeatureLayer& layer) { layer.definePage<LeagueBuildPage>("LeagueBuildPage"); }

}  // namespace qel::league
