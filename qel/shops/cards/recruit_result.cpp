/*
 * Reveals one drawn card in a popup and offers to draw another. The entry function writes the card
 * and its draw type into the layer's state and then pushes the page, which looks the card up on
 * loading and fills its view. Drawing again only sends the request and closes the popup; the
 * answer is heard by the draw page, which opens the next popup.
 */
#include "qel/shops/cards/recruit_result.h"

#include "qel/framework/page/page.h"
#include "qel/shops/cards/install.h"
#include "qel/shops/common/bag_check.h"

namespace qel::shops {
namespace {

constexpr std::string_view kPageName = "TimeCardsRecruitResPage";

struct DrawnCard {
  int cardItemId = 0;
  DrawType recruitType = DrawType::Free;
};

// Any quality other than 4, 3 or 2 gets the last timeline, so an unexpected value still plays one.
std::string_view revealTimeline(int quality) {
  if (quality == 4) return "RegularRecCardA";
  if (quality == 3) return "RegularRecCardB";
  return quality == 2 ? "RegularRecCardC" : "RegularRecCardD";
}

class TimeCardsRecruitResPage final : public Page {
 public:
  static HandOff handOff() { return HandOff::of<DrawnCard>(); }

  explicit TimeCardsRecruitResPage(const PageContext& context) : Page(context, "RecruitResult.ptxi") {
    onButton("onClose", &TimeCardsRecruitResPage::pop);
    onButton("onButton", &TimeCardsRecruitResPage::pop);
    onButton("onShowMem", [this] { showDisciple(host(), card_.cardItemId); });
    onButton("onContinueBuy", [this] {
      drawAgain();
      // The popup closes even when drawAgain sent nothing, for example with a full bag or too
      // little gold.
      pop();
    });
  }

 private:
  void onLoad() override {
    Page::onLoad();
    // For an id without a disciple the view keeps its layout, and the sound below still plays.
    if (const DiscipleItem* disciple = findDisciple(card_.cardItemId)) reveal(*disciple);
    host().sound.playEffect(setting("DiscipleRecruit"));
  }

  void reveal(const DiscipleItem& disciple) {
    view().setImage("mMemPic", disciple.bodyPic);
    view().setImage("mQualityPic", host().resources.getQualityImageFile(disciple.quality));
    view().setText("mName", disciple.name);
    view().setColor("mName", common().getQualityColor(disciple.quality));
    view().setVisible({"mBuyMemNumNode1", "mBuyMemNumNode2", "mGoldNode", "mTxt1"}, false);
    view().setVisible("mNormalNode", true);
    view().runAnimation(revealTimeline(disciple.quality));
  }

  void drawAgain() {
    if (checkBagFullByBagType(host(), kDiscipleBag) != 0) return;
    // After a free draw this button gives just a notice, so the request below is for gold only.
    if (card_.recruitType == DrawType::Free) return notice("@TimeCardsFreeTimeLeft");
    if (!canPayGoldDraw(player())) return promptNotEnoughGold();
    sendDraw(*this, DrawType::Gold);
  }

  /// As the draw's answer wrote it for the push of this visit: a later draw's answer pushes a second popup over this
  /// one, which makes this one leave and load again when uncovered, still revealing its own card.
  const DrawnCard& card_ = handed<DrawnCard>();
};

}  // namespace

void ShowTimeCardsRecruitResPage(FeatureLayer& layer, int memberId, DrawType recruitType) {
  // Written before the push, because the page takes its card from this state.
  layer.state<DrawnCard>() = {memberId, recruitType};
  layer.host().mainFrame.pushPage(kPageName);
}

void installRecruitResult(FeatureLayer& layer) { layer.definePage<TimeCardsRecruitResPage>(kPageName); }

}  // namespace qel::shops
