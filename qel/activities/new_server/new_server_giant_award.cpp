// The new-server grand award: awards that the server lists, the first of which is earned by topping up.
#include <algorithm>
#include <map>

#include "qel/activities/common/listed_rewards_page.h"
#include "qel/activities/new_server/install.h"
#include "qel/framework/common/config_table.h"
#include "qel/protocol/NewServerSurprise_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPNewServerSurpriseInfo> OPCODE_GET_NEWSERVER_SURPRISE_INFO_C{60101};
constexpr Reply<OPNewServerSurpriseInfoRet> OPCODE_GET_NEWSERVER_SURPRISE_INFO_RET_S{60102};
constexpr Request<OPGetNewServerSurpriseReward> OPCODE_GET_NEWSERVER_SURPRISE_REWARD_C{60103};
constexpr Reply<OPGetNewServerSurpriseRewardRet> OPCODE_GET_NEWSERVER_SURPRISE_REWARD_RET_S{60104};

constexpr int kTerm = 1;
constexpr int kRechargeAwardId = 1;
constexpr int kCountHidden = -1;  // Two values of `limit`.
constexpr int kUnlimited = -2;

using Award = OPNewServerSurpriseInfoRet::ItemInfo;

// The server's number is cast as it comes. A value outside these three matches no test below, so
// the award gets a disabled button with the caption "@LvUpReceive".
enum class AwardStatus { Claimed = 0, Claimable = 1, NotClaimable = 2 };

// Held by the layer and not by the page, so that the help table need not be read again once it has
// given rows.
struct GiantAwardState {
  HelpRows helpConfigData;
};

// The caption, the enabled state and the press of the button all ask this one test, so a button
// that reads "@Recharge" is also enabled and opens the recharge page.
bool offersRecharge(const Award& award) {
  return award.id() == kRechargeAwardId && AwardStatus{award.status()} == AwardStatus::NotClaimable;
}

std::string_view captionOf(const Award& award) {
  if (offersRecharge(award)) return "@Recharge";
  return AwardStatus{award.status()} == AwardStatus::Claimed ? "@AlreadyGetReward" : "@LvUpReceive";
}

/// The title is entry 1, and the rules follow in the order of their ids, up to the first id that is missing.
HelpRows readHelp(const Host& host) {
  constexpr int kHeadingRow = 1;
  // The title takes id 1 before the table is read, and try_emplace keeps the first entry of an id.
  // A rule with id 1 is therefore dropped, and of two rules with the same id the earlier row
  // stays.
  std::map<int, std::string> entries{{1, host.language.getString("@ActivityTitle")}};
  for (const TableRow& row : readTable(host, "NewServerGiantAwardHelp.txt")) {
    const auto id = row.number(0);
    if (row.row == kHeadingRow || !id) continue;
    auto rule = row.text(1);
    std::ranges::replace(rule, '*', ' ');
    // The printed number comes from the row's place in the table, not from its id: row 2 is
    // printed as "1." whatever its id. The id decides the order and where the list stops, so with
    // rules 2, 3 and 5 the help ends after 3.
    entries.try_emplace(*id, fmt::format("{}. {}", row.row - kHeadingRow, rule));
  }
  HelpRows rows;
  for (int id = 1; entries.contains(id); ++id) rows.push_back({.content = entries[id]});
  return rows;
}

// The server's list arrives in onInfo and goes to the base class, which has its rows drawn by
// drawItem. A press either opens the recharge page or sends a claim, and the reply to a claim
// brings the award's new state, which replaces the old one by id.
class NewServerGiantAward final : public ListedRewardsPage<Award> {
 public:
  explicit NewServerGiantAward(const PageContext& context)
      : ListedRewardsPage(context, "NewServerSutherland.ptxi",
                          {.scrollView = "mContentView",
                           .rowLayout = "NewServerSutherlandContent.ptxi",
                           .recalculate = Recalculate::After,
                           .swallow = true},
                          "NewServerGiantAwardTime") {
    onButton("onHelp", [this] { popups().showHelp(help_); });
    onReply(OPCODE_GET_NEWSERVER_SURPRISE_INFO_RET_S, &NewServerGiantAward::onInfo);
    onReply(OPCODE_GET_NEWSERVER_SURPRISE_REWARD_RET_S, &NewServerGiantAward::onClaimed);
    // Topping up can change the status of the recharge award, so the list is asked for again when
    // the player comes back.
    onPageClosed("RechargePage", &NewServerGiantAward::requestInfo);
    list().onButton("onAdvBtn", &NewServerGiantAward::onAdvBtn);
  }

 private:
  void onEnter() override {
    if (help_.empty()) help_ = readHelp(host());
    ListedRewardsPage::onEnter();
  }

  void requestInfo() override {
    OPNewServerSurpriseInfo request;
    request.set_termid(kTerm);
    send(OPCODE_GET_NEWSERVER_SURPRISE_INFO_C, request);
  }

  void onInfo(OPNewServerSurpriseInfoRet&& reply) { showItems(*reply.mutable_item(), reply.stoptime()); }

  void drawItem(const Row& row, const Award& award) override {
    row.setText("mContentTitle", award.title());
    row.setText("ActivityContentTex", award.help());
    row.setEnabled("mAdvBtn", AwardStatus{award.status()} == AwardStatus::Claimable || offersRecharge(award));
    row.setText("mBtnTex", text(captionOf(award)));
    // With a limit of 100 and 30 taken the row shows 70/100. A limit of -2 shows the "@NoLimit"
    // text, and -1 hides the whole node, so its text is left alone.
    const std::int64_t limit = award.limit();
    row.setVisible("mRemainingNumNode", limit != kCountHidden);
    if (limit == kCountHidden) return;
    row.setText("mRemainingNum",
                limit == kUnlimited ? text("@NoLimit") : fmt::format("{}/{}", limit - award.goted(), limit));
  }

  void onAdvBtn(const Award& award) {
    if (offersRecharge(award)) return mainFrame().pushPage("RechargePage");
    OPGetNewServerSurpriseReward request;
    request.set_id(award.id());
    send(OPCODE_GET_NEWSERVER_SURPRISE_REWARD_C, request);
  }

  void onClaimed(const OPGetNewServerSurpriseRewardRet& reply) {
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@NewServerGiantRewardTitle", .content = "@AccumulationLoginRewardContent"});
    // An absent protobuf field reads as a default-filled message, so has_item() is tested first
    // and null is passed in place of an award that the server did not send.
    replaceItem(reply.has_item() ? &reply.item() : nullptr, &Award::id);
  }

  HelpRows& help_ = layer().state<GiantAwardState>().helpConfigData;
};

}  // namespace

void installNewServerGiantAward(FeatureLayer& layer) { layer.definePage<NewServerGiantAward>("NewServerGiantAward"); }

}  // namespace qel::activities
