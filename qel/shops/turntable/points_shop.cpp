/*
 * Shows the articles and points held in TurnTableShopVar and sends exchanges for them. A press on
 * an article works out the largest count, opens a count picker with it, and the picked count goes
 * out through exchange. The activity and the opcode must have been put in the shared state by
 * setBasic beforehand, as nothing is sent without an opcode. The list's position is kept from the
 * press, so that later rebuilds return to it.
 */
#include "qel/shops/turntable/points_shop.h"

#include <algorithm>

#include "qel/framework/lists/list.h"
#include "qel/framework/page/common_page.h"
#include "qel/shops/turntable/install.h"
#include "qel/shops/turntable/wheel.h"

namespace qel::shops {
namespace {

constexpr Reply<OPPointShopInfoRet> OPCODE_TURN_PLATE_SHOP_REFRESH_S{352};

/// Nothing for an article without a price.
std::optional<int> mostToExchange(const ShopItem& article, int points) {
  // Also keeps the division below from meeting a zero.
  if (article.needpoint() <= 0) return std::nullopt;
  // With 250 points at 60 each this gives 4; a leftcount of 3 lowers it to 3, and a personal limit
  // of 5 then changes nothing. A limit that the message lacks does not count. Too few points give
  // 0, which is not the same as no value.
  int most = points / article.needpoint();
  if (article.has_leftcount()) most = std::min(most, article.leftcount());
  if (article.has_personallimitcount()) most = std::min(most, article.personallimitcount());
  return most;
}

float iconScale(ResMainType kind) {
  return kind == ResMainType::DISCIPLE_TYPE || kind == ResMainType::SOUL_TYPE ? 1.0F : 0.4F;
}

class TurnTableShop final : public CommonPage {
 public:
  explicit TurnTableShop(const PageContext& context) : CommonPage(context, {.ptxiFile = "SlotsShop.ptxi"}) {
    onButton("onClose", &TurnTableShop::close);
    // An exchange's reply changes shop_ from outside this page without redrawing it, so this
    // rebuild brings the points and articles up to date.
    onPageClosed("GoodsShowListPage", &TurnTableShop::rebuildAllItem);
    onReply(OPCODE_TURN_PLATE_SHOP_REFRESH_S, [this](const OPPointShopInfoRet& push) {
      // Passes no points, so set() keeps the present ones.
      shop_.set(push.item());
      rebuildAllItem();
    });
    list_.onDraw(&TurnTableShop::drawArticle);
    list_.onButton("onRecieve", &TurnTableShop::onRecieve);
    list_.onButton("onFrame", [this](const ShopItem& article) {
      host().popups.showResInfo(article.shopitem().itemtype(), article.shopitem().itemid());
    });
  }

 private:
  void onEnter() override {
    rebuildAllItem();
    registerMessages();
    registerPacket();
  }

  void rebuildAllItem() {
    view().setText("mScore", shop_.point);
    // Empty until an exchange button is pressed during the visit, since onExit clears it.
    list_.rebuildAt(offset_);
  }

  void drawArticle(const Row& row, const ShopItem& article) {
    const Reward& goods = article.shopitem();
    const auto item = findPrize(host(), goods);
    if (item) {
      row.setImage("mHeadPic", item->icon);
      row.setScale("mHeadPic", iconScale(host().resources.getResMainType(goods.itemtype())));
      common().setFrameQuality(row.imageButton("mFrame"), item->quality);
      row.container().setDynamicIconTex("mFrame", "mHeadPic", item->icon);
    } else {
      // Keeps a row drawn earlier from showing the previous picture.
      row.resetToLayout({"mFrame", "mHeadPic"});
    }
    row.setEnabled("mRecieve", article.canget() == 1);
    row.setVisible("mCorner", article.isdefinitive() == 1);
    row.setText("mRewardName", item ? item->name : "");
    row.setText("mScoreNeed", article.needpoint());
    row.setText("mNumber", goods.count());
    // An absent count leaves the label blank, whereas a count of 0 is still shown.
    row.setText("mRewardDes", article.has_leftcount() ? text("@ServerRemainCount", article.leftcount()) : "");
    row.setText("mSlotsItemNum1",
                article.has_personallimitcount() ? text("@PersonalLimitCount", article.personallimitcount()) : "");
  }

  void onRecieve(const ShopItem& article) {
    offset_ = list_.offset();
    // Only an article without a price stops here; a most of 0 still opens the picker, and
    // exchange() then turns away a count below 1.
    const auto most = mostToExchange(article, shop_.point);
    if (!most) return;
    // By id: a push may replace the articles while the picker is open.
    popups().PopupAddCountPage(*most, guarded([this, id = article.id()](int count) { exchange(id, count); }),
                               text("@PointExchangeTitle"), text("@PointExchangeNotice"));
  }

  void exchange(int id, int count) {
    if (count < 1 || !shop_.exchangeOpcode) return;
    OPGetShopItem request;
    request.set_adventureid(shop_.adventureId);
    request.set_id(id);
    request.set_count(count);
    send(*shop_.exchangeOpcode, request);
  }

  void onExit() override {
    list_.release();
    offset_.reset();
  }

  TurnTableShopVar& shop_ = layer().state<TurnTableShopVar>();
  // Built from shop_, so it must stay declared after it.
  List<ShopItem> list_{
      *this, {.scrollView = "mSlotsScrollView", .rowLayout = "SlotsShopContent.ptxi"}, shop_.ShopItems};
  std::optional<Point> offset_;  ///< Where the list stood at the last press of an exchange button.
};

}  // namespace

void installPointsShop(FeatureLayer& layer) {
  // The turntable pushes the page under this same name.
  layer.definePage<TurnTableShop>(kTurnTableShop);
  layer.host().mainFrame.registerScriptPage(kTurnTableShop);
}

}  // namespace qel::shops
