// The leagues of the server, ten at a time or by name: to apply to, or for a member to look at.
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "qel/framework/common/count_down.h"
#include "qel/league/common/buildings.h"
#include "qel/league/common/league_list.h"
#include "qel/league/common/league_page.h"
#include "qel/league/common/text_field.h"
#include "qel/league/joining/install.h"

namespace qel::league {
namespace {

constexpr Request<OPApplyAddAlliance> OPCODE_APPLY_ALLIANCE_C{40005};
constexpr Reply<OPApplyAddAllianceRet> OPCODE_APPLY_ALLIANCE_S{40006};
constexpr Request<OPSearchAlliance> OPCODE_SEARCH_ALLIANCE_C{40029};
constexpr Reply<OPSearchAllianceRet> OPCODE_SEARCH_ALLIANCE_S{40030};
constexpr Request<OPAllianceList> OPCODE_ALL_ALLIANCE_C{40045};
constexpr Reply<OPAllianceListRet> OPCODE_ALL_ALLIANCE_S{40046};

// Used to work out the next page number in onMoreList. It has to agree with the number of leagues
// the server puts on a page, or pages would be skipped or asked for twice.
constexpr int kLeaguesPerPage = 10;
constexpr int kRowViews = 100;
constexpr int kMoreRow = 0;  ///< The bottom row's key. A league's key is its position in the list, from 1.

// The common part of both directories. Replies are merged into the shared LeagueInfoList,
// rebuildAllItem makes one key for each league, and drawRow looks the league up again by its key.
// A derived page supplies only what differs: how a row shows the application, and what happens on
// entering.
class DirectoryPage : public LeaguePage {
 protected:
  DirectoryPage(const PageContext& context, std::string_view layout) : LeaguePage(context, layout) {
    onButton("onEnterName", &DirectoryPage::showInputbox);
    onInput([this](std::string typed) { name_.accept(std::move(typed)); });
    onButton("onSearch", &DirectoryPage::onSearch);
    onReply(OPCODE_ALL_ALLIANCE_S, &DirectoryPage::onLeagues);
    onReply(OPCODE_SEARCH_ALLIANCE_S, &DirectoryPage::onFound);
    list_.keyBy([](int key) { return key; });
    list_.layoutBy([](int key) { return key == kMoreRow ? "LeagueListMoreContent.ptxi" : "LeagueListContent.ptxi"; });
    list_.onDraw(&DirectoryPage::drawRow);
    list_.onButton("onMoreList", [this](int) { onMoreList(); });
  }

  void onEnter() override {
    registerPacket();
    name_.showPrompt();
  }

  // Resets what belongs to this visit. The leagues stay in the shared list, so a page that does
  // not clear them on entering still finds them.
  void onExit() override {
    MoreLeagueIdx_ = 0;
    name_.clear();
    list_.release();
  }

  // Merges the page received into the leagues already listed. A league that is listed already is
  // not added twice.
  virtual void onLeagues(const OPAllianceListRet& reply) {
    league().updateLeagueInfoList(reply.alliancelist());
    rebuildAllItem();
  }

  virtual void drawApplication(const Row& row, const SimpleAlliancePro& other) = 0;

  void requestPage(int page) {
    OPAllianceList request;
    request.set_page(page);
    send(OPCODE_ALL_ALLIANCE_C, request);
  }

  /// After "more", the league that was listed last before it is the top row in view.
  void rebuildAllItem() {
    rowKeys_.resize(leagues_.size() + 1);
    // The keys run from the bottom row upwards: three leagues give 0, 1, 2, 3, with 0 for the
    // "more" row. This works because kMoreRow is 0 and league keys start at 1.
    std::iota(rowKeys_.begin(), rowKeys_.end(), kMoreRow);
    // A search's reply may have shortened the list since the press.
    const int rowsAbove = leagueAt(MoreLeagueIdx_) ? MoreLeagueIdx_ - 1 : 0;
    // Rows are counted from the bottom. With 10 leagues at the press and 20 now, there are 21 rows
    // and 9 of them lie above: 21 - 9 = 12, the twelfth row from the bottom, which has key 11.
    // That is the league that stood in front before the new ten.
    list_.rebuildAllItem(
        [=](const ListMetrics& list) { return list.topOfRow(static_cast<float>(list.count - rowsAbove)); });
  }

  // Key 1 is index 0. The "more" row's key 0 becomes index -1, for which drawRow and
  // rebuildAllItem count on getting null.
  const SimpleAlliancePro* leagueAt(int key) const { return elementAt(leagues_, key - 1); }

  // A reference to the list that all league pages share, so clearing or changing it here shows on
  // the other pages too.
  std::vector<SimpleAlliancePro>& leagues_ = league().LeagueInfoList;
  // Has to be declared before list_, which is built over it. The list is never handed new keys:
  // rebuildAllItem changes this vector in place and then has the rows rebuilt.
  std::vector<int> rowKeys_;
  List<int> list_{*this, leagueList("mLeagueListSV", "LeagueListContent.ptxi", kRowViews), rowKeys_};

 private:
  void onLoad() override {
    Page::onLoad();
    fitScrollView("mLeagueListSV");
  }

  void drawRow(const Row& row, int key) {
    const SimpleAlliancePro* other = leagueAt(key);
    // The "more" row has no league and keeps what its layout shows.
    if (!other) return;
    row.setText("mLeagueLV", other->level());
    row.setText("mRankNum", other->rank());
    row.setText("mLeagueName", other->name());
    row.setText("mPlayerName", other->leadername());
    row.setText("mPlayerLV", other->leaderlevel());
    row.resetToLayout({"mMemberNum"});
    drawMemberCount(host(), row, "mMemberNum", other->membercount(), other->level());
    row.setText("mLeagueDeclaration", other->declaration());
    drawApplication(row, *other);
  }

  void onMoreList() {
    // With 20 leagues listed this asks for page 20 / 10 + 1 = 3. With 25 it asks for page 3 again,
    // and the merge drops the five that are known. After a search that left 3 it starts over at
    // page 1.
    MoreLeagueIdx_ = static_cast<int>(leagues_.size());
    requestPage(MoreLeagueIdx_ / kLeaguesPerPage + 1);
  }

  void onSearch() {
    if (!name_.require("@LeagueNameNull")) return;
    OPSearchAlliance request;
    request.set_name(name_.value());
    send(OPCODE_SEARCH_ALLIANCE_C, request);
    // The result is a different list, so the place of an earlier "more" press no longer applies
    // and the rows start at the top.
    MoreLeagueIdx_ = 0;
  }

  void onFound(const OPSearchAllianceRet& reply) {
    // The update below only adds, so the old leagues have to go first. leagues_ is the very vector
    // it fills, which is why the check for an empty result can read it afterwards.
    leagues_.clear();
    league().updateLeagueInfoList(reply.alliancelist());
    rebuildAllItem();
    if (leagues_.empty()) notice("@LeagueNotExist");
  }

  TextField name_{*this, kLeagueNameField};
  int MoreLeagueIdx_ = 0;  ///< The number of leagues when "more" was last pressed.
};

/// The last press of a row's button, which its reply does not repeat.
struct Application {
  // Empty until the first press, and an empty value equals no league's id.
  std::optional<int> applyeAllianceId;
  int ApplyIdx = 1;      ///< The row's key.
  bool IsApply = false;  ///< False for a withdrawal.
};

// Sends no request on entering; it draws the shared list as it stands. A press is remembered in
// last_, and the reply then flips the league's button text.
class LeagueApplyPage final : public DirectoryPage {
 public:
  explicit LeagueApplyPage(const PageContext& context) : DirectoryPage(context, "LeagueApplyPage.ptxi") {
    onButton("onEstablishLeague", [this] { pages().pushPage("LeagueCreatePage"); });
    onButton("onBack", [this] { pages().showPage("MainPage"); });
    onReply(OPCODE_APPLY_ALLIANCE_S, &LeagueApplyPage::onApplied);
    list_.onButton("onApplyBtn", &LeagueApplyPage::onApplyBtn);
  }

 private:
  // The values sent as the request's type, so withdrawing is 1 although IsApply is false for it.
  enum class ApplyType { Apply = 0, Withdraw = 1 };

  void onEnter() override {
    DirectoryPage::onEnter();
    rebuildAllItem();
    list_.moveIn();
    // A stored time of 0 means there is nothing to wait for, so a count left from before is
    // removed instead of started.
    if (league().LeagueCooldownTime == 0) return cooldown_.remove();
    cooldown_.start(league().LeagueCooldownTime);
  }

  void onExecute() override {
    if (!view().label("mCD")) return;
    // The result has three cases. Above 0 is drawn as a clock. A value of 0 or less means the
    // count has ended, and it is removed. An empty result compares as less than any number, so it
    // fails the first test, and the second keeps it from counting as an end.
    const auto left = cooldown_.poll();
    if (left > 0) {
      view().setText("mCD", clockText(*left));
    } else if (left) {
      cooldown_.remove();
    }
    view().setVisible("mCD", cooldown_.exists());
  }

  void drawApplication(const Row& row, const SimpleAlliancePro& other) override {
    row.setText("mApplyTex", text(other.isapply() ? "@CancelApply" : "@Apply"));
  }

  void onApplyBtn(int key) {
    const SimpleAlliancePro* other = leagueAt(key);
    if (!other) return;
    // Noted before sending, because onApplied has nothing else to go by. The button reverses the
    // present state: for a league already applied to, IsApply becomes false and the type sent is
    // 1.
    last_ = {.applyeAllianceId = other->allianceid(), .ApplyIdx = key, .IsApply = !other->isapply()};
    OPApplyAddAlliance request;
    request.set_allianceid(other->allianceid());
    request.set_type(static_cast<int>(last_.IsApply ? ApplyType::Apply : ApplyType::Withdraw));
    send(OPCODE_APPLY_ALLIANCE_C, request);
  }

  void onApplied() {
    notice(last_.IsApply ? "@LeagueApplySuccess" : "@CancelLeagueApplySuccess");
    // Searches by id and not by key, since a search or another page may have moved the league
    // while the reply was on its way. If it is gone, nothing is marked.
    for (SimpleAlliancePro& other : leagues_) {
      if (other.allianceid() == last_.applyeAllianceId) other.set_isapply(last_.IsApply);
    }
    list_.rebindFrom(last_.ApplyIdx - 1);
  }

  void onExit() override {
    cooldown_.remove();
    DirectoryPage::onExit();
  }

  Application& last_ = layer().state<Application>();
  CountDown cooldown_{host(), "LeagueCooldownTime"};
};

// Loads the list afresh on every visit and offers no application, as its rows hide that part.
class LeagueListPage final : public DirectoryPage {
 public:
  explicit LeagueListPage(const PageContext& context) : DirectoryPage(context, "LeagueListPage.ptxi") {
    wireBottomBar(ChatButton::Opens);
  }

 private:
  void onEnter() override {
    DirectoryPage::onEnter();
    // Set before the request, so that the first page to arrive slides in. Later pages, fetched
    // with "more", find it false and appear without the movement.
    FirstEnterFlag_ = true;
    // Without this, page 1 would be merged into leagues left by an earlier visit or by the apply
    // page.
    leagues_.clear();
    requestPage(1);
    showBottomBar();
  }

  void onLeagues(const OPAllianceListRet& reply) override {
    DirectoryPage::onLeagues(reply);
    if (std::exchange(FirstEnterFlag_, false)) list_.moveIn();
  }

  void drawApplication(const Row& row, const SimpleAlliancePro&) override { row.setVisible("mApplyNode", false); }

  bool FirstEnterFlag_ = false;
};

}  // namespace

void installDirectoryPages(FeatureLayer& layer) {
  layer.definePage<LeagueApplyPage>("LeagueApplyPage");
  layer.definePage<LeagueListPage>("LeagueListPage");
}

}  // namespace qel::league
