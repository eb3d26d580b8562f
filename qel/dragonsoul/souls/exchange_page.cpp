// The popup in which fragments buy souls.
#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/souls/soul_look.h"
#include "qel/dragonsoul/souls/souls.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/rewards/unheard_reward.h"
#include "qel/protocol/DragonSoulOperation_pb.pb.h"

namespace qel::dragonsoul {
namespace {

constexpr Request<OPDragonSoulCompound> OPCODE_DRAGONSOUL_COMPOUND_C{50107};
constexpr Reply<OPDragonSoulCompoundRet> OPCODE_DRAGONSOUL_COMPOUND_S{50108};

SortKey exchangeOrder(const DragonSoulData& soul) { return {soul.getOrder()}; }

class DragonSoulExchange final : public Page {
 public:
  explicit DragonSoulExchange(const PageContext& context) : Page(context, "DragonSoulExchangeFragPopUp.ptxi") {
    onButton("onClose", &DragonSoulExchange::close);
    onReply(OPCODE_DRAGONSOUL_COMPOUND_S, &DragonSoulExchange::onExchanged);
    list_.onDraw(&DragonSoulExchange::onCreateCell);
    list_.onButton("onExchange", &DragonSoulExchange::onExchange);
    list_.onButton("onDSoulPic", [this](int itemId) { souls_.showInfo(itemId, SoulSource::Table); });
  }

 private:
  void onEnter() override {
    // Comes before refresh, which reads the player's fragment count, so that whatever a kept
    // answer changes already shows on this entry.
    unheard().applyUnheard();
    registerPacket();
    // The offer is read and sorted on entry alone. An exchange redraws the same ids, since only
    // the fragment count and the buttons depend on it.
    allItem_ = souls_.sorted(getExchageData(), exchangeOrder, SoulSource::Table);
    refresh();
  }

  void onExit() override { list_.release(); }

  SoulIds getExchageData() const { return readIds(host().dragonSouls.table.getCanExchageItemIds()); }

  void refresh() {
    view().setText("mDragonFragmentNum", player().dragonSoulFragment);
    list_.rebuildAllItem();
  }

  void onCreateCell(const Row& row, int itemId) {
    const Soul soul = souls_.soul(itemId, SoulSource::Table);
    SoulLook(host(), row, *soul).row();
    row.setText("mConsumptionFragNum", soul->getExchangePrice());
    // The price itself is enough: with 100 fragments a soul at 100 can be exchanged and one at 101
    // cannot. An exchange can change this for every row, which is why refresh rebuilds the whole
    // list and not just the row pressed.
    row.setEnabled("mExchange", player().dragonSoulFragment >= soul->getExchangePrice());
  }

  void onExchange(int itemId) {
    OPDragonSoulCompound request;
    // This is the item id from the host's table, not the id of a soul that the player owns; the
    // rows are built from table entries throughout.
    request.set_id(itemId);
    send(OPCODE_DRAGONSOUL_COMPOUND_C, request);
  }

  // Marks the answer as heard by an open popup, then applies the reward, then redraws. The redraw
  // comes last because it reads the fragment total from the player; nothing here subtracts the
  // price.
  void onExchanged(const OPDragonSoulCompoundRet& reply) {
    unheard().heard();
    rewards().setRewardLogic(reply.reward(), {.title = "", .content = ""});
    refresh();
  }

  /// An exchange answered while no visit of the popup was there to hear it.
  UnheardAnswer<OPDragonSoulCompoundRet>& unheard() const {
    // The layer owns this state, so it outlasts the page and can hold an answer that came between
    // two visits.
    return layer().state<UnheardAnswer<OPDragonSoulCompoundRet>>();
  }

  Souls souls_{layer()};
  SoulIds allItem_;  ///< Item ids.
  List<int> list_{*this,
                  {.scrollView = "mContent",
                   .rowLayout = "DragonSoulExchangeFragContent.ptxi",
                   .recalculate = Recalculate::After,
                   .swallow = true},
                  allItem_};
};

}  // namespace

void installExchangePage(FeatureLayer& layer) {
  layer.definePage<DragonSoulExchange>("DragonSoulExchange");
  // The soul that the fragments bought is the player's whatever page is open; no popup lists it.
  keepUnheardReward(layer, OPCODE_DRAGONSOUL_COMPOUND_S, "DragonSoulExchange.unheard",
                    &OPDragonSoulCompoundRet::reward);
}

}  // namespace qel::dragonsoul
