// One planet's details, from which the player occupies it or gives it up.
#include <utility>

#include "qel/framework/page/common_page.h"
#include "qel/framework/rewards/reward_display.h"
#include "qel/planets/plunder/install.h"
#include "qel/planets/plunder/plunder.h"

namespace qel::planets {
namespace {

constexpr Request<OPOccupyPlanet> OPCODE_PLANETPLUNDER_OCCUPY_C{30805};
constexpr Reply<OPOccupyPlanetRet> OPCODE_PLANETPLUNDER_OCCUPY_S{30806};
constexpr Request<OPGiveUpPlanet> OPCODE_PLANETPLUNDER_ABANDON_C{30807};
constexpr Reply<OPGiveUpPlanetRet> OPCODE_PLANETPLUNDER_ABANDON_S{30808};

// The one occupyresult that changes the planet here; with another result the popup just closes and
// the shared data stays as it was.
constexpr int kFightWon = 2;

class PlanetPlunderPopUpPage final : public CommonPage {
 public:
  explicit PlanetPlunderPopUpPage(const PageContext& context)
      : CommonPage(context, {.ptxiFile = "AdvPlanetPlunderPopUp.ptxi"}) {
    onButton("onEasyPlanet", &PlanetPlunderPopUpPage::sendOccupyPacket);
    onButton("onGiveUpButton", &PlanetPlunderPopUpPage::sendGiveUpPacket);
    onButton("onClose", &PlanetPlunderPopUpPage::pop);
    onReply(OPCODE_PLANETPLUNDER_OCCUPY_S, &PlanetPlunderPopUpPage::onFought);
    onReply(OPCODE_PLANETPLUNDER_ABANDON_S, &PlanetPlunderPopUpPage::onGivenUp);
  }

 private:
  void onEnter() override {
    noneText_ = text("@PlanetPlunderNoStr");
    // Counted from 1, as in planetKey; nowPlanetInfo takes 1 off to index the list, so position 1
    // is element 0.
    position_ = data_.popUpPageindex;
    countDownKey_ = planetKey(position_);
    // An empty value equals no number of seconds, so the first onExecute after an entry draws the
    // count-down even if the same seconds were shown before.
    secondsShown_.reset();
    if (const PlanetInfo* planet = nowPlanetInfo()) {
      drawDetails(*planet);
      drawAction(*planet);
    }
    registerPacket();
  }

  void drawDetails(const PlanetInfo& planet) {
    if (const PlanetLook* look = lookOf(planet.planttype())) {
      view().setText("mTitle", text(look->nameKey));
      view().setText("mYield", text(look->yieldKey));
    }
    view().setText("mExplainHp", planet.consumepower());
    view().setText("mExplainDiamonds", planet.consumediamond());
    view().setText("mDayCD", planet.freetimestr());
    const auto incomes = Split(planet.incomestr(), ",", 2);
    view().setText("mCaptureTimeForGold1", incomes.front());
    // With a single part, back() would be front() again, so the second label is blanked instead of
    // repeating the first.
    view().setText("mCaptureTimeForGold2", incomes.size() > 1 ? incomes.back() : "");
    const auto bonus = rewards().knownItems(getResTable(planet.bonusitemstr()));
    view().setText("mArticleName", bonus.empty() ? noneText_ : itemsText(bonus, '*'));
    // Only a held planet has a holder to name; in another state the level and name in the record
    // are not shown.
    view().setText("mClassAndName", planet.state() == PlanetState::Held ? holderText(planet) : noneText_);
  }

  void drawAction(const PlanetInfo& planet) {
    // After a give-up myPlanetId is 0, so the planet no longer counts as the player's own.
    const bool isMyPlanet = planet.id() == data_.defaultPageInfo.myPlanetId;
    offerGiveUp(isMyPlanet);
    // Neither a free planet nor the player's own costs anything, so the price is written only
    // while its node is visible.
    const bool costsGold = !planet.isfree() && !isMyPlanet;
    view().setVisible("mConsumeGold", costsGold);
    if (costsGold) view().setText("mGoldNum", planet.consumediamond());
  }

  void offerGiveUp(bool giveUp) {
    view().setVisible("mGiveUpNode", giveUp);
    // The two captions are separate labels: a give-up offer writes mGiveUp, an occupation offer
    // mHold. The other label keeps its text.
    view().setText(giveUp ? "mGiveUp" : "mHold", text(giveUp ? "@Giveup" : "@PlanetPlunderOccupy"));
  }

  void onExecute() override {
    const std::int64_t left = host().timers.getTimeLeft(countDownKey_);
    // Stores the new seconds and compares them with the old in one step, so the labels are written
    // only on a change. With 12 shown and 12 left it returns; at 11 it draws. The end is handled
    // once too, since the next call finds 0 equal to 0.
    if (std::exchange(secondsShown_, left) == left) return;
    if (left > 0) return view().setText("mCD", host().maths.formatSecondsToTime(left));
    // The count-down is over, so the time and the holder give way to the none text, and the offer
    // turns back to occupying. The record in nowPageInfo is not touched here.
    view().setText("mCD", noneText_);
    view().setText("mClassAndName", noneText_);
    offerGiveUp(false);
  }

  void sendOccupyPacket() {
    const PlanetInfo* planet = nowPlanetInfo();
    // Without a record there is no area or id to send, so the tap does nothing.
    if (!planet) return;
    OPOccupyPlanet request;
    request.set_areatype(planet->areatype());
    request.set_id(planet->id());
    send(OPCODE_PLANETPLUNDER_OCCUPY_C, request);
    pages().returnToHubAfterFight();
  }

  // Closing comes last, because the map redraws from the shared data once the popup is gone;
  // handBack must have written it by then.
  void onFought(const OPOccupyPlanetRet& reply) {
    if (reply.occupyresult() == kFightWon && reply.has_planet()) {
      handBack(reply.planet(), /*mine=*/true);
      // A new occupation will run out in its turn, so the map gets back its one request for that
      // moment.
      data_.sendEmailForExecuteOnce = true;
    }
    close();
  }

  void sendGiveUpPacket() {
    OPGiveUpPlanet request;
    // The request names no planet; this field is the only one set.
    request.set_default_(1);
    send(OPCODE_PLANETPLUNDER_ABANDON_C, request);
  }

  void onGivenUp(const OPGiveUpPlanetRet& reply) {
    if (reply.has_planet()) handBack(reply.planet(), /*mine=*/false);
    close();
  }

  /// Leaves the changed planet for the map, which redraws when this popup has closed. Only a reply that carries its
  /// planet hands one back: an absent one would put an empty record on the map.
  void handBack(const PlanetInfo& planet, bool mine) {
    PlanetInfo* shown = nowPlanetInfo();
    // With no record at this position nothing is handed back, and the own planet's details stay
    // unchanged as well.
    if (!shown) return;
    *shown = planet;
    // Area, page and period come from the reply in both cases, while the id and type become 0
    // after a give-up. All of it must be set before restartHoldCountDown, which reads own.period.
    DefaultPageInfo& own = data_.defaultPageInfo;
    own.areaType = planet.areatype();
    own.curPage = planet.pageid();
    own.myPlanetId = mine ? planet.id() : 0;
    own.occupyPlanetType = mine ? planet.planttype() : 0;
    own.period = planet.period();
    // Only the changed planet's count-downs start anew; the map leaves the others running.
    restartPlanetCountDown(host(), position_, planet);
    restartHoldCountDown(host(), own);
  }

  /// Looked up each time, as the map's replies replace the list. Null before the first of them.
  PlanetInfo* nowPlanetInfo() const { return elementAt(data_.nowPageInfo, position_ - 1); }

  // Refers to the layer's state and is no copy, so what handBack writes is still there for the map
  // after this popup has closed.
  PlanetPlunderData& data_ = layer().state<PlanetPlunderData>();
  int position_ = 1;
  std::string noneText_;
  std::string countDownKey_;
  // The seconds last drawn, empty from an entry until the first onExecute.
  std::optional<std::int64_t> secondsShown_;
};

}  // namespace

void installPlanetPlunderPopUpPage(FeatureLayer& layer) { layer.definePage<PlanetPlunderPopUpPage>(kPlanetPopup); }

}  // namespace qel::planets
