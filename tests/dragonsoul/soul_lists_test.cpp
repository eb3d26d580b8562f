/*
 * Drives the pages that list, show, equip and buy dragon souls, and checks the labels, notices,
 * requests and blackboard values that result. Each test starts from the same five souls and tells
 * a page its subject through blackboard variables, which have to be set before the page opens.
 * Calls such as sent() and notices() hand back what gathered since the previous call, so a later
 * check sees just the new entries. Rows are reached with rowAt, which counts from zero in reading
 * order, or with row, whose keys count from one here.
 */
#include <fmt/core.h>

#include "tests/dragonsoul/soul_test.h"

namespace qel {
namespace {

// Souls 11 and 13 are of the same kind at levels 1 and 4, so that level alone decides between
// them. Soul 12 is at its top level, 5, and worn at battle index 0. Changing an id, kind or level
// here shifts the row positions that the tests below rely on.
struct SoulListsTest : SoulTest {
  SoulListsTest() {
    hold(11, 2, 1);
    hold(12, 4, 5);
    hold(13, 2, 4);
    hold(14, 1, 2);
    hold(15, 3);
    wear(12, 0);
  }

  // Sets the id first, because the popup takes it from the blackboard as it loads. The explain and
  // equip pages use other variables, so their tests set those themselves.
  void handOff(std::string_view popup, int id) {
    setBlackBoard("DragonSoulCommonId", std::to_string(id));
    open(popup);
  }
};

TEST_F(SoulListsTest, TheBagListsWornSoulsFirstThenByOrderAndLevel) {
  set("bag.5.capacity", 4);
  show("DragonSoulContainer");
  // Five souls are held against a capacity of 4: the count is shown as it is, not cut to the
  // capacity.
  EXPECT_EQ(text("mContainerNum"), "5/4");
  // Soul 12 has the highest order here, 4, yet leads because it is worn. The others follow orders
  // 1, 2 and 3, and the two of order 3 go by falling level, 4 before 1.
  EXPECT_THAT(column("mDSoulName"), ElementsAre("C-soul", "S-soul", "B-soul", "A-soul", "A-soul"));
  EXPECT_THAT(column("mDSoulLevel"), ElementsAre("5", "2", "1", "4", "1"));
  EXPECT_EQ(rowAt(0).text("mCarriedBy"), "凌云霄");
  EXPECT_EQ(rowAt(0).image("mDSoulQuality"), "person/u_qD.png");
  EXPECT_FALSE(rowAt(0).visible("mDSoulExplain2"));
  EXPECT_EQ(rowAt(1).text("mDSoulExplain2"), "暴击:4%");
  EXPECT_FALSE(rowAt(2).visible("mDSoulExplain1"));

  rowAt(0).tap("onUpGrade");
  EXPECT_THAT(notices(), ElementsAre("@DragonSoulMaxLevel"));
  // Row 3 is soul 13, at level 4 of 5, so the button opens the upgrade page instead of giving the
  // notice.
  rowAt(3).tap("onUpGrade");
  EXPECT_EQ(board("DragonSoulUpGradeId"), "13");
  // The store changes while the upgrade page is up, and coming back rebuilds the list. Ten
  // thousand souls still need just 12 row views, as views are not made per soul.
  holdMany(10'000);
  tap("onBackBtn");
  EXPECT_EQ(text("mContainerNum"), "10000/4");
  EXPECT_EQ(rowViews(), 12);
}

TEST_F(SoulListsTest, ABrokenAttributeIsLoggedAndHidden) {
  holdMany(0);
  hold(1, 5);
  show("DragonSoulContainer");
  // Item 5 has a letter where its first attribute's type belongs. That attribute alone is dropped;
  // the second, 3:20, still shows in its own label.
  EXPECT_THAT(log(), Contains("error----------------5"));
  EXPECT_FALSE(row(1).visible("mDSoulExplain1"));
  EXPECT_EQ(row(1).text("mDSoulExplain2"), "物防:20");
}

TEST_F(SoulListsTest, TheReadOnlyPopupShowsTheSoulAndClearsTheHandOff) {
  // Flag 20 makes closing the popup reset ShowEquip to 0, while 19 leaves the 3 set here. The
  // hand-off variables are gone after either.
  for (const int flag : {19, 20}) {
    host().blackBoard.ShowEquip = 3;
    setBlackBoard("DragonSoulCommonFlag", std::to_string(flag));
    handOff("DragonSoulCommonInfo", 14);
    EXPECT_EQ(text("mLevel"), "2/5");
    EXPECT_EQ(text("mQualityNum"), "S");
    EXPECT_EQ(color("mQualityNum"), qualityColor(1));
    EXPECT_TRUE(visible("mStar5"));
    EXPECT_EQ(text("mAttributeTex1"), "攻击");
    EXPECT_EQ(text("mAttributeNum2"), "4%");
    tap("onClose");
    EXPECT_EQ(host().blackBoard.ShowEquip, flag == 20 ? 0 : 3);
    EXPECT_EQ(board("DragonSoulCommonFlag") + board("DragonSoulCommonId"), "");
  }
}

// A popup pushed over itself makes the one below leave as the new one loads, and leaving deletes the hand-off: each
// still shows the soul handed to it, on top and when uncovered, and its upgrade aims at that soul.
TEST_F(SoulListsTest, APopupOverItselfShowsItsOwnSoulAndTheOneBelowKeepsItsOwn) {
  for (const auto* popup : {"DragonSoulCommonInfo", "DragonSoulCommonInfoWithUpgrade"}) {
    setBlackBoard("DragonSoulCommonId", "14");
    show(popup);
    EXPECT_EQ(text("mLevel"), "2/5") << popup;
    handOff(popup, 13);
    EXPECT_EQ(text("mLevel"), "4/5") << popup;
    // The string_view makes this compare the characters; two plain char pointers would compare
    // addresses.
    if (popup == std::string_view("DragonSoulCommonInfoWithUpgrade")) {
      tap("onUpgrade");
      EXPECT_EQ(board("DragonSoulUpGradeId"), "13");
      // The upgrade button has already popped the upper popup, so going back leaves the upgrade
      // page and uncovers the lower one.
      back();
    } else {
      tap("onClose");
    }
    EXPECT_EQ(page(popup).text("mLevel"), "2/5") << popup;
    show("MainPage");
  }

  const auto handOver = [&](std::string_view id, std::string_view battleIndex) {
    setBlackBoard("ShowDragonSoulId", id);
    setBlackBoard("TheDragonInBattleInfoIndex", battleIndex);
  };
  handOver("14", "1");
  show("DragonSoulExplainPage");
  handOver("13", "2");
  open("DragonSoulExplainPage");
  EXPECT_EQ(text("mLevel"), "4/5");
  tap("onClose");
  EXPECT_EQ(text("mLevel"), "2/5");
  tap("onReplacement");
  // The blackboard last held index 2 for the upper page, so a 1 here proves that the lower page
  // kept its own index.
  EXPECT_EQ(board("DragonSoulEquipPageBattleIndex"), "1");
}

// The bag pushes the read-only popup again while one is open: a host that closes the first before it makes the second
// shows the second's soul, whose hand-off the first's exit leaves, and one that stacks them shows each its own.
TEST_F(SoulListsTest, APopupPushedAgainShowsItsSoulWhicheverWayTheHostMakesIt) {
  for (const bool stacks : {false, true}) {
    setHarshness({.pushStacks = stacks});
    show("DragonSoulContainer");
    rowAt(1).tap("onDSoulPic");
    EXPECT_EQ(text("mLevel"), "2/5");
    // The popup is on top now, so the bag has to be named to reach its rows. Row 3 is soul 13, at
    // level 4, where row 1 was soul 14, at level 2.
    page("DragonSoulContainer").rowAt(3).press("onDSoulPic");
    EXPECT_EQ(pages().size(), stacks ? 3 : 2);
    EXPECT_EQ(text("mLevel"), "4/5") << stacks;
    tap("onClose");
    frames();
    if (stacks) {
      EXPECT_EQ(text("mLevel"), "2/5");
      tap("onClose");
    }
    EXPECT_FALSE(isOpen("DragonSoulCommonInfo"));
    EXPECT_EQ(board("DragonSoulCommonId"), "");
  }
}

// The host's flag, written for a read-only popup pushed over another, is deleted as the one below leaves: the popup on
// top still acts on it when it closes.
TEST_F(SoulListsTest, TheReadOnlyPopupOverItselfKeepsTheHostsFlag) {
  host().blackBoard.ShowEquip = 3;
  setBlackBoard("DragonSoulCommonFlag", "20");
  setBlackBoard("DragonSoulCommonId", "14");
  show("DragonSoulCommonInfo");
  setBlackBoard("DragonSoulCommonFlag", "20");
  handOff("DragonSoulCommonInfo", 13);
  tap("onClose");
  EXPECT_EQ(host().blackBoard.ShowEquip, 0);
  EXPECT_EQ(text("mLevel"), "2/5");
  EXPECT_EQ(board("DragonSoulCommonFlag"), "");
}

TEST_F(SoulListsTest, EachQualityHasItsLetterStarsAndBadge) {
  // For qualities 1 to 4 the star number is 6 less the quality, and just that one star node is
  // visible among 2 to 5. Items 6 and 7, of qualities 0 and 5, get no letter, star or badge.
  const struct {
    int itemId;
    const char* letter;
    int star;
    const char* badge;
  } cases[] = {{1, "S", 5, "person/u_qA.png"},
               {2, "A", 4, "person/u_qB.png"},
               {3, "B", 3, "person/u_qC.png"},
               {4, "C", 2, "person/u_qD.png"},
               {6, "", 0, nullptr},
               {7, "", 0, nullptr}};
  for (const auto& each : cases) {
    holdMany(0);
    hold(1, each.itemId);
    handOff("DragonSoulCommonInfo", 1);
    EXPECT_EQ(text("mQualityNum"), each.letter) << each.itemId;
    for (int star = 2; star <= 5; ++star) EXPECT_EQ(visible(fmt::format("mStar{}", star)), star == each.star);
    tap("onClose");
    show("DragonSoulContainer");
    EXPECT_EQ(row(1).visible("mDSoulQuality"), each.badge != nullptr) << each.itemId;
    // A null badge must not reach the string comparison, so those cases check the complaints about
    // the missing frame colour instead.
    if (each.badge) {
      EXPECT_EQ(row(1).image("mDSoulQuality"), each.badge);
    } else {
      EXPECT_THAT(complaints(), testing::Each(HasSubstr("FrameColor_Quality"))) << each.itemId;
    }
  }
}

TEST_F(SoulListsTest, TheUpgradePopupLeavesTheHostsFlag) {
  setBlackBoard("DragonSoulCommonFlag", "20");
  handOff("DragonSoulCommonInfoWithUpgrade", 11);
  EXPECT_EQ(text("mUpgradeTex2"), tr("@Upgrade"));
  tap("onClose");
  EXPECT_EQ(board("DragonSoulCommonFlag"), "20");
  EXPECT_EQ(board("DragonSoulCommonId") + board("DragonSoulCommonIsItem") + board("DragonSoulCommonTeamView"), "");
}

TEST_F(SoulListsTest, OnlyTheUpgradePageRebuildsTheBag) {
  set("bag.5.capacity", 50);
  show("DragonSoulContainer");
  rowAt(0).tap("onDSoulPic");
  EXPECT_EQ(board("DragonSoulCommonId"), "12");
  holdMany(2);
  tap("onClose");
  // Two souls are left in the store, but closing the information popup does not rebuild the bag,
  // so its five old rows remain.
  EXPECT_EQ(rowKeys().size(), 5U);
  post(MsgMainFramePopPage{"DragonSoulUpgrade"});
  EXPECT_EQ(rowKeys().size(), 2U);
  EXPECT_EQ(text("mContainerNum"), "2/50");
}

TEST_F(SoulListsTest, TheBagHearsNoLoginRewardReply) {
  show("DragonSoulContainer");
  player().goldcoins = 7;
  replyBytes(30604, "\x0a\x02\x10\x09");  // A claimed login reward of 9 gold.
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_THAT(pages(), ElementsAre("DragonSoulContainer"));
}

TEST_F(SoulListsTest, EachEquipPressSendsARequestAndAnEmptyListStillLeadsBack) {
  setBlackBoard("DragonSoulEquipPageBattleIndex", "1");
  setBlackBoard("DragonSoulEquipPageEquipIndex", "2");
  show("DragonSoulEquip");
  row(3).tap("onEquipment");
  row(1).tap("onEquipment");
  // The equip index, 2, goes out as soulOnBattleIndex and the battle index, 1, as battleposition.
  // The second press sends although the first has had no answer.
  EXPECT_THAT(sent(), ElementsAre("50109 id: 15 soulOnBattleIndex: 2 battleposition: 1",
                                  "50109 id: 12 soulOnBattleIndex: 2 battleposition: 1"));
  holdMany(0);
  show("DragonSoulEquip");
  EXPECT_THAT(rowKeys(), IsEmpty());
  tap("onBackBtn");
  EXPECT_THAT(pages(), ElementsAre("TeamPage"));
  EXPECT_EQ(board("GoToTeamPageIsShowEquip"), "0");
}

TEST_F(SoulListsTest, TheBagAndTheBatchPopupLogTheirMaking) {
  show("DragonSoulContainer");
  EXPECT_THAT(log(), Contains("qelCreat_DragonSoulContainer"));
  open("DragonMultiSelectPage");
  EXPECT_THAT(log(), Contains("Z#:qelCreate_DragonSoulPage!"));
  tap("onChooseStart1");
  // Two frames let the popup settle after the tap, so that the count covers its steady state
  // alone.
  frames(2);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
}

TEST_F(SoulListsTest, TheUpgradeButtonNeedsASoulBelowItsTop) {
  constexpr auto kPopup = "DragonSoulCommonInfoWithUpgrade";
  handOff(kPopup, 12);
  // Soul 12 has a single attribute, so the second label is hidden. This popup also hides mStar2
  // for it, whereas the read-only popup shows that star for the same quality.
  EXPECT_FALSE(visible("mStar2") || visible("mAttributeTex2") || visible("mWithReplacementNode"));
  tap("onUpgrade");
  EXPECT_THAT(notices(), ElementsAre("@DragonSoulMaxLevel"));
  // With the soul gone from the store, the button gives no notice, and the replacement button is
  // pressed in the same state.
  store().dragonSouls.erase(12);
  tap("onUpgrade");
  EXPECT_THAT(notices(), IsEmpty());
  tap("onReplacement");

  handOff(kPopup, 11);
  // Drops the messages gathered so far, so that the check below sees just the push and the pop, in
  // that order.
  messages();
  tap("onUpgrade");
  EXPECT_THAT(messages(), ElementsAre("PushPage DragonSoulUpgrade", fmt::format("PopPage {}", kPopup)));
  EXPECT_EQ(board("DragonSoulUpGradeId"), "11");
}

TEST_F(SoulListsTest, AWornSoulIsReplaced) {
  wear(15, 2);
  setBlackBoard("ShowDragonSoulId", "15");
  setBlackBoard("TheDragonInBattleInfoIndex", "2");
  setBlackBoard("TheDragonInBattleInfoEquipIndex", "3");
  open("DragonSoulExplainPage");
  tap("onClose");
  host().blackBoard.delVarible("ShowDragonSoulId");
  open("DragonSoulExplainPage");
  // Without an id on the blackboard, the page still shows soul 15 from its previous opening.
  EXPECT_EQ(text("mType"), "B-soul");

  tap("onReplacement");
  // Soul 15 is left out because the disciple at index 2 wears it. Soul 12, worn at index 0, is
  // still offered and still comes first.
  EXPECT_THAT(column("mDSoulLevel"), ElementsAre("5", "2", "4", "1"));
  row(2).tap("onEquipment");
  EXPECT_THAT(sent(), ElementsAre("50109 id: 14 soulOnBattleIndex: 3 battleposition: 2"));
  // A refresh naming another page must not close this one; the reply below does that.
  post(MsgMainFrameRefreshPage{"DragonSoulPage"});
  EXPECT_TRUE(isOpen("DragonSoulEquip"));
  reply(50110, "battle { position: 2 dragonSouls { position: 3 dragonSoulId: 14 } }");
  EXPECT_THAT(pages(), ElementsAre("TeamPage"));
  EXPECT_EQ(board("GoToTeamPageIsShowEquip"), "0");
  // Soul 14 is now worn at index 2 and so missing from the list, and soul 15, which it replaced,
  // is back in it.
  EXPECT_EQ(host().dragonSouls.store.getUserDragonSoulIdsNotEquipedOnThisDisciple(2), "11_12_13_15");
}

TEST_F(SoulListsTest, TheEquipPageOverItselfAndTheOneBelowEachFillTheirOwnSlot) {
  const auto handOver = [&](const char* battleIndex, const char* slot) {
    setBlackBoard("DragonSoulEquipPageBattleIndex", battleIndex);
    setBlackBoard("DragonSoulEquipPageEquipIndex", slot);
  };
  handOver("1", "2");
  show("DragonSoulEquip");
  handOver("3", "4");
  open("DragonSoulEquip");
  back();
  frames(1);  // The one uncovered draws anew at its next frame.
  row(1).tap("onEquipment");
  EXPECT_THAT(sent(), ElementsAre("50109 id: 12 soulOnBattleIndex: 2 battleposition: 1"));
}

TEST_F(SoulListsTest, TheEquipPageFallsBackToTheFirstPlace) {
  show("DragonSoulEquip");
  // One error is logged for each of the two missing indices, and both then count as 0. Soul 12 is
  // worn at that index, so row 1 is soul 14.
  EXPECT_THAT(log(), Contains("---------------------error------------------error").Times(2));
  row(1).tap("onEquipment");
  EXPECT_THAT(sent(), ElementsAre("50109 id: 14 soulOnBattleIndex: 0 battleposition: 0"));
}

TEST_F(SoulListsTest, FragmentsBuyWhatTheyCover) {
  player().dragonSoulFragment = 200;
  open("DragonSoulExchange");
  // Rows follow the order column, so the prices read 201, 80, 200, and kinds priced at 0 are not
  // listed. With 200 fragments, a price of exactly 200 is covered and 201 is not.
  EXPECT_THAT(column("mConsumptionFragNum"), ElementsAre("201", "80", "200"));
  EXPECT_FALSE(row(1).enabled("mExchange"));
  EXPECT_TRUE(row(3).enabled("mExchange"));
  row(1).tap("onDSoulPic");
  EXPECT_EQ(text("mDragonSoulName"), "S-soul");
  tap("onClose");

  row(2).tap("onExchange");
  EXPECT_THAT(sent(), ElementsAre("50107 id: 3"));
  // The 120 in the reply is the new balance, 200 less the price of 80, and not an amount to add.
  reply(50108, "reward { dragonSoulFragment: 120 dragonSoul { id: 16 itemid: 3 level: 1 } }");
  close("GoodsShowListPage");
  EXPECT_THAT(held(), HasSubstr("16"));
  EXPECT_FALSE(row(3).enabled("mExchange"));
  // An answer without a reward leaves the balance as it was.
  reply(50108);
  EXPECT_EQ(page("DragonSoulExchange").text("mDragonFragmentNum"), "120");
}

// A soul bought with fragments while the popup is away, by each way: it joins the player's souls by the next frame,
// and the fragments follow the answer, with no goods popup; nothing counts twice, whether the popup is back before the
// next frame or not.
TEST_F(SoulListsTest, FragmentsSpentWhileAwayBuyTheSoul) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("DragonSoulExchange"); },
      [&] { open("DragonSoulExchange"); });
  int id = 16;
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    player().dragonSoulFragment = 200;
    open("DragonSoulExchange");
    row(2).tap("onExchange");
    EXPECT_THAT(sent(), ElementsAre("50107 id: 3")) << name;
    // A fresh id for each way, 17 onwards, so that a soul bought in an earlier round cannot
    // satisfy the check.
    ++id;
    away([&] {
      reply(50108, fmt::format("reward {{ dragonSoulFragment: 120 dragonSoul {{ id: {} itemid: 3 level: 1 }} }}", id));
    });
    EXPECT_THAT(held(), HasSubstr(std::to_string(id))) << name;
    EXPECT_EQ(player().dragonSoulFragment, 120) << name;
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_EQ(text("mDragonFragmentNum"), "120") << name;
    close("DragonSoulExchange");
  }
}

}  // namespace
}  // namespace qel
