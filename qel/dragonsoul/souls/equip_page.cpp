// Choosing the soul for one slot of one disciple. The host takes the reply, and then asks the page to close.
#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/souls/soul_look.h"
#include "qel/dragonsoul/souls/souls.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/player/top_info.h"
#include "qel/protocol/DragonSoulOperation_pb.pb.h"

namespace qel::dragonsoul {
namespace {

constexpr Request<OPDragonSoulChange> OPCODE_DRAGONSOUL_CHANGE_C{50109};

SortKey equipOrder(const DragonSoulData& soul) {
  return {falling(soul.getWhetherEquiped()), soul.getOrder(), falling(soul.level())};
}

class DragonSoulEquip final : public Page {
 public:
  static HandOff handOff() { return HandOff::of({kEquipBattleIndex, kEquipSlot}); }

  explicit DragonSoulEquip(const PageContext& context) : Page(context, "DragonSoulEquipmentPage.ptxi") {
    onButton("onBackBtn", [this] { souls_.showTeam(); });
    onRefreshRequested([this] { souls_.showTeam(); });
    list_.onDraw(&DragonSoulEquip::onCreateCell);
    list_.onButton("onEquipment", &DragonSoulEquip::onEquipment);
    list_.onButton("onDSoulPic", [this](int id) { souls_.showInfo(id, SoulSource::Player); });
  }

 private:
  /// The slot is read on every entry; a second visit of the page over this one is handed another disciple's, and this
  /// one fills its own when uncovered.
  void onEnter() override {
    registerMessages();
    setDragonSoulTopInfo(host(), view());
    battleIndex_ = handedIndex(kEquipBattleIndex);
    dragonSoulIndex_ = handedIndex(kEquipSlot);
    allItem_ = souls_.sorted(getExchageData(), equipOrder);
    fitScrollViewAndBackdrop(list_.options().scrollView);
    list_.rebuildAllItem();
  }

  void onExit() override { list_.release(); }

  int handedIndex(std::string_view variable) const {
    const auto index = handedUint(variable);
    if (!index) log("---------------------error------------------error");
    return static_cast<int>(index.value_or(0));
  }

  SoulIds getExchageData() const {
    return readIds(souls_.store().getUserDragonSoulIdsNotEquipedOnThisDisciple(battleIndex_));
  }

  void onCreateCell(const Row& row, int id) {
    const Soul soul = souls_.soul(id);
    SoulLook(host(), row, *soul).row();
    row.setText("mCarriedBy", soul->getEquipedDiscipleName());
  }

  void onEquipment(int id) {
    OPDragonSoulChange request;
    request.set_id(id);
    request.set_soulonbattleindex(dragonSoulIndex_);
    request.set_battleposition(battleIndex_);
    send(OPCODE_DRAGONSOUL_CHANGE_C, request);
  }

  Souls souls_{layer()};
  int battleIndex_ = 0;
  int dragonSoulIndex_ = 0;
  SoulIds allItem_;
  List<int> list_{
      *this,
      {.scrollView = "mContent", .rowLayout = "DragonSoulEquipmentContent.ptxi", .centred = true, .swallow = true},
      allItem_};
};

}  // namespace

void installEquipPage(FeatureLayer& layer) { layer.definePage<DragonSoulEquip>("DragonSoulEquip"); }

}  // namespace qel::dragonsoul
