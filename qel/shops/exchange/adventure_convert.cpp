// The super exchange: trades of up to three cost items for one target item. The server alone decides on each.
#include <algorithm>

#include "qel/framework/common/activity_text_cache.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/common/presence.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/page/common_page.h"
#include "qel/framework/rewards/unheard_reward.h"
#include "qel/protocol/Convert_pb.pb.h"
#include "qel/shops/exchange/install.h"

namespace qel::shops {
namespace {

// Each request shares its message name with the reply that follows it, and the template argument
// fixes the message type that send and onReply accept for that number.
constexpr Request<OPConvertInfo> OPCODE_CONVERT_INFO_C{237};
constexpr Reply<OPConvertInfoRet> OPCODE_CONVERT_INFO_S{238};
constexpr Request<OPConvert> OPCODE_CONVERT_DO_CONVERT_C{239};
constexpr Reply<OPConvertRet> OPCODE_CONVERT_DO_CONVERT_S{240};

// Goes into the text cache's keys and into both requests, so the cached texts, the info and the
// trades belong to the same activity.
constexpr int kAdventureId = 22;
constexpr int kCostPlaces = 3;
constexpr int kUnlimited = -1;
/// Of the count-down and of its update handler.
constexpr std::string_view kTimerName = "RechargeFeedback_22";

using ConvertItem = OPConvertInfoRet::ConvertItem;

// Held by the layer, while the page has a reference to it. takeInfo is what refills it, for either
// kind of reply.
struct ConvertInfo {
  ActivityTextCache::Keys cachedKey = ActivityTextCache::makeKeys(kAdventureId);
  ActivityTexts texts;
  std::int64_t lastTime = 0;  ///< Seconds left, kept up to date by the count-down.
  google::protobuf::RepeatedPtrField<ConvertItem> item;
};

/// This page has frames for four qualities only.
int frameQuality(int quality) { return quality >= 1 && quality <= 4 ? quality : 4; }

// Sets the name before the early return, so that an item the catalogue does not know leaves an
// empty name and not an older one.
void drawItem(const Row& row, std::string_view frame, std::string_view icon, std::string_view name,
              const std::optional<ResInfo>& item) {
  row.setText(name, item ? item->name : "");
  if (!item) return row.resetToLayout({frame, icon});
  // Qualities outside 1 to 4 get frame 4: 3 stays 3, while 5 and 0 both become 4.
  row.setIcon(frame, icon, item->icon, frameQuality(item->quality));
}

class AdventureConvert final : public CommonPage {
 public:
  explicit AdventureConvert(const PageContext& context)
      : CommonPage(context, {.ptxiFile = "SuperConversionPage.ptxi"}) {
    onButton("onAdvExplain", &AdventureConvert::onAdvExplain);
    onReply(OPCODE_CONVERT_INFO_S, &AdventureConvert::onInfo);
    onReply(OPCODE_CONVERT_DO_CONVERT_S, &AdventureConvert::onExchanged);
    list_.onDraw(&AdventureConvert::drawExchange);
    list_.onButton("onGetGoodsBtn", &AdventureConvert::onGetGoodsBtn);
    list_.onButton("onExchangeBtn", &AdventureConvert::onExchangeBtn);
  }

 private:
  void onLoad() override {
    CommonPage::onLoad();
    fitScrollView("mContentView");
  }

  // Applies an answer that came while nobody listened, then registers for packets before it sends,
  // so that the page is listening when the info arrives.
  void onEnter() override {
    layer().state<UnheardAnswer<OPConvertRet>>().applyUnheard();
    registerPacket();
    OPConvertInfo request;
    request.set_adventureid(kAdventureId);
    // Has to run before the version is read below, because loadTexts is handed the same
    // state_.texts that the version comes from.
    request.set_bneedupdate(ActivityTextCache(host()).loadTexts(state_.cachedKey, state_.texts));
    request.set_version(state_.texts.version);
    send(OPCODE_CONVERT_INFO_C, request);
  }

  // Stores the reply first: the count-down reads lastTime, and the rows read the exchanges, from
  // state_.
  void onInfo(const OPConvertInfoRet& info) {
    takeInfo(info);
    startCountDown();
    list_.rebuildAllItem();
  }

  // Serves the info reply and also the info carried inside an exchange reply. It draws nothing, so
  // the caller must rebuild the list afterwards.
  void takeInfo(const OPConvertInfoRet& info) {
    state_.lastTime = info.lasttime();
    ActivityTextCache(host()).saveTexts(state_.cachedKey, state_.texts,
                                        {.help = ifPresent(info.has_help(), info.help()),
                                         .head = ifPresent(info.has_contentheadtitle(), info.contentheadtitle()),
                                         .tail = ifPresent(info.has_contenttailtitle(), info.contenttailtitle()),
                                         .version = info.version()},
                                        SaveForm::Everything);
    // Replaces the whole set, so an exchange that the reply leaves out disappears at the next
    // rebuild.
    state_.item = info.item();
  }

  // With 0 or fewer seconds left, neither the count-down nor its update handler is started.
  void startCountDown() {
    if (state_.lastTime <= 0) return;
    countDown_.start(state_.lastTime);
    layer().RegisterUpdateHandler(kTimerName, guarded(&AdventureConvert::stepCountDown));
  }

  // Runs from the update handler. The clamp keeps negative seconds out of state_ and out of the
  // text, which is written only in the steps where poll gives true.
  void stepCountDown() {
    state_.lastTime = std::max<std::int64_t>(countDown_.secondsLeft(), 0);
    // Does not return here, so that the last step can still write the text for 0 seconds.
    if (state_.lastTime == 0) layer().RemoveUpdateHandler(kTimerName);
    if (countDown_.poll()) view().setText("mCD", text("@TimeLeft", common().second2DateString(state_.lastTime)));
  }

  // Places count from 1 in the layout but from 0 in the message. With two costs, places 1 and 2
  // read elements 0 and 1, and place 3 gets null and is hidden.
  void drawExchange(const Row& row, const ConvertItem& exchange) {
    for (int place = 1; place <= kCostPlaces; ++place) drawCost(row, place, elementAt(exchange.consume(), place - 1));
    drawItem(row, "mFace4", "nGetGoodsView", "mGetGoodsName", findTarget(exchange));
    row.setText("nGetGoodsNum", fmt::format("({})", exchange.target().targetsquantity()));
    // A limited exchange done 2 times out of 5 passes 2 and then 5 to the text; a total of -1
    // picks the text that takes no numbers.
    row.setText("mExchangeViewsNum",
                exchange.converttotaltimes() == kUnlimited
                    ? text("@ExChangeExplan2")
                    : text("@ExChangeExplan1", exchange.convertttime(), exchange.converttotaltimes()));
  }

  // A null cost hides all four nodes of its place; the call also shows them again when a cost is
  // there.
  void drawCost(const Row& row, int place, const OPConvertInfoRet::ConvertConsume* cost) {
    const auto frame = numbered("mFace", place);
    const auto icon = numbered("mItems", place);
    const auto name = numbered("mItemsName", place);
    const auto count = numbered("mItemsNum", place);
    row.setVisible({frame, icon, name, count}, cost != nullptr);
    if (!cost) return;
    drawItem(row, frame, icon, name,
             rewards().findItem({cost->consumestype(), cost->consumesid(), cost->consumesquantity()}));
    // Owning 3 of a needed 5 reads "(3/5)".
    row.setText(count, fmt::format("({}/{})", cost->itemcount(), cost->consumesquantity()));
  }

  // Used for drawing and for the press, so both look up the same target. It gives nothing for an
  // unknown one, and the press then opens nothing.
  std::optional<ResInfo> findTarget(const ConvertItem& exchange) const {
    const auto& target = exchange.target();
    return rewards().findItem({target.targetstype(), target.targetsid(), target.targetsquantity()});
  }

  void onGetGoodsBtn(const ConvertItem& exchange) {
    if (const auto item = findTarget(exchange)) {
      rewards().showResInfo(static_cast<int>(host().resources.getResMainType(item->type)), item->itemId);
    }
  }

  // The id sent is the row record's mID. The list's position is kept as well, because onExchanged
  // rebuilds the rows and would otherwise lose the player's place.
  void onExchangeBtn(const Row& row, const ConvertItem&) {
    OPConvert request;
    request.set_adventureid(kAdventureId);
    request.set_id(row.record().mID);
    send(OPCODE_CONVERT_DO_CONVERT_C, request);
    offset_ = list_.offset();
  }

  // Marks the answer as heard, since onEnter applies those that still count as unheard. The info
  // is optional: without it the earlier exchanges stay, and the count-down restarts from the
  // seconds left in state_.
  void onExchanged(const OPConvertRet& reply) {
    layer().state<UnheardAnswer<OPConvertRet>>().heard();
    rewards().setRewardLogic(reply.userreward(), {.title = "@ConvertGoodsTitle", .content = "@ThisTimeConvertGoods"});
    if (reply.has_converinfo()) takeInfo(reply.converinfo());
    startCountDown();
    list_.rebuildAt(offset_);
  }

  void onAdvExplain() {
    if (state_.texts.help) popups().goHelpPage(*state_.texts.help);
  }

  // The handler is registered with the layer, not with the page, so it has to be taken out here or
  // it would stay registered after leaving.
  void onExit() override { layer().RemoveUpdateHandler(kTimerName); }

  // Must stay declared before list_, whose initialiser uses state_.item; members are initialised
  // in the order of declaration.
  ConvertInfo& state_ = layer().state<ConvertInfo>();
  CountDown countDown_{host(), kTimerName};
  List<ConvertItem> list_{*this, bottomUpList("mContentView", "SuperConversionContent.ptxi", RowIndex::Placement),
                          state_.item};
  std::optional<Point> offset_;  ///< Where the list stood at the last exchange.
};

}  // namespace

void installSuperExchange(FeatureLayer& layer) {
  layer.definePage<AdventureConvert>("AdventureConvert");
  // The goods exchanged are the player's whatever page is open; no popup lists them, and entering asks for the info.
  keepUnheardReward(layer, OPCODE_CONVERT_DO_CONVERT_S, "AdventureConvert.unheard", &OPConvertRet::userreward);
}

}  // namespace qel::shops
