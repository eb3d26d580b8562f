// The Mirel treasure radar, whose scans cost gold and find gold.
#include "qel/framework/common/config_table.h"
#include "qel/framework/common/numbers.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/lists/list.h"
#include "qel/planets/common/time_left.h"
#include "qel/planets/radar/install.h"
#include "qel/planets/radar/radar_state.h"
#include "qel/protocol/MirelTreasure_pb.pb.h"

namespace qel::planets {
namespace {

constexpr Request<MirelTreasurePro> OPCODE_MIREL_TREASURE_INFO_C{40201};
constexpr Reply<MirelTreasureProRet> OPCODE_MIREL_TREASURE_INFO_S{40202};
constexpr Request<RewardPro> OPCODE_MIREL_TREASURE_EXCHANGE_C{40203};
constexpr Reply<RewardProRet> OPCODE_MIREL_TREASURE_EXCHANGE_S{40204};

constexpr int kAdventureId = 27;
constexpr int kScanSeconds = 4;
constexpr float kFramesPerTickerRow = 30;

/// What a scan's answer changes, heard by the page or not.
void takeScan(FeatureLayer& layer, const RewardProRet& reply) {
  RadarState& state = layer.state<RadarState>();
  state.currentlevel = reply.type();
  state.oldGold = reply.oldgolden();
  state.newGold = reply.newgolden();
  int& gold = Services(layer).player().goldcoins;
  gold = saturated(std::int64_t{gold} + reply.newgolden() - reply.oldgolden());
}

class MirelTreasure final : public Page {
 public:
  explicit MirelTreasure(const PageContext& context) : Page(context, "AdvRadarDetectionPage.ptxi") {
    log("qelCreat_MirelTreasure");
    onButton("onStartScanning", &MirelTreasure::onStartScanning);
    onReply(OPCODE_MIREL_TREASURE_INFO_S, &MirelTreasure::onInfo);
    onReply(OPCODE_MIREL_TREASURE_EXCHANGE_S, &MirelTreasure::onScanned);
    ticker_.onDraw([](const Row& row, const std::string& award) { row.setText("mAdvRadarDetectionCTex", award); });
  }

 private:
  void onEnter() override {
    pageInfo_.unheardScan.applyUnheard();
    onReadLevelItems();
    onReadAwardData();
    registerPacket();
    fillScrollView();
    sendLoginInfo();
    clearTimeLeft();
  }

  void onReadLevelItems() {
    if (!pageInfo_.LevelTableData.empty()) return;
    const auto rows = readTable(host(), "MirelTreasureConfig.txt");
    pageInfo_.tabledatanumber = std::ssize(rows);
    for (const TableRow& row : rows) {
      if (const auto level = row.number(0)) pageInfo_.LevelTableData.try_emplace(*level, row.number(1));
    }
  }

  void onReadAwardData() {
    readTableOnce(host(), "MirelAwardInfo.txt", pageInfo_.AwardData, [](const TableRow& row) { return row.text(0); });
  }

  void fillScrollView() {
    ScrollView* window = ticker_.scrollView();
    if (!window) return;
    window->setTouchEnabled(false);
    ticker_.rebuildAllItem();
    window->setContentSize({window->getViewSize().width, ticker_.metrics().content.height});
  }

  void sendLoginInfo() { ask(OPCODE_MIREL_TREASURE_INFO_C); }
  void sendGetGold() { ask(OPCODE_MIREL_TREASURE_EXCHANGE_C); }

  template <class M>
  void ask(Request<M> opcode) {
    auto request = versioned<M>(1);
    request.set_adventureid(kAdventureId);
    send(opcode, request);
  }

  void onInfo(const MirelTreasureProRet& reply) {
    pageInfo_.currentlevel = reply.type();
    clearTimeLeft();
    reply.time() != 0 ? timeLeft_.start(reply.time()) : timeLeft_.remove();
    refresh();
  }

  void clearTimeLeft() {
    view().setText("mCD", "");
    timeLeft_.invalidate();
  }

  void refresh() {
    const bool atTop = pageInfo_.currentlevel > pageInfo_.tabledatanumber;
    const auto price = pageInfo_.needGold();
    if (atTop) view().setVisible("mConsumptionNode", false);
    view().setText("mStartScanningTex", text(atTop ? "@gettingtop" : "@StartScanning"));
    view().setText("mGoldNum", price && !atTop ? std::to_string(*price) : "");
    view().setEnabled("mStartScanning", !atTop);
  }

  void onStartScanning() {
    const auto price = pageInfo_.needGold();
    if (!price) return;
    // A scan wants more gold than its price: with exactly the price it is refused.
    if (player().goldcoins <= *price) return promptNotEnoughGold(GoldPrompt::NoticeAndRecharge);
    sendGetGold();
  }

  void onScanned(const RewardProRet& reply) {
    pageInfo_.unheardScan.heard();
    takeScan(layer(), reply);
    view().setVisible("mStartScanningNode", false);
    view().runAnimation("Animation");
    scan_.start(kScanSeconds);
    scanning_ = true;
    refresh();
  }

  void onExecute() override {
    refreshCoolDownTime();
    ScrollViewToScroll();
    DetectionAnimation();
  }

  void refreshCoolDownTime() {
    if (!timeLeft_.exists()) return view().setVisible("mCD", false);
    drawTimeLeft(*this, timeLeft_);
  }

  /// Moves the ticker up until its last row is in sight, and then begins again.
  void ScrollViewToScroll() {
    ScrollView* window = ticker_.scrollView();
    if (!window) return;
    const Point offset = window->getContentOffset();
    const Point step{0, ticker_.metrics().row.height / kFramesPerTickerRow};
    window->setContentOffset(offset.y >= 0 ? ticker_.metrics().top() : offset + step);
  }

  /// Announces the result when the scan's seconds are over. While a visit of this page pushed over this one covers it,
  /// this one has left and neither ticks nor announces: the visit on top may see the seconds end and announce it, and
  /// this one, uncovered, loaded and entered again, shows the button that its scan hid.
  void DetectionAnimation() {
    const bool over = scan_.poll() == 0;
    if (over || (scanning_ && !scan_.exists())) {
      view().setVisible("mStartScanningNode", true);
      scanning_ = false;
    }
    if (!over) return;
    mainFrame().pushPage(kNoticePopup);
    scan_.remove();
  }

  /// Both count-downs run on, so a scan that ends meanwhile is announced by the visit entered next: the one on top,
  /// when another visit of this page covers this one, or this one entered again.
  void onExit() override { ticker_.clearAllItem(); }

  RadarState& pageInfo_ = layer().state<RadarState>();
  CountDown timeLeft_{host(), "MirelCoolDownTime"};
  CountDown scan_{host(), "MirelAnimationTime"};
  bool scanning_ = false;  ///< This visit hid the scan button for a scan that has not ended.
  List<std::string> ticker_{*this,
                            {.scrollView = "mContent",
                             .rowLayout = "AdvRadarDetectionContent.ptxi",
                             .shown = 20,
                             .order = ListOrder::FirstToLast},
                            pageInfo_.AwardData};
};

}  // namespace

void installRadarPage(FeatureLayer& layer) {
  layer.definePage<MirelTreasure>("MirelTreasure");
  // The gold of a scan answered while the page was away is the player's all the same, and the level follows it. No
  // timeline runs and no notice opens for it: the visit that would show them has gone.
  UnheardAnswer<RewardProRet>::wire(
      layer, OPCODE_MIREL_TREASURE_EXCHANGE_S, "MirelTreasure.unheardScan",
      [](FeatureLayer& of) -> auto& { return of.state<RadarState>().unheardScan; }, takeScan);
}

}  // namespace qel::planets
