// The upgrade page: one soul swallows others, with a preview of what they give.
#include <cstdint>
#include <utility>

#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/souls/selection.h"
#include "qel/dragonsoul/souls/soul_grid.h"
#include "qel/dragonsoul/souls/soul_look.h"
#include "qel/dragonsoul/souls/upgrade_preview.h"
#include "qel/dragonsoul/souls/upgrade_rules.h"
#include "qel/framework/common/numbers.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/player/top_info.h"
#include "qel/protocol/DragonSoulOperation_pb.pb.h"

namespace qel::dragonsoul {
namespace {

constexpr Request<OPDragonSoulStrength> OPCODE_DRAGONSOUL_STRENGTH_C{50105};

constexpr float kCellWidthFactor = 0.95F;

/// Kept between openings.
struct UpgradeState {
  int upgradeId = 0;
  bool isAddExp = false;  ///< The preview is stale.
};

SortKey candidateOrder(const DragonSoulData& soul) { return {falling(soul.devourOrder()), soul.level()}; }

class DragonSoulUpgrade final : public Page {
 public:
  static HandOff handOff() { return HandOff::of({kUpgradeId}); }

  explicit DragonSoulUpgrade(const PageContext& context) : Page(context) {
    onButton("qelRefreshItemView", &DragonSoulUpgrade::refresh);
    onButton("onRankingsReward", &DragonSoulUpgrade::onUpgrade);
    onButton("onBatchChoice", [this] { pages().pushPage("DragonMultiSelectPage"); });
    onButton("onAllCancel", &DragonSoulUpgrade::onAllCancel);
    onButton("onBackBtn", &DragonSoulUpgrade::onClose);
    onMessage<MsgMainFrameRefreshPage>(&DragonSoulUpgrade::onGameMessage);
    grid_.onAnyEvent([this](std::string_view) { log("Z#:5GroupBuyPageContentStaticInfoFunction.onFunction!"); });
    grid_.onDraw(&DragonSoulUpgrade::onCreateCell);
    grid_.onButton("onDragonSoulContent", &DragonSoulUpgrade::onSelectDragonSoul);
  }

 private:
  void onLoad() override {
    container().loadPtxiFile("DragonSoulUpgradePage.ptxi", true);
    grid_.setTouchEnabled(true);
  }

  void onEnter() override {
    registerMessages();
    refresh();
  }

  void onExecute() override {
    if (blackBoard().getVaribleAsBool(kUpgradeRefresh)) {
      refresh();
      common().setBlackBoardVariable(kUpgradeRefresh, false);
    }
    if (const Soul target = state_.isAddExp ? souls_.owned(state_.upgradeId) : nullptr) {
      UpgradePreview(host(), view(), *target).show(selectedExp());
      state_.isAddExp = false;
    }
  }

  void onExit() override {
    sent_.clear();
    grid_.clearAllItem();
  }

  // The target and the candidates.

  void refresh() {
    setDragonSoulTopInfo(host(), view());
    setDragonSoulBasicInfo();
    state_.isAddExp = true;
  }

  /// The soul to upgrade is read at every refresh; a second visit of the page pushed over this one is handed another,
  /// and this one reads its own when uncovered.
  void setDragonSoulBasicInfo() {
    const auto handedId = handedUint(kUpgradeId);
    if (!handedId) return;
    state_.upgradeId = static_cast<int>(*handedId);
    const Soul target = souls_.owned(state_.upgradeId);
    if (!target || target->id() == 0) return;

    view().setVisible({"mAddAttributeNum1", "mAddAttributeNum2", "mAddlevel"}, false);
    if (!setDragonSoulParameter(*target)) return;
    view().setScaleX("mExpBar", target->exp() > 0 ? barShare(target->expPercentage()) : 0);
    view().setText("mExp", expText(*target, 0, isAtTopLevel(*target)));
    findCandidates();
    setScrollViewContent();
  }

  /// False when the layout lacks an attribute's label.
  bool setDragonSoulParameter(const DragonSoulData& target) {
    const SoulLook look(host(), view(), target);
    look.name("mDragonSoulName");
    look.iconIfAny("mDragonSoulBtn");
    view().setText("mLevel", target.level());
    return look.attributePairs("mAttributeName");
  }

  void findCandidates() {
    const auto isSpared = [this](int id) {
      return id == state_.upgradeId || souls_.soul(id)->getEquipedDiscipleId() != 0;
    };
    SoulIds ids = readIds(souls_.store().getUserDragonSoulIds());
    std::erase_if(ids, [&](int id) { return isSpared(id) || souls_.soul(id)->id() == 0; });
    lists_.showDragonSoulIds = souls_.sorted(ids, candidateOrder);
    // A selection left from an earlier opening must not swallow what the grid does not show.
    std::erase_if(selected_, isSpared);
  }

  void setScrollViewContent() {
    grid_.rebuildAllItem([this](const ListMetrics& list) {
      if (list.count > 0) return gridOffset(list.count, list.view.height, list.row.height);
      const Size cell = measureCell(host());
      grid_.scrollView()->setContentSize({cell.width * kCellWidthFactor, cell.height});
      return gridOffset(0, list.view.height, cell.height);
    });
  }

  void onCreateCell(const Row& cell, int id) {
    SoulLook(host(), cell, *souls_.soul(id)).cell();
    cell.setVisible("mSelectSprite", lists_.isSelected(id));
  }

  void onSelectDragonSoul(const Row& cell, int id) {
    const bool selects = std::erase(selected_, id) == 0;
    if (selects) selected_.push_back(id);
    cell.setVisible("mSelectSprite", selects);
    state_.isAddExp = true;
  }

  // Swallowing.

  std::int64_t selectedExp() const {
    std::int64_t exp = 0;
    for (const int id : selected_) {
      if (const Soul soul = souls_.owned(id)) exp += offeredExp(*soul);
    }
    return exp;
  }

  void onUpgrade() {
    if (selected_.empty()) return;
    sent_ = selected_;
    OPDragonSoulStrength request;
    request.set_dragonsoulid(state_.upgradeId);
    request.mutable_swallowdragonsoulid()->Add(sent_.begin(), sent_.end());
    send(OPCODE_DRAGONSOUL_STRENGTH_C, request);
  }

  /// Only the upgrade's own failure: that of another request leaves the souls that it swallows.
  void onPacketError() override {
    if (FailingRequest::isOneOf(layer(), {OPCODE_DRAGONSOUL_STRENGTH_C.opcode})) sent_.clear();
  }

  /// The host has taken the reply, which does not name the souls swallowed.
  void onGameMessage() {
    if (!sent_.empty()) selected_.clear();
    for (const int id : std::exchange(sent_, {})) souls_.store().removeDragonSoulInfoById(id);
    refresh();
  }

  void onAllCancel() {
    selected_.clear();
    refresh();
  }

  void onClose() {
    close();
    onAllCancel();
  }

  UpgradeState& state_ = layer().state<UpgradeState>();
  DragonSoulUpgradeVar& lists_ = layer().state<DragonSoulUpgradeVar>();
  SoulIds& selected_ = lists_.selectedDragonSoulIds;
  SoulIds sent_;  ///< The souls of the request under way: only they are swallowed, not those selected since.
  Souls souls_{layer()};
  List<int> grid_{*this, soulGrid("mContent", kCellWidthFactor), lists_.showDragonSoulIds};
};

}  // namespace

void installUpgradePage(FeatureLayer& layer) { layer.definePage<DragonSoulUpgrade>("DragonSoulUpgrade"); }

}  // namespace qel::dragonsoul
