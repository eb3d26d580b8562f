// Every page that is handed something shows, of two pushes in one go, what was written for each: on top, and below
// once the top has closed, as the page shows it pushed alone with that hand-off.
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "qel/activities/month_cards/month_card2_popup.h"
#include "qel/dragonsoul/souls/draw_results.h"
#include "qel/framework/popups/add_count.h"
#include "qel/framework/popups/goods_list.h"
#include "qel/framework/popups/goods_single.h"
#include "qel/framework/popups/help.h"
#include "qel/framework/popups/message_box.h"
#include "qel/framework/popups/reward_view.h"
#include "qel/framework/popups/simple_message.h"
#include "qel/game/game.h"
#include "qel/shops/cards/recruit_result.h"
#include "qel/standin/services/services.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

using Writer = std::function<void(int handOff)>;

// Ties each page to a writer of its hand-off, pushes the page with it and reads back what is
// drawn. A hand-off lies in the layer's state or on the blackboard, one place for each, so a
// second write replaces the first. The test asks whether each pushed page has nevertheless held on
// to its own.
struct HandedPages : PageTest {
  HandedPages() : PageTest(game::install) {}

  Services layerServices() { return Services(layer()); }

  void board(std::string_view variable, const std::string& value) { setBlackBoard(std::string(variable), value); }

  /// What writes hand-off 1 or 2 of each page, before it is pushed: two that the page shows apart.
  std::map<std::string, Writer> writers() {
    // The inner lambda outlives this call, so it copies the view, which points to a literal. 901
    // and 902 are the souls that the test puts into the server's data.
    const auto soul = [&](std::string_view variable) {
      return [this, variable](int k) { board(variable, k == 1 ? "901" : "902"); };
    };
    // These writers are called after this function has returned. Those that capture by reference
    // use only members, through `this`, and none of the locals here.
    return {
        {"GoodsShowListPage",
         [&](int k) {
           layer().state<GoodsViewPage>().mViewGoodsListInfo = {{.type = 11001, .count = k, .quality = 2, .name = "x"}};
         }},
        {"GoodsShowSinglePage",
         [&](int k) {
           layer().state<GoodsShowSingleInfo>() = {61000, 10002, k == 1 ? 5 : 7};
         }},
        {"RewardViewPage",
         [&](int k) {
           layer().state<RewardViewPageDataInfo>().RewardInfo = {{fmt::format("tier {}", k), ""}};
         }},
        {"CommonHelpPage",
         [&](int k) {
           layer().state<CommonHelpPageVar>().set({{"", fmt::format("help {}", k)}});
         }},
        {"MessageBoxPopupPage",
         [&](int k) { layer().state<MessageBoxPopupPage>().mPopMsg = fmt::format("box {}", k); }},
        {"SimpleMessagePage",
         [&](int k) { layer().state<SimpleMessagePage>() = {.mMessageTex = fmt::format("message {}", k)}; }},
        {"CommonPopupPageConfirmAndClose",
         [&](int k) { layer().state<CommonPopupPageConfirmAndClose>().mPopMsg = fmt::format("question {}", k); }},
        {"AddCountPage",
         [&](int k) {
           layer().state<AddCountState>() = {.curNum = 1, .maxNum = 5, .title = fmt::format("count {}", k)};
         }},
        {"MonthCard2PopPage",
         [&](int k) { layer().state<activities::MonthCard2Result>().content = fmt::format("card {}", k); }},
        {"TimeCardsRecruitResPage",
         [&](int k) { shops::ShowTimeCardsRecruitResPage(layer(), k == 1 ? 101 : 102, shops::DrawType::Free); }},
        {"DragonSoulGetPopup",
         [&](int k) {
           // The lookup's result is dereferenced unchecked, so 7001 and 7003 have to be in the
           // table.
           layer().state<dragonsoul::DrawResults>().currentDragSoul =
               *host().dragonSouls.table.getDragonSoulItemById(k == 1 ? 7001 : 7003);
         }},
        {"DragonSoulGetTenPopup",
         [&](int k) {
           auto& ten = layer().state<dragonsoul::DrawResults>().tenReward;
           // The message lasts from one write to the next. Without the clearing, writing 1 and
           // then 2 would leave three rewards instead of two.
           ten.clear_reward();
           for (int i = 0; i < k; ++i) ten.add_reward()->set_itemtype(10000);
         }},
        {"DragonSoulCommonInfo", soul("DragonSoulCommonId")},
        {"DragonSoulCommonInfoWithUpgrade", soul("DragonSoulCommonId")},
        {"DragonSoulExplainPage", soul("ShowDragonSoulId")},
        {"DragonSoulUpgrade", soul("DragonSoulUpGradeId")},
        {"DragonSoulEquip", [&](int k) { board("DragonSoulEquipPageBattleIndex", std::to_string(k - 1)); }},
        {"LeagueKickPage", [&](int k) { board("LeagueKickMemName", k == 1 ? "member" : "assistant"); }},
        {"LeagueMemOperationPage",
         [&](int k) { board("LeagueMemOprId", std::to_string(k == 1 ? player().playerId : 3)); }},
        {"LeagueDissolutionPage", [&](int k) { board("LeagueDisKind", std::to_string(k)); }},
        {"LeagueBuildLevelupPage", [&](int k) { board("LeagueBuildLevelupType", k == 1 ? "1" : "3"); }},
    };
  }

  /// Writes the hand-off and pushes the page, as the card reveal's writer does itself.
  void push(const std::string& page, const Writer& write, int k) {
    // The writing must come before the push, as the page is to find its hand-off there. The card
    // reveal is left out below because its writer has already pushed it, and a second push would
    // spoil the count of closings.
    write(k);
    if (page != "TimeCardsRecruitResPage") layerServices().pages().pushPage(page);
  }

  /// The page in front, but for how far its fades have come: a visit uncovered wakes a frame after it was.
  Lines front() {
    frames();
    Lines lines = drawing();
    // Cuts the number along with the word, so " opacity 37" and " opacity 255" both vanish and two
    // drawings at different points of a fade compare equal.
    static const std::regex kOpacity(" opacity [0-9]+");
    for (std::string& line : lines) line = std::regex_replace(line, kOpacity, "");
    return lines;
  }
};

TEST_F(HandedPages, EachOfTwoPushesInOneGoShowsItsOwn) {
  auto& souls = standIn().services().serverData.dragonSouls;
  souls[901] = {901, 7001, 2, 0};
  souls[902] = {902, 7003, 5, 0};
  standIn().services().dragonSouls.wearers[901] = 0;
  // The buildings of type 1 and 3 are the two that the writer of `LeagueBuildLevelupPage` names.
  // Their levels differ, 3 and 2.
  reply(40002, R"(allianceInfo { allianceId: 88 level: 3 buildValue: 6800 postion: 1
                  buildings { type: 1 level: 3 } buildings { type: 3 level: 2 } })");
  const auto all = writers();
  // The list comes from the layer and not from the writers, so a page that starts to take a
  // hand-off fails here until it is given a writer.
  for (const std::string& page : layer().handedPages()) {
    const auto found = all.find(page);
    ASSERT_NE(found, all.end()) << page << " is handed something, and the check writes it nothing";
    const Writer& write = found->second;
    // Indexed by the hand-off's number, 1 or 2; entry 0 stays unused.
    Lines alone[3];
    for (const int k : {1, 2}) {
      push(page, write, k);
      alone[k] = front();
      // Closed before the next push, so that each reference drawing is of the page pushed alone.
      close(page);
      show("MainPage");
    }
    // If both looked the same, the comparisons below would pass even for a page that showed the
    // wrong hand-off.
    EXPECT_NE(alone[1], alone[2]) << page << ": its two hand-offs look alike";
    // Without stacking, the two pushes leave one page to close, which shows the second hand-off.
    // With it there are two, and closing the top must uncover the first.
    for (const bool stacks : {false, true}) {
      setHarshness({.pushStacks = stacks});
      push(page, write, 1);
      // No frame runs between the pushes, so the second hand-off is written before the first page
      // has had a frame to draw its own.
      push(page, write, 2);
      EXPECT_EQ(front(), alone[2]) << page << (stacks ? ", stacked" : "");
      close(page);
      if (stacks) {
        EXPECT_EQ(front(), alone[1]) << page << ", below";
        close(page);
      }
      // One closing without stacking and two with it must have been enough.
      EXPECT_FALSE(isOpen(page)) << page;
      show("MainPage");
      // Back to the default host, or the next page's reference drawings would be made with
      // stacking on.
      setHarshness({});
    }
  }
  complaints();
}

}  // namespace
}  // namespace qel
