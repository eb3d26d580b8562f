// The popup that offers one seek or ten, and the two that show what was found.
#include "qel/framework/common/numbers.h"
#include "qel/planets/hunt/hunt.h"
#include "qel/planets/hunt/install.h"

namespace qel::planets {
namespace {

// Offers a seek of the chosen kind, sends it and shows what it found. The offer popup and the
// single-result popup both go through seek, which checks tries and money and notes in the shared
// TreasureHunt how many seeks it asked for. The hunt's page hears the reply, stores the rewards
// and opens the result popup for that number; the result popups draw from the stored rewards.
constexpr Request<OPExploreTreasure> OPCODE_EXPLORE_TREASURE_C{30705};

/// The terms of the chosen kind of seek.
struct SeekOffer {
  bool advanced = false;
  int triesLeft = 0;
  std::int64_t price = 0;

  /// Saturates.
  std::int64_t cost(int times) const { return boundedFor(price, times) * times; }
};

/// Nothing until the hunt's state has come and a kind has been chosen.
std::optional<SeekOffer> offerOf(const TreasureHunt& hunt) {
  const auto& info = hunt.SeekingTreasureInfo;
  // Callers must test the result: without an offer no seek is sent and no price drawn.
  if (!info || hunt.seekTreasureFlag == SeekKind::None) return std::nullopt;
  if (hunt.seekTreasureFlag == SeekKind::Common) {
    return SeekOffer{false, info->commonsurplustimes(), info->commonprice()};
  }
  return SeekOffer{true, info->advancedsurplustimes(), info->advancedprice()};
}

class SeekPopupBase : public HuntPopup {
 protected:
  using HuntPopup::HuntPopup;

  void seek(int times) {
    const auto offer = offerOf(hunt_);
    if (!offer) return;
    // Tries are checked before money: with 4 left, a press for ten gets this notice whatever the
    // player owns.
    if (offer->triesLeft < times) return notice("@TimesNotEnough");
    const std::int64_t cost = offer->cost(times);
    if (!offer->advanced && player().isBiggerOrEqualSilvercoins(cost)) return notice("@CoinsNotEnough");
    if (offer->advanced && player().goldcoins < cost) return promptNotEnoughGold(GoldPrompt::NoticeAndRecharge);
    // Noted only once the checks have passed, and before sending, since the page picks the result
    // popup by it.
    hunt_.seekTreasureTimes = times;
    OPExploreTreasure request;
    request.set_exploretype(static_cast<int>(hunt_.seekTreasureFlag));
    request.set_times(times);
    send(OPCODE_EXPLORE_TREASURE_C, request);
  }

  /// Shows the nodes of the chosen kind of seek and hides those of the other.
  void showKind(View::Names commonNodes, View::Names advancedNodes) const {
    // Without a kind both groups keep their look, instead of both being hidden.
    if (hunt_.seekTreasureFlag == SeekKind::None) return;
    view().setVisible(commonNodes, hunt_.seekTreasureFlag == SeekKind::Common);
    view().setVisible(advancedNodes, hunt_.seekTreasureFlag == SeekKind::Advanced);
  }

  void drawResultLook() const {
    showKind({"mPlanetTreasureTex1", "mPlanetPic1"}, {"mPlanetTreasureTex2", "mPlanetPic2"});
  }

  /// What a seek found is the first entry of its reward. `slot` ends the names of the slot's variables.
  void drawResult(const OPUserRewardRet& result, const std::string& slot) const {
    // An empty reward, or an item that findItem does not know, leaves the slot as it is.
    const auto* found = elementAt(result.reward(), 0);
    const auto item = found ? rewards().findItem(toRewardRecord(*found)) : std::nullopt;
    if (!item) return;
    view().setImage("mItemPic" + slot, item->icon);
    container().setFrameColorByQuality("mFace" + slot, item->quality);
    view().setText("mItemName" + slot, item->name);
  }
};

class PlanetTreasureSeekPopup final : public SeekPopupBase {
 public:
  explicit PlanetTreasureSeekPopup(const PageContext& context)
      : SeekPopupBase(context, "AdvPlanetTreasurePopUp.ptxi", "onReceive") {
    onButton("onOne", [this] { seek(kOneSeek); });
    onButton("onTen", [this] { seek(kTenSeeks); });
  }

 private:
  void onEnter() override {
    showKind({"mCoin"}, {"mGold"});
    const auto offer = offerOf(hunt_);
    if (!offer) return;
    view().setText("onOneGold", offer->price);
    view().setText("onTenGold", offer->cost(kTenSeeks));
  }
};

class PlanetTreasureSeekPopupOne final : public SeekPopupBase {
 public:
  explicit PlanetTreasureSeekPopupOne(const PageContext& context)
      : SeekPopupBase(context, "AdvPlanetTreasureSearchOne.ptxi", "onConfirm") {
    onButton("onOneMoreTime", [this] {
      // Closed first, because the page's reply handler closes only the offer popup; this one would
      // stay beneath the next result. A seek that is then refused has closed it all the same.
      pop();
      seek(kOneSeek);
    });
  }

 private:
  void onEnter() override {
    drawResultLook();
    showKind({"mCurrencyPic2"}, {"mCurrencyPic1"});
    if (const auto offer = offerOf(hunt_)) view().setText("mCurrencyNum", offer->price);
    if (hunt_.userReward.size() != kOneSeek) log("ce hua peicuole ,must be one here");
    // The names carry no number here, so should more than one result come, the last one drawn
    // stays on show.
    for (const OPUserRewardRet& result : hunt_.userReward) drawResult(result, "");
  }
};

class PlanetTreasureSeekPopupTen final : public SeekPopupBase {
 public:
  explicit PlanetTreasureSeekPopupTen(const PageContext& context)
      : SeekPopupBase(context, "AdvPlanetTreasureSearchTen.ptxi", "onConfirm") {}

 private:
  void onEnter() override {
    drawResultLook();
    if (hunt_.userReward.size() != kTenSeeks) log("ce hua peicuole ,must be ten here");
    for (int slot = 1; slot <= kTenSeeks; ++slot) {
      // Slots count from 1 and results from 0. With seven results, slots 8 to 10 are left alone;
      // an eleventh would not be drawn.
      if (const auto* result = elementAt(hunt_.userReward, slot - 1)) drawResult(*result, std::to_string(slot));
    }
    const auto offer = offerOf(hunt_);
    // The count is already that after the seek if the reply carried the hunt's state, as the page
    // takes it over before it opens this popup.
    const std::string triesLeft = offer ? text("@ExploreTreasureLeftTimes", offer->triesLeft) : "";
    view().setText("mRemainingNum", triesLeft);
    if (offer && offer->advanced) log("{}", triesLeft);
  }
};

}  // namespace

void installSeekPopups(FeatureLayer& layer) {
  layer.definePage<PlanetTreasureSeekPopup>(kSeekPopup);
  layer.definePage<PlanetTreasureSeekPopupOne>(kOneResultPopup);
  layer.definePage<PlanetTreasureSeekPopupTen>(kTenResultsPopup);
}

}  // namespace qel::planets
