/*
 * Shows the adventures of a config table as a list and opens the one pressed. On entry the page
 * either asks the server for its activities, if a refresh rule is due or none are known, or shows
 * the list at once; the reply to the request leads to the same `showList`. The table rows and the
 * refresh rules are kept in the layer's state, not in the page. A row's level limit decides its
 * order, its lock mark and whether a press on it does anything.
 */
#include "qel/framework/navigation/adventure_popup.h"

#include <algorithm>

#include "qel/framework/common/config_table.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/lists/list.h"
#include "qel/protocol/AdventureInfo_pb.pb.h"

namespace qel {
namespace {

constexpr Request<OPAdventureInfo> OPCODE_GET_ADVENTURE_INFO_C{105};
constexpr Reply<OPAdventureInfoRet> OPCODE_GET_ADVENTURE_INFORET_S{106};

constexpr int kBottomBarButton = 4;

enum class AdventureShowType { AdventurePanel = 1, AdventureAdvitity = 2, PushPage = 3, ChangePage = 4 };

/// What the list uses of a row of "AdventureConfig.txt".
struct Adventure {
  int index = 0;  ///< The activity's id.
  int adventureType = 0;
  std::string ptxi;  ///< The page of an activity that opens outside the hub.
  AdventureShowType mainType{};
  int limitLevel = 0;
  bool isShowInNav = false;  ///< Listed even when the server does not offer it.
  std::string navPic;
  bool noSeverItemShow = false;  ///< Opens even then.
};

Adventure readAdventure(const TableRow& row) {
  return {.index = row.number(0).value_or(0),
          .adventureType = row.number(2).value_or(0),
          .ptxi = row.text(4),
          .mainType = AdventureShowType{row.number(8).value_or(0)},
          .limitLevel = row.number(9).value_or(0),
          .isShowInNav = row.number(10) == 1,
          .navPic = row.text(11),
          .noSeverItemShow = row.number(12) == 1};
}

struct AdventureListState {
  std::vector<Adventure> adventures;  ///< By level limit.
  TenMinuteRule tenMinutes;
  LevelChangeRule levelChange;
};

class AdventurePopupPage final : public Page {
 public:
  explicit AdventurePopupPage(const PageContext& context) : Page(context, "AdventureListPage.ptxi") {
    logCreation();
    logSteps({Step::onUnLoad});
    // The host has taken the reply's list by now.
    onReply(OPCODE_GET_ADVENTURE_INFORET_S, &AdventurePopupPage::showList);
    list_.showOnly(&AdventurePopupPage::isListed);
    list_.onDraw(&AdventurePopupPage::drawRow);
    list_.onButton("onListBtn", &AdventurePopupPage::onListBtn);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    fitScrollView("mContent");
    loadConfig();
  }

  void loadConfig() {
    readTableOnce(host(), "AdventureConfig.txt", state_.adventures, readAdventure);
    // Stable, so rows with equal limits keep their table order, and sorting again on a later call
    // changes nothing. The list places its last element first, so the lowest limit ends up on top.
    std::ranges::stable_sort(state_.adventures, {}, &Adventure::limitLevel);
  }

  void onEnter() override {
    loadConfig();
    registerPacket();
    drawTitleBar();
    const bool levelChanged = state_.levelChange.letsThrough(host());
    if (levelChanged || state_.tenMinutes.isDue(host()) || serverData().getAdventureItemInfoMapTotalNum() == 0) {
      // Noted whatever the reason for the request, so one sent after a level change counts for
      // `tenMinutes` too.
      state_.tenMinutes.noteRequest(host());
      // On this path the list stays empty until the reply arrives.
      send(OPCODE_GET_ADVENTURE_INFO_C, versioned<OPAdventureInfo>(1));
    } else {
      showList();
    }
    mainFrame().setButtonIndex(kBottomBarButton);
  }

  void drawTitleBar() {
    common().setStringForLabel(view(), {{"mFightValue", player().fightValue},
                                        {"mTi", fmt::format("{}/{}", player().power, player().maxpower)},
                                        {"mCoin", silverText()},
                                        {"mGold", player().goldcoins}});
  }

  void showList() {
    list_.rebuildAllItem();
    list_.moveIn();
  }

  bool isOffered(const Adventure& adventure) const { return serverData().hasAdventureId(adventure.index); }
  bool isLocked(const Adventure& adventure) const { return adventure.limitLevel > player().level; }

  bool isListed(const Adventure& adventure) const {
    // The picture has the last word: an activity that the server offers is still left out if its
    // picture is "none" or "0".
    return (adventure.isShowInNav || isOffered(adventure)) && adventure.navPic != "none" && adventure.navPic != "0";
  }

  void drawRow(const Row& row, const Adventure& adventure) {
    row.runAnimation("DefaultStart");
    row.setImage("mListPic", adventure.navPic);
    // This label stands for the lock parts as a whole; a row layout without it skips them.
    if (!row.label("mAdvOpenLevel")) return;
    // Set both ways, because a recycled view may have shown a locked row before. The number may
    // stay stale in an unlocked row, where the label is hidden.
    row.setVisible({"mAdvOpenLevel", "GradeOpenNode"}, isLocked(adventure));
    if (isLocked(adventure)) row.setText("mAdvOpenLevel", adventure.limitLevel);
  }

  void onListBtn(const Adventure& adventure) {
    // A limit of 30 locks the row at level 29 and opens it at 30. A row listed through
    // `isShowInNav` alone ignores the press unless `noSeverItemShow` is set.
    if (isLocked(adventure) || !(adventure.noSeverItemShow || isOffered(adventure))) return;
    switch (adventure.mainType) {
      case AdventureShowType::AdventurePanel:
      case AdventureShowType::AdventureAdvitity:
        return pages().showAdventure(adventure.adventureType);
      case AdventureShowType::PushPage:
        return pages().pushPage(adventure.ptxi);
      case AdventureShowType::ChangePage:
        return pages().showPage(adventure.ptxi);
    }
  }

  void onExit() override { list_.release(); }

  // Must be declared before `list_`: members are initialised in this order, and the list keeps a
  // reference to the vector in here.
  AdventureListState& state_ = layer().state<AdventureListState>();
  List<Adventure> list_{*this,
                        {.scrollView = "mContent",
                         .rowLayout = "AdventureListContent.ptxi",
                         .recalculate = Recalculate::Before,
                         .swallow = true},
                        state_.adventures};
};

}  // namespace

void installAdventurePopupPage(FeatureLayer& layer) { layer.definePage<AdventurePopupPage>("AdventurePopupPage"); }

}  // namespace qel
