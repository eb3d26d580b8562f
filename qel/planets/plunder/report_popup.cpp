// The plunder report mails, from which the player claims a yield, replays a battle or strikes back.
#include <algorithm>

#include "qel/framework/lists/list.h"
#include "qel/framework/page/common_page.h"
#include "qel/framework/rewards/reward_display.h"
#include "qel/planets/plunder/install.h"
#include "qel/planets/plunder/plunder.h"
#include "qel/planets/plunder/report.h"
#include "qel/protocol/DisposeSysMsgInfo_pb.pb.h"
#include "qel/protocol/ShowUserBattle_pb.pb.h"

namespace qel::planets {
namespace {

// The host takes the first two replies, and the map beneath the one to a strike back.
constexpr Request<OPShowBattleRecord> OPCODE_PLANETPLUNDER_SHOW_BATTLE_RECORD_C{10023};
constexpr Reply<OPShowBattleRecordRet> OPCODE_PLANETPLUNDER_SHOW_BATTLE_RECORD_S{10024};
constexpr Request<OPDisposeSysMsg> OPCODE_PLANETPLUNDER_REWARD_C{91};
constexpr Reply<OPDisposeSysMsgRet> OPCODE_PLANETPLUNDER_REWARD_S{92};
constexpr Request<OPStrikeBack> OPCODE_PLANETPLUNDER_STRIKE_BACK_C{30813};

// The oprtype of a mail whose yield has been claimed; any other value leaves the claim on offer.
constexpr int kClaimed = 1;
constexpr int kLineWidth = 15;
constexpr int kRowViews = 20;

using Mail = OPUserSysMsgInfoRet::SysMsgInfo;
using enum ReportKind;

// Picks a row's layout by the kind of report. TimeOver, PlunderWon and Unknown share the last one,
// so the drawing of the first two sets both of its button nodes explicitly.
std::string_view layoutOf(const Mail& mail) {
  const ReportKind kind = readReport(mail.msginfo()).kind;
  if (kind == PlanetTaken) return "AdvPlanetPlunderMailDefeatC.ptxi";
  if (kind == PlunderLost) return "AdvPlanetPlunderMailLoseC.ptxi";
  return "AdvPlanetPlunderMailContent.ptxi";
}

// The claim node has a different name outside the shared layout: mRewardBtnNode for TimeOver and
// PlunderWon, mRewardNodeBtn otherwise. Drawing and claiming both ask here, so that they address
// the same node.
std::string_view claimNodeOf(ReportKind kind) {
  return kind == TimeOver || kind == PlunderWon ? "mRewardBtnNode" : "mRewardNodeBtn";
}

class PlanetPlunderFightReport final : public CommonPage {
 public:
  explicit PlanetPlunderFightReport(const PageContext& context)
      : CommonPage(context, {.ptxiFile = "AdvPlanetPlunderMailPopUp.ptxi"}) {
    onButton("onClose", &PlanetPlunderFightReport::close);
    onReply(OPCODE_PLANETPLUNDER_FIGHT_REPORT_ENTER_INFO_S, &PlanetPlunderFightReport::onMails);
    onReply(OPCODE_PLANETPLUNDER_SHOW_BATTLE_RECORD_S);
    onReply(OPCODE_PLANETPLUNDER_REWARD_S);
    list_.layoutBy(layoutOf);
    list_.onDraw(&PlanetPlunderFightReport::onRefreshItemView);
    list_.onButton("onRewardBtn", &PlanetPlunderFightReport::onRewardBtn);
    list_.onButton("onViewBtn", &PlanetPlunderFightReport::onViewBtn);
    list_.onButton("onAttackBtn", &PlanetPlunderFightReport::sendFightBackPacket);
  }

 private:
  void onEnter() override {
    // Registered before the request goes out, so that onMails is in place when the answer comes.
    registerPacket();
    // Opening this page counts as reading the mails, which the request tells the server.
    sendMsgListPacket(*this, MailReading::MarkRead);
  }

  void onMails(const OPGetPlanetPlunderMsgListRet& reply) {
    // Each reply replaces the whole list, so mails that the server no longer sends disappear.
    mailsInfo_.assign(reply.sysmsg().begin(), reply.sysmsg().end());
    // Stable, so mails with the same eventtime keep the order in which the server sent them. The
    // sort must precede the rebuild, which draws from this vector.
    std::ranges::stable_sort(mailsInfo_, {}, &Mail::eventtime);
    list_.rebuildAllItem();
  }

  // Reads the report anew from the mail's text on each draw, then fills the nodes that its kind's
  // layout has. The held time and the yield are made for every kind, though only TimeOver and
  // PlanetTaken show them.
  void onRefreshItemView(const Row& row, const Mail& mail) {
    row.setText("mMailTime", host().maths.formatTimeToDate(mail.eventtime()));
    const Report report = readReport(mail.msginfo());
    const std::string held = text("@guideBuyExpNumber", common().second2DateString(report.secondsHeld));
    const std::string yield = itemsText(rewards().knownItems(toRewardRecords(mail.reward())), '*');
    const bool claimable = mail.oprtype() != kClaimed;
    switch (report.kind) {
      case TimeOver:
        row.setVisible(claimNodeOf(TimeOver), claimable);
        // No battle was fought when the time ran out, so there is nothing to view.
        row.setVisible("mViewNodeBtn", false);
        return drawTexts(row, "@PlanetPlunderTimeOver", text("@SysMsg_13", held, yield));
      case PlanetTaken:
        row.setVisible(claimNodeOf(PlanetTaken), claimable);
        return drawBattle(row, "@PlanetPlunderDefeat", text("@SysMsg_14", report.opponent, held, yield));
      case PlunderWon:
        // A won plunder offers no claim, whatever the mail's oprtype, but its battle can be
        // viewed.
        row.setVisible(claimNodeOf(PlunderWon), false);
        row.setVisible("mViewNodeBtn", true);
        return drawBattle(row, "@PlanetPlunderWin", text("@SysMsg_15", report.opponent));
      case PlunderLost:
        return drawBattle(row, "@PlanetPlunderLose", text("@SysMsg_16", report.opponent));
      case Unknown:
        // There is no title or content for an unknown kind, so these nodes go back to their state
        // in the layout.
        return row.resetToLayout({"mMailTitle", "mContent", "mView", "mRewardBtnNode", "mViewNodeBtn"});
    }
  }

  // Adds the caption of the view button to the two texts; TimeOver skips this and calls drawTexts
  // directly.
  void drawBattle(const Row& row, std::string_view titleKey, std::string_view content) {
    row.setText("mView", text("@ViewBattleRecord"));
    drawTexts(row, titleKey, content);
  }

  void drawTexts(const Row& row, std::string_view titleKey, std::string_view content) {
    row.setText("mMailTitle", text(titleKey));
    // Breaks the content into lines by kLineWidth, since the text with its names and yield varies
    // in length.
    row.setText("mContent", common().stringAutoReturn(content, kLineWidth));
  }

  /// The mail stays as it is, so a redraw offers the claim again; the server decides a second one.
  void onRewardBtn(const Row& row, const Mail& mail) {
    OPDisposeSysMsg request;
    request.set_id(mail.relationid());
    request.set_msgtype(mail.msgtype());
    send(OPCODE_PLANETPLUNDER_REWARD_C, request);
    // Hidden on sending, without waiting for the reply, which has no handler on this page.
    row.setVisible(claimNodeOf(readReport(mail.msginfo()).kind), false);
  }

  void onViewBtn(const Mail& mail) {
    const Report report = readReport(mail.msginfo());
    // Set either way before each replay: false deletes the variable, so a mark from an earlier
    // battle against natives does not linger. This happens even if the mail turns out to have no
    // record.
    markEmptyPlanet(host(), report.wasAgainstNatives());
    // A mail without a readable "b" has no battle to ask for, so the page stays as it is.
    if (!report.recordId) return;
    OPShowBattleRecord request;
    request.set_recordid(*report.recordId);
    send(OPCODE_PLANETPLUNDER_SHOW_BATTLE_RECORD_C, request);
    pages().returnToHubAfterFight();
    // Enters this page by name among those to be rebuilt, as a pushed page, so that the player can
    // come back to the mails after the replay.
    host().scenes.addRebuildPages(name(), RebuildMode::Pushed);
  }

  void sendFightBackPacket(const Mail& mail) {
    OPStrikeBack request;
    // The mail's uid is the player to strike back at; the opponent's name in the report is for
    // display only.
    request.set_playerid(mail.uid());
    send(OPCODE_PLANETPLUNDER_STRIKE_BACK_C, request);
  }

  // list_ draws from this vector, so a change to it has to be followed by rebuildAllItem.
  std::vector<Mail> mailsInfo_;  ///< The oldest first, which is the lowest row.
  List<Mail> list_{*this, bottomUpList("mMailScrollView", {}, RowIndex::PositionFromZero, kRowViews, kRowViews),
                   mailsInfo_};
};

}  // namespace

void installPlanetPlunderFightReport(FeatureLayer& layer) { layer.definePage<PlanetPlunderFightReport>(kReportPopup); }

}  // namespace qel::planets
