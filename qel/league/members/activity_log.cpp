// The activity log, in the server's words.
#include <utility>

#include "qel/framework/player/line_up.h"
#include "qel/league/common/league_list.h"
#include "qel/league/common/league_page.h"
#include "qel/league/members/install.h"
#include "qel/league/members/portrait.h"

namespace qel::league {
namespace {

constexpr Request<OPDynamicList> OPCODE_ALLIANCE_DYNAMIC_LIST_C{40027};
constexpr Reply<OPDynamicListRet> OPCODE_ALLIANCE_DYNAMIC_LIST_S{40028};

constexpr int kEntryWidth = 18;

/// The last log that the server sent, kept between openings.
struct ActivityLogState {
  OPDynamicListRet log;
};

// Asks for the log on every visit and builds its rows only when the reply comes. The entries live
// in the layer's state, and the page holds just a reference to them.
class LeagueMessagePage final : public LeaguePage {
 public:
  explicit LeagueMessagePage(const PageContext& context) : LeaguePage(context, "LeagueMessagePage.ptxi") {
    wireBottomBar(ChatButton::Opens);
    onReply(OPCODE_ALLIANCE_DYNAMIC_LIST_S, &LeagueMessagePage::onEntries);
    list_.onDraw(&LeagueMessagePage::drawRow);
    // The row's own entry is passed in, so the line-up requested is that of the player the entry
    // is about.
    list_.onButton("onFace", [this](const AllianceDynamicMsgPro& entry) { requestLineUp(*this, entry.playerid()); });
  }

 private:
  void onLoad() override {
    Page::onLoad();
    fitScrollView("mMembersMsgSV");
  }

  void onEnter() override {
    registerPacket();
    send(OPCODE_ALLIANCE_DYNAMIC_LIST_C, versioned<OPDynamicList>(1));
    showBottomBar();
  }

  void onEntries(OPDynamicListRet&& reply) {
    // The reply is moved into the existing log and the log itself stays where it is. The list was
    // built over its entries, so the rebuild below then reads the new ones.
    log_ = std::move(reply);
    list_.rebuildAllItem();
    list_.moveIn();
  }

  void drawRow(const Row& row, const AllianceDynamicMsgPro& entry) {
    drawPortrait(host(), row, entry.icon());
    row.setText("mPlayerLV", entry.level());
    // Shown just as it was sent, with no conversion on this side.
    row.setText("mTime", entry.createtime());
    row.setText("mInformationTex", host().maths.stringAutoReturnForQel(entry.param(), kEntryWidth));
  }

  // Lets go of the rows only; the log stays in the layer's state.
  void onExit() override { list_.release(); }

  OPDynamicListRet& log_ = layer().state<ActivityLogState>().log;
  // Has to come after log_, since members are initialised in the order of their declaration and
  // this one reads log_.
  List<AllianceDynamicMsgPro> list_{*this, leagueList("mMembersMsgSV", "LeagueMessageContent.ptxi"), log_.dynamicmsg()};
};

}  // namespace

void installActivityLog(FeatureLayer& layer) { layer.definePage<LeagueMessagePage>("LeagueMessagePage"); }

}  // namespace qel::league
