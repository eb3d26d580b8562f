// Granting rewards, and showing them in slots and in the goods popup.
#include <google/protobuf/text_format.h>

#include "qel/framework/popups/goods_list.h"
#include "qel/framework/rewards/player_stores.h"
#include "tests/framework/open_page.h"

namespace qel {
namespace {

using testing::FieldsAre;

// Drives RewardManagerLogic through the test page's layer and compares what comes out with exact
// values. A server message, written as protobuf text, changes the player's record and the host's
// stores, and can also open the goods popup. Reward strings take a shorter path: they are parsed
// into records, and those that can be shown fill slots or text. Tests then read back the player,
// the stores, the labels on the page, or the host calls and messages recorded so far. The exact
// lists expected by repeated readings hold only if each reading starts after the one before.
struct Rewards : OpenPageTest {
  RewardManagerLogic rewards() { return RewardManagerLogic(layer()); }

  // Required fields may be missing, so a test can name just the fields it is about. A text that
  // does not parse fails the test but still returns the message, so the caller runs on.
  static OPUserRewardRet message(const std::string& fields) {
    OPUserRewardRet reward;
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(fields, &reward));
    return reward;
  }
};

// The copy of the player taken first makes untouched fields part of the comparison: reputation 10
// and powerReward 11 must leave this record as it was, while leaguePoint lands in
// personalAllianceContribution.
TEST_F(Rewards, EachValueIsANewTotal) {
  UserBasicInfo expected = player();
  // Gold 0 is present, so it counts as a total and not as absent. The silver is 2^53 + 1, which a
  // double cannot hold: a detour through one would give 9007199254740992.
  rewards().setRewardLogic(message(R"(goldCoins: 0 silverCoins: "9007199254740993" power: 1 vitality: 2 herosoul: 3
      soulJade: 4 exp: 5 level: 6 vipLevel: 7 leaguePoint: 8 dragonSoulFragment: 9 reputation: 10 powerReward: 11)"));
  expected.goldcoins = 0;
  expected.silvercoins = 9'007'199'254'740'993;
  expected.power = 1;
  expected.vitality = 2;
  expected.heroSoul = 3;
  expected.SoulJade = 4;
  expected.exp = 5;
  expected.level = 6;
  expected.viplevel = 7;
  expected.personalAllianceContribution = 8;
  expected.dragonSoulFragment = 9;
  EXPECT_EQ(player(), expected);
  EXPECT_THAT(log(), Contains("get dragonSoul total is 9"));
  EXPECT_THAT(messages(), ElementsAre("TitleStatusChange"));
}

TEST_F(Rewards, AnAbsentValueOrSilverThatIsNoNumberChangesNothing) {
  const UserBasicInfo before = player();
  // The last text is 2^63, one more than a signed 64-bit number holds. It must be refused whole,
  // not cut to the limit.
  for (const auto* fields :
       {"", R"(silverCoins: "")", R"(silverCoins: "12x")", R"(silverCoins: "9223372036854775808")"}) {
    rewards().setRewardLogic(message(fields));
    EXPECT_EQ(player(), before) << fields;
  }
}

TEST_F(Rewards, SilverMayBeWrittenAsARealNumber) {
  rewards().setRewardLogic(message(R"(silverCoins: "1.5E7")"));
  EXPECT_EQ(player().silvercoins, 15'000'000);
  rewards().setRewardLogic(message(R"(silverCoins: "1200.0")"));
  EXPECT_EQ(player().silvercoins, 1200);
}

TEST_F(Rewards, RecordsReplaceThoseOfTheirStores) {
  ServerDateManager& store = host().serverData;
  // Gives the disciple a preLevel and an rp, which the message does not carry. Both are 0 in the
  // record expected below, so a grant replaces the whole record and does not merge into it.
  store.getAndCreatDiscipleInfo(9) = {.id = 9, .preLevel = 4, .rp = 5};
  const auto reward = message(R"(
      discipleInfo { id: 9 itemid: 1 level: 2 exp: 3 health: 4 attack: 5 theurgyDefence: 6 physicsDefence: 7
        upgradelevel: 8 potentiality: 9 skill1: 10 skill2: 11 battleid: 12 stage: 13 physique: 14 strength: 15 armor: 16
        isMain: true healthPercentage: 17 attackPercentage: 18 physicsDefencePercentage: 19 theurgyDefencePercentage: 20 }
      soulInfo { id: 9 itemid: 101 count: 3 }
      toolInfo { id: 9 itemid: 10046 count: 4 }
      equipInfo { id: 9 itemid: 1 level: 2 refinexp: 3 refinelevel: 4 buffvalue: "5" pInfo { type: 1 num: 6 }
        pInfo { num: 99 } baptizeInfo { type: 2 num: 7 } tempBaptizeInfo { type: 3 num: 8 } stoneInfo: [40, 50] }
      treasureInfo { id: 9 itemId: 1 level: 2 exp: 3 refineLevel: 4 currentInfo { type: 1 num: 5 }
        refineInfo { type: 2 num: 6 } }
      dragonSoul { id: 9 itemid: 1 level: 2 exp: 3 bagType: 4 pInfo { num: 5 } })");
  rewards().setRewardLogic(reward);
  // Granting the same message again must change nothing: counts stay 3 and 4, and the lists inside
  // the records do not grow.
  rewards().setRewardLogic(reward);
  EXPECT_EQ(store.getAndCreatDiscipleInfo(9),
            (UserDiscipleInfo{9, 1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, true, 17, 18, 19, 20, 0}));
  EXPECT_THAT(store.getAndCreatSoulInfo(9), FieldsAre(9, 101, 3));
  EXPECT_THAT(store.getUserToolInfoByItemId(10046), testing::Pointee(FieldsAre(9, 10046, 4)));
  // The pInfo without a type (num 99) is left out for equipment, whereas the dragon soul below
  // keeps such an entry under type 0. Stones get their places as keys, from 1: 40 and 50 become
  // {1, 40} and {2, 50}.
  EXPECT_EQ(store.getAndCreatUserEquipInfo(9),
            (UserEquipInfo{9, 1, 2, 3, 4, "5", {{1, 6}}, {{2, 7}}, {{3, 8}}, {{1, 40}, {2, 50}}}));
  EXPECT_EQ(store.getAndCreateUserTreasureInfo(9), (UserTreasureInfo{9, 1, 2, 3, 4, {{1, 5}}, {{2, 6}}}));
  EXPECT_EQ(store.getAndCreateUserDragonInfo(9), (UserDragonInfo{9, 1, 2, 3, 4, {{0, 5}}}));

  const PlayerStores stores(layer());
  // Unlike a grant, addSoul adds: 3 held and 3 more make 6. updateToolCount sets the count of the
  // tool with that item id, so 10046 goes from 4 to 1, and the call for item 1 leaves it alone.
  stores.addSoul(reward.soulinfo(0));
  stores.updateToolCount(10046, 1);
  stores.updateToolCount(1, 1);
  EXPECT_EQ(store.getAndCreatSoulInfo(9).count, 6);
  EXPECT_EQ(store.getAndCreatToolInfo(9).count, 1);
}

TEST_F(Rewards, FragmentsAreAppliedOrAskedForByWhatTheHostHolds) {
  const auto grant = [&](int merges, int books) {
    set("fragment.merges", merges);
    set("fragment.books", books);
    rewards().setRewardLogic(message("fragmentItem { id: 1 fragmentId: 2 totalCount: 3 } fragmentItem { id: 4 }"));
    return std::pair(sent(), calls());
  };
  // With neither merges nor books the same request goes out once for each of the two items, and
  // nothing is applied. With books alone, neither happens.
  EXPECT_THAT(grant(0, 0), FieldsAre(Lines(2, "30101 version: 1"), IsEmpty()));
  EXPECT_THAT(grant(0, 1), FieldsAre(IsEmpty(), IsEmpty()));
  // Each item is passed on by itself, and its absent fields arrive as 0.
  EXPECT_THAT(grant(1, 0), FieldsAre(IsEmpty(), ElementsAre("syncFragmentBookItemByFragmentId 1 2 3 0",
                                                            "syncFragmentBookItemByFragmentId 4 0 0 0")));
}

TEST_F(Rewards, ThePopupListsWhatWasGrantedWithoutUnknownItems) {
  // The middle item is unknown, so the third moves up to row 2, and a tap there must open 10001.
  // The reward entries are only listed: gold ends at 7, the total in goldCoins, whatever the rows
  // show.
  rewards().setRewardLogic(message(R"(goldCoins: 7 reward { itemType: 11001 itemId: 1001 count: 20 }
      reward { itemType: 61000 itemId: 1 count: 1 } reward { itemType: 61000 itemId: 10001 count: 2 })"),
                           {.title = "@Sure", .content = "@Cancle"});
  frames();
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_THAT(messages(), ElementsAre("PushPage GoodsShowListPage", "TitleStatusChange"));
  EXPECT_EQ(text("mTitle") + text("mPackPageMsg"), tr("@Sure") + tr("@Cancle"));
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2));
  EXPECT_EQ(row(1).text("mPropName") + row(1).text("mNumber"), "元宝20");
  row(2).tap("onFrameButton");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
  back();
  tap("onConfirm");
  EXPECT_FALSE(isOpen("GoodsShowListPage"));
}

TEST_F(Rewards, ThePopupOpensWithoutRowsAndAShowingGrantsNothing) {
  const UserBasicInfo before = player();
  // Popup texts alone are enough to open the page, even when the message grants nothing.
  rewards().setRewardLogic(message(""), {.title = "@Sure", .content = "@Cancle"});
  frames();
  EXPECT_THAT(messages(), ElementsAre("PushPage GoodsShowListPage", "TitleStatusChange"));
  EXPECT_EQ(text("mTitle") + text("mPackPageMsg"), tr("@Sure") + tr("@Cancle"));
  EXPECT_EQ(rowViews(), 0);

  // The empty record is skipped and the rows close up. With no texts given, the popup falls back
  // to its preview title and message.
  rewards().onShowRewardInfo({RewardRecord{11001, 1001, 20}, std::nullopt, RewardRecord{61000, 10001, 2}}, {});
  frames();
  EXPECT_EQ(player(), before);
  EXPECT_THAT(messages(), ElementsAre("PushPage GoodsShowListPage", "TitleStatusChange"));
  EXPECT_EQ(text("mTitle") + text("mPackPageMsg"), tr("@PackPreviewTitleView") + tr("@PackPreviewMsgView"));
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2));
}

TEST_F(Rewards, ARowThatAPageFilledWithoutAnIdOpensNothing) {
  // Fills the page's state directly, as a page would, with no item id. The empty tag shows in the
  // joined text below, which ends right after the count.
  layer().state<GoodsViewPage>().mViewGoodsListInfo = {{.type = 11001, .count = 3, .quality = 2, .name = "bag"}};
  open("GoodsShowListPage");
  EXPECT_EQ(row(1).text("mPropName") + row(1).text("mNumber") + row(1).text("mPropTag"), "bag3");
  row(1).tap("onFrameButton");
  EXPECT_THAT(calls(), IsEmpty());
  // The list stays for whoever opens the popup next without filling it.
  tap("onClose");
  open("GoodsShowListPage");
  EXPECT_THAT(rowKeys(), ElementsAre(1));
}

TEST_F(Rewards, SharingFollowsTheChannel) {
  setTable("PlatformRoles.txt", "channel\tshareSwitch\nshares\t2\nquiet\t0\n");
  // A channel missing from the table counts as not sharing, and a switch of 2 counts as on. The
  // sharing channel comes last because the tap after the loop needs its button.
  for (const auto& [channel, shares] : {std::pair{"quiet", false}, {"unknown", false}, {"shares", true}}) {
    set("channel", channel);
    open("GoodsShowListPage");
    EXPECT_EQ(visible("mShareNode"), shares) << channel;
    EXPECT_NE(visible("mNoShareNode"), shares) << channel;
  }
  tap("onShareBtn");
  EXPECT_THAT(calls(), Contains("Pop_Box"));
}

TEST_F(Rewards, SlotsAndTheirTapsCloseUpOverWhatCannotBeShown) {
  const View view = openPage(R"(<RewardSlots n="4"/>)").view();
  const auto draw = [&](std::string_view content) {
    // The layout has four slots but the limit passed is 3, so the loop below also looks at the
    // slot past the limit, which must stay hidden.
    rewards().setRewardContainerRender(getResTable(content), view, 3);
    std::string slots;
    for (int slot = 1; slot <= 4; ++slot) {
      if (!visible(numbered("mRewardNode", slot))) continue;
      slots += text(numbered("mRewardName", slot)) + text(numbered("mRewardCount", slot));
    }
    return slots;
  };
  // One malformed entry, one good, one unknown, one good: the good ones take slots 1 and 2.
  constexpr auto kGaps = "bad,11001_1001_5,61000_1_1,61000_10001_2";
  EXPECT_EQ(draw(kGaps), "元宝x5小还丹x2");
  // An empty content must hide the slots that the previous drawing filled.
  EXPECT_EQ(draw(""), "");
  EXPECT_EQ(draw("11001_1001_1,11001_1001_2,11001_1001_3,11001_1001_4"), "元宝x1元宝x2元宝x3");
  // Slots count from 1 over the closed-up list, so slot 2 is the fourth entry, 10001. Slots 0 and
  // 3 lie outside it and open nothing.
  for (const int slot : {0, 2, 3}) rewards().showResInfoByRewardContent(kGaps, slot);
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
  EXPECT_EQ(rewards().getRewardInfo(kGaps), "元宝x5,小还丹x2");
}

TEST_F(Rewards, SlotsWithoutNamesLeaveTheNameLabelsAlone) {
  const View view = openPage(R"(<RewardSlots n="4"/>)").view();
  const std::string name = text("mRewardName1");
  // The unknown first entry is dropped here too, so x5 stands in slot 1 and slot 2 is hidden.
  rewards().setRewardContainerRenderNoName(getResTable("61000_1_1,11001_1001_5"), view, 4);
  EXPECT_EQ(text("mRewardName1"), name);
  EXPECT_EQ(text("mRewardCount1"), "x5");
  EXPECT_TRUE(visible("mRewardNode1"));
  EXPECT_FALSE(visible("mRewardNode2"));
}

TEST_F(Rewards, EachKindOfItemOpensItsOwnDetails) {
  for (const auto& [type, id] :
       {std::pair{61000, 10001}, {51000, 1100}, {31000, 101}, {41000, 201}, {11001, 1001}, {61000, 1}, {81000, 301}}) {
    rewards().showResInfo(type, id);
  }
  // Four of the seven items reach a host page by a call. 11001 and the unknown tool open nothing,
  // and the treasure pushes its page, which finds its id on the black board.
  EXPECT_THAT(calls(), ElementsAre("showPropInfoPage 10001 2 false", "showEquipPage 1100 true",
                                   "showDisciplePage 101 true", "showSkillPage 201 true"));
  EXPECT_THAT(messages(), testing::AllOf(Contains("PushPage TreasureInfoPage"), Not(Contains(HasSubstr("Goods")))));
  EXPECT_TRUE(host().blackBoard.getVaribleAsBool("IsTreasureItem"));
  EXPECT_EQ(host().blackBoard.ShowTreasure, 301);
}

TEST_F(Rewards, AGiftPackListsItsContentByMainType) {
  // Pack 1 mixes two good entries with an empty, a malformed and an unknown one. The other packs
  // hold a blank, "none" and nothing, and tool 5 has no row at all: none of these may open a
  // popup.
  setTable("Tools.txt", "itemID\tincludeStr\n1\t11001:1001:20,,x:y:z,51000:1:1,51000:1100:1\n2\t \n3\tnone\n4\t\n");
  for (const int tool : {2, 3, 4, 5}) rewards().showGiftPackage(tool);
  rewards().showResInfo(61000, 5);
  EXPECT_THAT(messages(), IsEmpty());
  rewards().showResInfo(61000, 1);
  frames();
  EXPECT_EQ(text("mTitle"), tr("@PackPreviewTitleView"));
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2));
  const auto sword = host().resources.getResInfoByTypeAndId(51000, 1100, 1);
  // The lookup takes the full type 51000, while the tap below passes on the main type, 50.
  ASSERT_TRUE(sword);
  EXPECT_EQ(row(2).text("mPropTag"), sword->typeName);
  EXPECT_EQ(row(2).text("mPropExplain"), sword->describe);
  row(2).tap("onFrameButton");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 50 1100"));
}

}  // namespace
}  // namespace qel
