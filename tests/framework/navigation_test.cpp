// The activity list and the jump table.
#include "qel/framework/navigation/jump_page.h"
#include "tests/framework/open_page.h"

namespace qel {
namespace {

// Feeds the activity page a config table and a server reply, then checks which rows it lists,
// which of them open and when it asks the server again. The rest drives page operations and
// conditional jumps directly and reads back what reached the host: messages, calls and blackboard
// fields. `configure` comes before `enter`, so that the table and the layout of the opened page
// are there when the list is built. The columns here and the format string in `configure` must
// keep the same order.
constexpr std::string_view kHeader =
    "index\tname\tadventureType\ticonPic\tptxi\tcheckVersion\torderNo\tmusic\tmainType\tlimitLevel\tisShowInNav\tnavPic"
    "\t"
    "noSeverItemShow\tbeginTime\tendTime\n";

struct ActivityList : OpenPageTest {
  struct Entry {
    int id = 0;
    int showType = 3;
    // Text rather than a number, so that a test can put a level in the table that does not parse.
    std::string level = "1";
    int alwaysListed = 0;
    int alwaysOpens = 0;
    // The default is built from `id`, which must therefore stay declared above it.
    std::string picture = numbered("pic", id);
  };

  void configure(std::initializer_list<Entry> entries) {
    std::string table(kHeader);
    for (const Entry& entry : entries) {
      // Entry 2 with its defaults gets the type 102, so a check can tell an activity's type from
      // its index. Both times are 0, which sets no time window.
      table += fmt::format("{}\t\t{}\t\tOpen\t0\t0\t\t{}\t{}\t{}\t{}\t{}\t0\t0\n", entry.id, 100 + entry.id,
                           entry.showType, entry.level, entry.alwaysListed, entry.picture, entry.alwaysOpens);
    }
    setTable("AdventureConfig.txt", table);
    setLayout("Open", "<HubFrame/>");
  }

  /// Enters, and has the server offer these activities.
  void enter(std::initializer_list<int> offered) {
    show("AdventurePopupPage");
    std::string items;
    // The doubled braces are literal ones for the message text, and the one id fills both fields.
    for (const int id : offered) items += fmt::format("adventureItem {{ id: {0} adventureId: {0} }}", id);
    reply(106, items);
    wait(1);
    // Drops what entering has posted, so that a test sees only the messages it causes itself.
    messages();
  }

  Lines pictures() {
    Lines shown;
    for (const int key : rowKeys()) shown.push_back(row(key).image("mListPic"));
    return shown;
  }
};

TEST_F(ActivityList, ListsWhatIsOfferedByLevelAndLocksTheRest) {
  // Entries 1 and 2 lie on either side of the player's level. Entry 3 is listed without an offer,
  // 4 is neither offered nor always listed, 5 and 6 are offered but have no usable picture, and 7
  // is both listed and opened without an offer, despite its unreadable level.
  configure({{.id = 1, .level = "31"},
             {.id = 2, .level = "30"},
             {.id = 3, .level = "9", .alwaysListed = 1},
             {.id = 4},
             {.id = 5, .picture = "none"},
             {.id = 6, .picture = "0"},
             {.id = 7, .level = "x", .alwaysListed = 1, .alwaysOpens = 1}});
  set("silvercoins", 9'007'199'254'740'993);
  enter({1, 2, 5, 6});
  EXPECT_EQ(text("mTi"), "80/120");
  // The silver is 2^53 + 1, the first whole number that a double cannot hold; a detour through one
  // would show a last digit of 2.
  EXPECT_EQ(text("mCoin") + " " + text("mGold") + " " + text("mFightValue"),
            fmt::format("9007199254740993 {} {}", player().goldcoins, player().fightValue));
  EXPECT_THAT(calls(), Contains("setButtonIndex 4"));
  EXPECT_THAT(pictures(), ElementsAre("pic7", "pic3", "pic2", "pic1"));
  EXPECT_FALSE(rowAt(2).visible("GradeOpenNode"));
  EXPECT_TRUE(rowAt(3).visible("mAdvOpenLevel"));
  EXPECT_EQ(rowAt(3).text("mAdvOpenLevel"), "31");
  // The places hold activities 7, 3, 2 and 1. Activity 3 stays shut because it was not offered,
  // activity 1 because it needs level 31.
  for (const auto& [place, opens] : {std::pair{0, true}, {1, false}, {2, true}, {3, false}}) {
    rowAt(place).tap("onListBtn");
    EXPECT_EQ(isOpen("Open"), opens) << place;
    close("Open");
  }
}

TEST_F(ActivityList, ARowOpensAsItsShowTypeSays) {
  configure({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  const Lines outcomes[] = {{"AdventurePage", "Open"},
                            {"AdventurePage", "Open"},
                            {"AdventurePopupPage", "Open"},
                            {"Open"},
                            {"AdventurePopupPage"}};
  for (int place = 0; const Lines& outcome : outcomes) {
    // The list is entered anew for each row, since the tap before may have left it for another
    // page.
    enter({1, 2, 3, 4, 5});
    rowAt(place++).tap("onListBtn");
    EXPECT_EQ(pages(), outcome) << place;
    if (place <= 2) {
      // `place` has already moved on and equals the activity's id here, so the first row must hand
      // over type 101 and the second 102.
      EXPECT_EQ(host().blackBoard.ToAdventruePageType, 100 + place);
    }
  }
}

TEST_F(ActivityList, AsksAgainAfterTenMinutesALevelOrAnEmptyList) {
  configure({{1}});
  // Leaves the page and comes back at the given minute. True means that this sent the one list
  // request and nothing else.
  const auto asksAt = [&](int minute) {
    set("minute", minute);
    show("MainPage");
    show("AdventurePopupPage");
    return sent() == Lines{"105 version: 1"};
  };
  EXPECT_TRUE(asksAt(5));
  EXPECT_EQ(rowViews(), 0);
  EXPECT_FALSE(asksAt(14));
  press("qelExit");
  press("qelEnter");
  EXPECT_THAT(pictures(), ElementsAre("pic1"));
  set("level", 31);
  // The new level forces a request at minute 14, and the ten minutes run from there: 23 is too
  // early, 24 is not.
  EXPECT_TRUE(asksAt(14));
  EXPECT_FALSE(asksAt(23));
  EXPECT_TRUE(asksAt(24));
  set("activity.1", 0);
  // No time has passed since the last request; the list that has become empty is reason enough.
  EXPECT_TRUE(asksAt(24));
}

using Navigation = PageTest;

TEST_F(Navigation, EachOperationPostsItsMessageAndTheFightItsBytes) {
  const PageManager pages(host());
  pages.showPage("RechargePage");
  pages.showPage("RechargePage", false);
  pages.pushPage("TeamPage");
  pages.refreshPage("TeamPage");
  pages.popPage("TeamPage");
  // Without an id nothing is posted, so the expected messages hold a single removal, that of 12.
  pages.removeAdventure(std::nullopt);
  pages.removeAdventure(12);
  pages.showFight("\x08\x01", false);
  EXPECT_THAT(messages(),
              ElementsAre("ChangePage RechargePage", "ChangePage RechargePage keep", "PushPage TeamPage",
                          "RefreshPage TeamPage", "PopPage TeamPage", "AdventureRemoveItem 12", "CoverShow FightPage"));
  EXPECT_THAT(calls(), ElementsAre("setMessage 2 bytes"));
  // Only a playback also sets the fight type; the call above leaves it alone.
  pages.showFight("\x08\x01\x10", true);
  EXPECT_THAT(calls(), ElementsAre("setMessage 3 bytes", "setFightType FT_Playback"));
}

struct Jump : PageTest {
  /// Whether the condition lets a jump through that goes nowhere.
  bool holds(std::string_view condition, int id = 0) { return jumpPage(layer(), "", id, JumpType{2}, condition); }
};

TEST_F(Jump, AFailedConditionShowsOneNoticeAndChangesNothing) {
  set("level", 4);
  // Of these texts only "Too low" is shown as given; the other two bring the default notice.
  for (const auto* failure : {"", "none", "Too low"}) {
    EXPECT_FALSE(jumpPage(layer(), "ArenaPage", 2, JumpType::ChangePage, "canArena", failure));
  }
  EXPECT_THAT(notices(), ElementsAre(tr("@CannotJumpPage"), tr("@CannotJumpPage"), "Too low"));
  // The condition is tested before the id is stored, so a refused jump leaves no tab behind.
  EXPECT_FALSE(host().blackBoard.hasVarible("ArenaPageTab"));
  EXPECT_THAT(messages(), IsEmpty());
  set("level", 5);
  EXPECT_TRUE(jumpPage(layer(), "ArenaPage", 2, JumpType::ChangePage, "canArena"));
  EXPECT_THAT(messages(), ElementsAre("ChangePage ArenaPage"));
}

TEST_F(Jump, EachTargetFindsTheIdWhereItLooks) {
  const BlackBoard& board = host().blackBoard;
  // The variable is not always the page's name with "Tab" added: EquipPage reads its id from
  // SellEquip.
  const std::pair<const char*, const char*> tabs[] = {{"ArenaPage", "ArenaPageTab"},
                                                      {"BuyPropsPage", "BuyPropsPageTab"},
                                                      {"EquipPage", "SellEquip"},
                                                      {"PackagePage", "PackagePageTab"}};
  for (const auto& [name, variable] : tabs) {
    jumpPage(layer(), name, 3, JumpType{2});
    EXPECT_EQ(board.getVarible(variable), "3");
  }
  set("lineup.slots", 5);
  jumpPage(layer(), "AdventurePage", 117, JumpType{2});
  jumpPage(layer(), "DisciplePage", 2, JumpType{2});
  jumpPage(layer(), "TeamPage", -1, JumpType{2});
  // An id of -1 for TeamPage becomes 6, one past the five lineup slots.
  EXPECT_THAT((std::array{board.ToAdventruePageType, board.DisciplePageTab, board.TeamShowIndex}),
              ElementsAre(117, 2, 6));
  jumpPage(layer(), "TaskSystemPage", 2, JumpType::PushPage);
  EXPECT_EQ(board.getVarible("TaskSystemPageTab"), "2");
  // The push first closes the open popups. The jumps above stored their ids and posted nothing.
  EXPECT_THAT(messages(), ElementsAre("PopPage popAllPage", "PushPage TaskSystemPage"));
}

TEST_F(Jump, TheLeagueOpensItsOwnPages) {
  EXPECT_FALSE(holds("hasLeagua"));
  // Without a condition the jump reports success even though no hook is installed yet.
  EXPECT_TRUE(jumpPage(layer(), "LianMengTotem", 0, JumpType::PushPage));
  std::string opened;
  layer().hooks().HasLeagua = [] { return true; };
  layer().hooks().GoToLianMengBattlePage = [&] { opened += "battle "; };
  layer().hooks().LianMeng_gotoTotem = [&] { opened += "totem"; };
  for (const auto* name : {"LianMengBattlePage", "LianMengTotem"}) {
    EXPECT_TRUE(jumpPage(layer(), name, 0, JumpType::PushPage, "hasLeagua"));
  }
  EXPECT_EQ(opened, "battle totem");
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Jump, ConditionsFollowThePlayerAndTheActivities) {
  setTable("TeamBuffs.txt", "id\tunlockLevel\n1\t30\n");
  // The condition looks an activity up by its type, 4 to 7 here, and not by its index.
  setTable("AdventureConfig.txt",
           "index\tadventureType\tbeginTime\tendTime\n1\t4\t100\t200\n2\t5\t0\t0\n3\t6\t0\t0\n4\t7\t0\t0\n");
  setSetting("WorldBossOpenLevel", "30");
  EXPECT_TRUE(holds("noSuchCondition"));
  for (const int level : {29, 30}) {
    set("level", level);
    EXPECT_EQ(holds("hasTeamBuff"), level == 30);
    EXPECT_EQ(holds("adventureOpen", 6), level == 30);
  }
  // Both ends of the window from 100 to 200 belong to it.
  for (const auto& [time, isOpen] : {std::pair{99, false}, {100, true}, {200, true}, {201, false}}) {
    set("time", time);
    EXPECT_EQ(holds("adventureOpen", 4), isOpen) << time;
  }
  set("lineup.slots", 5);
  // Filling slot 3 still leaves a position free and type 5 shut; filling slot 4 as well reverses
  // both answers.
  for (const int slot : {3, 4}) {
    set(numbered("lineup.", slot), 9);
    EXPECT_EQ(holds("adventureOpen", 5), slot == 4);
    EXPECT_EQ(holds("hasTeamPosition"), slot == 3);
  }
  // The time is still 201, which does not matter to a window of 0 to 0. The player's activities go
  // by index, so clearing number 4 shuts type 7.
  EXPECT_TRUE(holds("adventureOpen", 7));
  set("activity.4", 0);
  EXPECT_FALSE(holds("adventureOpen", 7));
}

}  // namespace
}  // namespace qel
