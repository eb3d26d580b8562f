// The dungeon's confirmations. Each reply replaces the chosen record, and the dungeon page redraws when they close.
#include "qel/league/common/decision.h"
#include "qel/league/common/league_page.h"
#include "qel/league/dungeon/battle_content.h"
#include "qel/league/dungeon/install.h"

namespace qel::league {
namespace {

constexpr Request<OPAllianceBattleAuctionCancel> OPCODE_AUCTION_CANCEL_C{20805};
constexpr Reply<OPAllianceBattleAuctionCancelRet> OPCODE_AUCTION_CANCEL_S{20806};
constexpr Request<OPOpenAllianceBattle> OPCODE_LEAGUE_BATTLE_OPEN_C{50153};
constexpr Reply<OPOpenAllianceBattleRet> OPCODE_LEAGUE_BATTLE_OPEN_S{50154};
constexpr Reply<OPGiveUpAllianceBattleRet> OPCODE_LEAGUE_BATTLE_ABANDON_S{50156};

constexpr int kOpenQuestionWidth = 16;
constexpr int kAbandonQuestionWidth = 18;

// What the three popups share. The dungeon page stores the pressed row's position before it opens
// one, and the popup looks its record up through that position for its texts, its request and its
// reply.
class DungeonDecision : public Decision<LeagueCommonPage> {
 protected:
  using Decision::Decision;

  LeagueBattleContent& content() const { return layer().state<LeagueBattleContent>(); }

  // Fits the requests whose message names its target with `set_id`. The caller passes the record's
  // own id, not its position in the list.
  template <class M>
  void sendId(Request<M> request, int id) const {
    M message;
    message.set_id(id);
    send(request, message);
  }
};

/// Opens a stage, for construction value.
class LeagueBattleOpenBattlePage final : public DungeonDecision {
 public:
  explicit LeagueBattleOpenBattlePage(const PageContext& context) : DungeonDecision(context) {
    onReply(OPCODE_LEAGUE_BATTLE_OPEN_S, &LeagueBattleOpenBattlePage::onOpened);
  }

 private:
  DecisionTexts texts() const override {
    // The question is filled in only when the table has a row for the stage. Otherwise it stays
    // absent, and the base leaves the layout's text in place.
    DecisionTexts shown{.titleKey = "@Decision_OpenLeagueCareer", .yesKey = "@LeagueBattleOpenStr"};
    if (const StageConfig* config = content().chosenStageConfig()) {
      const std::string question = text("@LeagueBattleOpenConfirm", config->needBuildValue);
      // Wrapped after the cost has been put in, because the inserted number counts towards the
      // line's width.
      shown.question = common().stringAutoReturn(question, kOpenQuestionWidth);
    }
    return shown;
  }

  void onYes() override {
    // Without a chosen record nothing is sent. The press does not close the popup either; that
    // waits for the reply or for the no button.
    if (const auto* stage = content().chosenStage()) sendId(OPCODE_LEAGUE_BATTLE_OPEN_C, stage->itemid());
  }

  void onOpened(const OPOpenAllianceBattleRet& reply) {
    // All shared values must be written before `close`, since the dungeon page redraws from them
    // when it hears that this popup has closed.
    content().replaceChosen(reply.battleitem());
    // A field that the reply leaves out keeps its present value instead of dropping to the
    // message's default of 0.
    if (reply.has_fighttimes()) content().battleInfo.fightTimes = reply.fighttimes();
    if (reply.has_buildvalue()) ownLeague().buildValue = reply.buildvalue();
    if (reply.has_opentimes()) content().battleInfo.openTimes = reply.opentimes();
    close();
  }
};

/// Gives the opened stage up.
class LeagueBattleAbandonPage final : public DungeonDecision {
 public:
  explicit LeagueBattleAbandonPage(const PageContext& context) : DungeonDecision(context) {
    onReply(OPCODE_LEAGUE_BATTLE_ABANDON_S, &LeagueBattleAbandonPage::onGivenUp);
  }

 private:
  DecisionTexts texts() const override {
    return {.titleKey = "@Decision_GiveUpLeagueCareer",
            .question = common().stringAutoReturn(text("@LeagueConfirmAbandonBattle"), kAbandonQuestionWidth)};
  }

  void onYes() override {
    if (const auto* stage = content().chosenStage()) sendId(OPCODE_LEAGUE_BATTLE_ABANDON_C, stage->itemid());
  }

  void onGivenUp(const OPGiveUpAllianceBattleRet& reply) {
    content().replaceChosen(reply.battleitem());
    // Set here and not read from the reply: giving up puts the count back to 0 at once.
    content().battleInfo.fightTimes = 0;
    // The dungeon page's stage clock runs under this same key. Left running, it would reach its
    // last second and send a second request to give up.
    host().timers.removeTimeCalcultor(BattleInfo::battleLeftTimeKey);
    close();
  }
};

/// Withdraws a bid on spoils.
class LeagueAuctionAbadonPage final : public DungeonDecision {
 public:
  explicit LeagueAuctionAbadonPage(const PageContext& context) : DungeonDecision(context) {
    onReply(OPCODE_AUCTION_CANCEL_S, &LeagueAuctionAbadonPage::onWithdrawn);
  }

 private:
  DecisionTexts texts() const override {
    return {.titleKey = "@Decision_GiveUpAution", .question = text("@LeagueConfirmAbandonAcution")};
  }

  void onYes() override {
    // The shared position is read against the auction list here, which holds because this popup is
    // opened from a row of the spoils.
    if (const auto* spoils = content().chosenSpoils()) sendId(OPCODE_AUCTION_CANCEL_C, spoils->id());
  }

  void onWithdrawn(const OPAllianceBattleAuctionCancelRet& reply) {
    // The page sorts by the player's own price when this closes, so a record whose price has
    // changed may move to another row.
    content().replaceChosen(reply.item());
    close();
  }
};

}  // namespace

// The dungeon page opens these popups, and listens for their closing, by these exact strings; a
// name changed here must change there too.
void installDungeonConfirmations(FeatureLayer& layer) {
  layer.definePage<LeagueBattleOpenBattlePage>("LeagueBattleOpenBattlePage");
  layer.definePage<LeagueBattleAbandonPage>("LeagueBattleAbandonPage");
  layer.definePage<LeagueAuctionAbadonPage>("LeagueAuctionAbadonPage");
}

}  // namespace qel::league
