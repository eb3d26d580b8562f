// The common popups: what each draws and how it reports its outcome.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/popups/add_count.h"
#include "qel/framework/popups/goods_list.h"
#include "qel/framework/popups/goods_single.h"
#include "qel/framework/popups/help.h"
#include "qel/framework/popups/message_box.h"
#include "qel/framework/popups/reward_view.h"
#include "qel/framework/popups/simple_message.h"
#include "qel/standin/scene/containers.h"
#include "tests/framework/open_page.h"

namespace qel {
namespace {

struct Popups : OpenPageTest {
  CommonPopups popups() { return CommonPopups(layer()); }

  void openSingle(const GoodsShowSingleInfo& goods) {
    layer().state<GoodsShowSingleInfo>() = goods;
    open("GoodsShowSinglePage");
  }

  /// An opener that counts the confirmations that reach it.
  const int& countConfirmations() {
    OpenPage& opener = openPage();
    opener.onConfirmed([this] { ++confirmations_; });
    opener.registerMessages();
    return confirmations_;
  }

  /// "Second?" asked over "First?", by a host that stacks a page pushed over itself.
  void askOneOverAnother() {
    setHarshness({.pushStacks = true});
    for (const char* question : {"First?", "Second?"}) {
      popups().confirm(question);
      frames();
    }
  }

  /// To give it events as a host would, without carrying out what they post.
  standin::SceneContainer& containerOf(std::string_view popup, int nth = 0) {
    return dynamic_cast<standin::SceneContainer&>(page(popup, nth).container());
  }

  /// A popup with what hands it its parameters, "first" or "second", and what tells which it shows.
  struct HandOffCase {
    const char* popup;
    std::function<void(const std::string&)> handOver;
    std::function<std::string()> shown;
  };
  std::vector<HandOffCase> handOffCases() {
    return {
        {"RewardViewPage",
         [&](const std::string& it) {
           layer().state<RewardViewPageDataInfo>().RewardInfo = {{it, ""}, {"x", ""}};
         },
         [&] { return row(1).text("mRanking"); }},
        {"GoodsShowListPage",
         [&](const std::string& it) {
           layer().state<GoodsViewPage>().mViewGoodsListInfo = {{.type = 11001, .count = 3, .quality = 2, .name = it}};
         },
         [&] { return text("mPropName"); }},
        {"GoodsShowSinglePage",
         [&](const std::string& it) {
           layer().state<GoodsShowSingleInfo>() = {61000, 10002, it == "first" ? 5 : 7};
         },
         [&] { return text("mItemNum") == "x5"   ? "first"
                      : text("mItemNum") == "x7" ? "second"
                                                 : text("mItemNum"); }},
        {"CommonHelpPage",
         [&](const std::string& it) {
           layer().state<CommonHelpPageVar>().set({{"", it}});
         },
         [&] { return text("mRefineHelpTex"); }},
        {"MessageBoxPopupPage", [&](const std::string& it) { layer().state<MessageBoxPopupPage>().mPopMsg = it; },
         [&] { return text("mPopMsg"); }},
        {"SimpleMessagePage",
         [&](const std::string& it) {
           layer().state<SimpleMessagePage>() = {.mMessageTex = it == "first" ? "@Sure" : it};
         },
         [&] { return text("mPopMsg") == tr("@Sure") ? "first" : text("mPopMsg"); }},
        {"CommonPopupPageConfirmAndClose",
         [&](const std::string& it) { layer().state<CommonPopupPageConfirmAndClose>().mPopMsg = it; },
         [&] { return text("mPopMsg"); }},
        {"AddCountPage",
         [&](const std::string& it) { layer().state<AddCountState>() = {.curNum = 1, .maxNum = 5, .title = it}; },
         [&] { return text("mlmjsjuanxiantitle"); }},
    };
  }

  /// The figures of the loading popup's first frames.
  std::string loadingFigures(int count) {
    open("CommonLoadingPage");
    std::string figures;
    while (count-- > 0) {
      frames();
      figures += text("mPersentageTxt");
    }
    return figures;
  }

 private:
  int confirmations_ = 0;
};

TEST_F(Popups, HelpStacksItsParagraphsEachAsTallAsItsText) {
  open("CommonHelpPage");
  EXPECT_EQ(text("mExplanation"), tr("@Explanation"));
  EXPECT_EQ(rowViews(), 0);
  back();

  popups().goHelpPage("A_first#B_" + std::string(46, 'x') + "y\n3\n4#");
  frames();
  EXPECT_EQ(text("mExplanation"), tr("@Explanation"));
  EXPECT_EQ(rowAt(0).text("mRefineHelpTex"), "first");
  EXPECT_EQ(rowAt(1).text("mRefineHelpTex"), std::string(46, 'x') + "\ny\n3\n4");
  const float plain = rowAt(2).container().getContentSize().height;
  const float tall = rowAt(1).node("mRefineHelpTex").getContentSize().height;
  EXPECT_GT(tall, plain);
  EXPECT_EQ(rowAt(0).container().getPosition().y, plain + tall);
  press("qelEnter");
  EXPECT_EQ(rowViews(), 3);
  tap("onClose");
  EXPECT_FALSE(isOpen("CommonHelpPage"));

  popups().showHelp({{"title", "a_b#c"}}, "@Sure");
  frames();
  EXPECT_EQ(text("mExplanation") + rowAt(0).text("mRefineHelpTex"), tr("@Sure") + "a_b#c");
}

TEST_F(Popups, OnlyAConfirmationReachesTheOpenerAndOnlyOnce) {
  const int& confirmed = countConfirmations();
  for (const auto& [button, total] : {std::pair{"onFunction2", 0}, {"onViewPackage", 1}, {"onClose", 1}}) {
    popups().confirm("Sure?");
    frames();
    EXPECT_EQ(text("mPopMsg") + text("mFunction1") + text("mFunction"), "Sure?" + tr("@Sure") + tr("@Cancle"));
    tap(button);
    EXPECT_EQ(pages().back(), "Open");
    close(CommonPopupPageConfirmAndClose::kPageName);
    EXPECT_EQ(confirmed, total) << button;
  }

  // An agreement that nobody read does not answer the next question.
  layer().state<CommonPopupPageConfirmAndClose>().agree = true;
  open(CommonPopupPageConfirmAndClose::kPageName);
  back();
  EXPECT_EQ(confirmed, 1);
}

// A question asked over another: the one below, uncovered as the one on top closes, is entered again before the opener
// hears of the closing, and must leave the answer given on top in place.
TEST_F(Popups, AConfirmationGivenOnAQuestionOverAnotherReachesTheOpener) {
  const int& confirmed = countConfirmations();
  askOneOverAnother();
  EXPECT_EQ(text("mPopMsg"), "Second?");
  tap("onViewPackage");
  EXPECT_EQ(text("mPopMsg"), "First?");
  EXPECT_EQ(confirmed, 1);
  tap("onFunction2");
  EXPECT_EQ(pages().back(), "Open");
  EXPECT_EQ(confirmed, 1);
}

// The same with a host that gives the one below its next frame after it has closed the one on top, and only then
// tells the opener that the one on top has closed.
TEST_F(Popups, AConfirmationOnTopOutlastsTheEntryOfTheQuestionBelow) {
  const int& confirmed = countConfirmations();
  askOneOverAnother();
  standin::SceneContainer& below = containerOf(CommonPopupPageConfirmAndClose::kPageName, 0);
  standin::SceneContainer& top = containerOf(CommonPopupPageConfirmAndClose::kPageName, 1);
  top.send("onViewPackage");
  top.send("qelExit");
  below.send("qelExecute");
  frames();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(text("mPopMsg"), "First?");
  tap("onClose");
  EXPECT_EQ(confirmed, 1);
}

// A yes that no opener read: a host that leaves the question for a page of its own and comes back enters it again, and
// it is closed without a press.
TEST_F(Popups, EveryEntryOfAQuestionClearsAYesNotRead) {
  const int& confirmed = countConfirmations();
  popups().confirm("Sure?");
  frames();
  layer().state<CommonPopupPageConfirmAndClose>().agree = true;
  leaveAndReturn();
  close(CommonPopupPageConfirmAndClose::kPageName);
  frames();
  EXPECT_EQ(confirmed, 0);
}

// A page that wires the confirmation and never subscribes to messages would lose it without a word.
class DeafPage final : public Page {
 public:
  explicit DeafPage(const PageContext& context) : Page(context, "Open.ptxi") {
    onConfirmed([] {});
  }
};

struct DeafOpener : PageTest {
  DeafOpener() : PageTest([](FeatureLayer& made) { made.definePage<DeafPage>("Deaf"); }) {}
};

TEST_F(DeafOpener, AnEntryThatLeavesTheConfirmationUnheardIsAFault) {
  setLayout("Open", "<PageFrame/>");
  open("Deaf");
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("Deaf wires onConfirmed but has entered without registerMessages")));
}

TEST_F(Popups, TheMessageBoxLeadsOnOnlyWhenConfirmed) {
  const auto outcome = [&](const char* goTo, const char* button) {
    layer().state<MessageBoxPopupPage>().mGoToPage = goTo;
    open("MessageBoxPopupPage");
    EXPECT_EQ(text("mTitle") + text("mPopMsg"), tr("@ShowMsgBoxTitle") + "@PackPreviewMsgView");
    tap(button);
    return pages();
  };
  EXPECT_THAT(outcome("", "onButton"), ElementsAre("MainPage"));
  EXPECT_THAT(outcome("TeamPage", "onClose"), ElementsAre("MainPage"));
  EXPECT_THAT(outcome("TeamPage", "onButton"), ElementsAre("TeamPage"));
}

TEST_F(Popups, TheSimpleMessageCallsBackOnce) {
  std::vector<bool> answers;
  for (const auto* button : {"onButton", "onClose"}) {
    popups().ShowSimpleMessagePage("@Sure", [&](bool confirmed) { answers.push_back(confirmed); });
    frames();
    EXPECT_EQ(text("mPopMsg"), tr("@Sure"));
    tap(button);
  }
  open("SimpleMessagePage");
  tap("onButton");
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_FALSE(isOpen("SimpleMessagePage"));

  // Two presses before the host closes the popup: the second calls nothing.
  popups().ShowSimpleMessagePage("@Sure", [&](bool confirmed) { answers.push_back(confirmed); });
  frames();
  auto& popup = containerOf("SimpleMessagePage");
  popup.send("onClose");
  popup.send("onButton");
  frames();
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_FALSE(isOpen("SimpleMessagePage"));
}

TEST_F(Popups, ThePickerStaysWithinItsBounds) {
  std::vector<int> counts;
  popups().PopupAddCountPage(
      22, [&](int count) { counts.push_back(count); }, "title", "notice", 1);
  frames();
  EXPECT_EQ(text("mlmjsjuanxiantitle") + text("mjuanxianNote"), "titlenotice");
  const std::pair<const char*, int> steps[] = {{"onReduceNum", 1},   {"onAddNum10", 11},  {"onReduceNum10", 1},
                                               {"onAddNum10", 11},   {"onAddNum10", 21},  {"onAddNum10", 21},
                                               {"onAddNum", 22},     {"onAddNum", 22},    {"onReduceNum10", 12},
                                               {"onReduceNum10", 2}, {"onReduceNum10", 2}};
  for (int before = 1; const auto& [button, count] : steps) {
    EXPECT_EQ(canTap(button), count != std::exchange(before, count)) << button << " to " << count;
    press(button);
    EXPECT_EQ(text("mNum"), std::to_string(count));
  }
  tap("onConfirm");
  EXPECT_THAT(counts, ElementsAre(2));
  EXPECT_FALSE(isOpen("AddCountPage"));
}

TEST_F(Popups, ThePickerCallsBackOnlyOnConfirmationAndOnlyALivingPage) {
  std::vector<int> counts;
  const auto callback = openPage().guarded([&](int count) { counts.push_back(count); });
  const auto pick = [&](int maximum, const char* button) {
    popups().PopupAddCountPage(maximum, callback, "", "");
    frames();
    tap(button);
  };
  pick(5, "onClose");
  pick(0, "onConfirm");
  close("Open");
  pick(5, "onConfirm");
  EXPECT_THAT(counts, ElementsAre(0));
}

TEST_F(Popups, TheLastTierIsOnTopAndItsSlotsOpenTheirItems) {
  popups().showRewardTiers({{"low", ""}, {"high", "61000_1_1,51000_1100_1"}});
  frames();
  EXPECT_THAT(rowKeys(), ElementsAre(2, 1));
  EXPECT_EQ(row(2).text("mRanking"), "high");
  EXPECT_FALSE(row(1).visible("mRewardNode1"));
  row(2).press("onRewardQuality2");
  row(2).tap("onRewardQuality1");
  EXPECT_THAT(calls(), Contains(HasSubstr("showResInfo")).Times(1));
  EXPECT_TRUE(isOpen("ResInfoPage"));
}

TEST_F(Popups, ATierShowsItsFirstFourRewardsAndNoTiersNoRows) {
  popups().showRewardTiers({{"six", "11001_1001_1,11001_1001_2,11001_1001_3,11001_1001_4,11001_1001_5,11001_1001_6"}});
  frames();
  std::string counts;
  for (int slot = 1; slot <= 4; ++slot) counts += row(1).text(numbered("mRewardCount", slot));
  EXPECT_EQ(counts, "x1x2x3x4");
  tap("onClose");
  popups().showRewardTiers({});
  frames();
  EXPECT_TRUE(isOpen("RewardViewPage"));
  EXPECT_EQ(rowViews(), 0);
}

TEST_F(Popups, ASingleItemShowsItsCountOrItsLevel) {
  const struct {
    GoodsShowSingleInfo goods;
    const char *count, *level;
    int quality;
  } cases[] = {
      {{61000, 10002, 5}, "x5", "", 4}, {{11001, 1001, 9}, "x9", "", 4},    {{51000, 1100, 0}, "", "", 1},
      {{51000, 1101, 1}, "x1", "", 2},  {{51000, 1104, 12}, "x1", "12", 4},
  };
  for (const auto& item : cases) {
    openSingle(item.goods);
    EXPECT_EQ(visible("mDeepSeaNum") ? text("mItemNum") : "", item.count);
    EXPECT_EQ(visible("mDeepSeaLV") ? text("mItemLV") : "", item.level);
    EXPECT_EQ(image("mFrame"), host().resources.getFrameNormalSpirte(item.quality));
  }
  EXPECT_EQ(color("lvlnum1"), game().common().getQualityColor(4));
  openSingle({51000, 1, 3});
  EXPECT_FALSE(visible("mDeepSeaNum"));
  tap("onButton");
  EXPECT_FALSE(isOpen("GoodsShowSinglePage"));
}

struct SingleIcon : Popups, testing::WithParamInterface<std::tuple<int, int, float>> {};

TEST_P(SingleIcon, TheFirstItemFixesTheScales) {
  const auto [type, id, scale] = GetParam();
  setLayout("DeepSeaTreasurePage",
            R"(<node absent="mItem* mDeep*"><button var="mFrame"/><sprite var="mHeadPic" scale="0.8"/></node>)");
  openSingle({type, id});
  openSingle({31000, 101});
  EXPECT_FLOAT_EQ(node("mHeadPic").getScaleX(), scale);
  openSingle({32001, 101});
  EXPECT_FLOAT_EQ(node("mHeadPic").getScaleX(), scale * 2.5F);
}

INSTANTIATE_TEST_SUITE_P(DiscipleOrTool, SingleIcon,
                         testing::Values(std::tuple{31000, 101, 1.F}, std::tuple{61000, 10001, 0.8F}));

TEST_F(Popups, ALostConnectionEndsOnlyOnTheLoadingScreen) {
  open("ConnectFailedPage");
  tap("onClose");
  EXPECT_EQ(text("mTitle"), tr("@LeaguePrompt"));
  tap("onDetermine");
  EXPECT_THAT(calls(), ElementsAre("enterLoading", "reEnterLoading"));
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
}

TEST_F(Popups, LoadingRoundsUpAndStopsAtAHundred) {
  EXPECT_EQ(loadingFigures(2), "0%0%");
  EXPECT_EQ(node("mPersentage").getScaleX(), 0);
  setBlackBoard("FrameLoadingFrame", "3");
  EXPECT_EQ(loadingFigures(5), "0%34%67%100%100%");
  host().blackBoard.delVarible("FrameLoadingFrame");
  EXPECT_EQ(loadingFigures(2), "0%34%");
  EXPECT_FLOAT_EQ(node("mPersentage").getScaleX(), 0.34F);
  setBlackBoard("FrameLoadingFrame", "11");
  EXPECT_THAT(loadingFigures(13), testing::EndsWith("91%100%100%"));
}

// A popup pushed over itself is given its parameters anew, and the one below leaves as the new one loads and is loaded
// and entered again when uncovered: each shows what was handed to it, on top and when uncovered.
TEST_F(Popups, APopupOverItselfAndTheOneBelowEachShowTheirOwn) {
  for (const auto& each : handOffCases()) {
    each.handOver("first");
    show(each.popup);
    each.handOver("second");
    open(each.popup);
    EXPECT_EQ(each.shown(), "second") << each.popup;
    back();
    frames();
    ASSERT_TRUE(isOpen(each.popup)) << each.popup;
    EXPECT_EQ(each.shown(), "first") << each.popup;
    show("MainPage");
  }
}

// An opener may push a popup twice in one handler, writing its parameters before each push, and the host makes the
// popups once the handler has returned: each shows what was written for its own push, whether the host stacks the
// second over the first or closes the first before it makes the second.
TEST_F(Popups, TwoPushesOfAPopupInOneHandlerEachShowTheirOwn) {
  for (const bool stacks : {true, false}) {
    setHarshness({.pushStacks = stacks});
    for (const auto& each : handOffCases()) {
      OpenPage& opener = openPage();
      opener.onButton("onPush", [&] {
        each.handOver("first");
        game().pages().pushPage(each.popup);
        each.handOver("second");
        game().pages().pushPage(each.popup);
      });
      press("onPush");
      EXPECT_EQ(each.shown(), "second") << each.popup;
      back();
      frames();
      if (stacks) {
        ASSERT_TRUE(isOpen(each.popup)) << each.popup;
        EXPECT_EQ(each.shown(), "first") << each.popup;
        back();
      }
      EXPECT_FALSE(isOpen(each.popup)) << each.popup;
      show("MainPage");
    }
  }
}

}  // namespace
}  // namespace qel
