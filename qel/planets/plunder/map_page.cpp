// The planet map: one page of five planets in one of two star fields, and the player's own planet.
#include <algorithm>
#include <utility>

#include "qel/framework/common/count_down.h"
#include "qel/framework/page/common_page.h"
#include "qel/planets/plunder/install.h"
#include "qel/planets/plunder/paging.h"
#include "qel/planets/plunder/plunder.h"

namespace qel::planets {
namespace {

// Drives the planet map. Entering asks for the default page and the mails; the buttons ask for
// other pages or an empty planet. Every reply with planets passes through takePage, which stores
// them in the shared PlanetPlunderData, restarts their count-downs and sets the paging, and then
// refreshPage draws from that state. The field and page number are read from the stored planets,
// not from the last press. Each frame polls the count-downs and clears away an occupation that has
// ended.
constexpr Request<OPGetDefaultPagePlanetInfo> OPCODE_PLANETPLUNDER_ENTER_INFO_C{30801};
constexpr Reply<OPGetDefaultPagePlanetInfoRet> OPCODE_PLANETPLUNDER_ENTER_INFO_S{30802};
constexpr Request<OPGetSpecifyPagePlanetInfo> OPCODE_PLANETPLUNDER_NOW_PLANETINFO_C{30803};
constexpr Reply<OPGetSpecifyPagePlanetInfoRet> OPCODE_PLANETPLUNDER_NOW_PLANETINFO_S{30804};
constexpr Request<OPSearchEmptyPlanet> OPCODE_PLANETPLUNDER_FIND_C{30809};
constexpr Reply<OPSearchEmptyPlanetRet> OPCODE_PLANETPLUNDER_FIND_S{30810};
constexpr Reply<OPStrikeBackRet> OPCODE_PLANETPLUNDER_STRIKE_BACK_S{30814};

constexpr int kSearchChoices = 3;
constexpr float kMailDelay = 1;  ///< Seconds, so that the server has ended the occupation before it lists the mails.

using Planets = google::protobuf::RepeatedPtrField<PlanetInfo>;

// Layer state, so the paging and the open search bar outlast a visit: onEnter shows the bar as it
// was left.
struct PlanetMapState {
  Paging paging;
  bool onSearch = false;
};

/// The planet type of a search choice, from 1: the hard field has no low planets and the easy one no rare ones.
std::optional<int> searchedType(int areaType, int choice) {
  // Choices 1 to 3 give the types 1 to 3 in the easy field and 2 to 4 in the hard one. Any other
  // field, such as the 0 that field() gives before a page has come, has no type.
  if (areaType == AreaType::EasyPlanet) return choice;
  if (areaType == AreaType::HardPlanet) return choice + 1;
  return std::nullopt;
}

class PlanetPlunderPage final : public CommonPage {
 public:
  explicit PlanetPlunderPage(const PageContext& context) : CommonPage(context, {.ptxiFile = "AdvPlanetPlunderPage"}) {
    onMapButton("onEasyPlanet", [this] { onField(AreaType::EasyPlanet); });
    onMapButton("onHardPlanet", [this] { onField(AreaType::HardPlanet); });
    onMapButton("onLeftBtn", [this] { onLeftButton(); });
    onMapButton("onRightBtn", [this] { onRightButton(); });
    onMapButton("onHoldPlanet", [this] { onHoldPlanet(); });
    onMapButton("onMail", [this] { pages().pushPage(kReportPopup); });
    // Does nothing of its own: a press on the background just closes the search bar.
    onMapButton("onBackGroundBtn", [] {});
    for (int button = 1; button <= kPageButtons; ++button) {
      onMapButton(numbered("onRegionalBtn", button), [this, button] { onRegionalBtn(button); });
    }
    for (int position = 1; position <= kPlanetsPerPage; ++position) {
      onMapButton(numbered("onPlanet", position), [this, position] { onPlanet(position); });
      // Added in order, so the count-down of position p is at index p - 1.
      occupations_.emplace_back(host(), planetKey(position));
    }
    // Not a map button: onMapButton would close the bar first, and the toggle in onSearchPlanet
    // would then always open it.
    onButton("onSearchPlanet", &PlanetPlunderPage::onSearchPlanet);
    // These three pass a choice, not a planet type: in the hard field the first looks for type 2.
    onButton("onLowPlanet", [this] { sendSearchPlanetPacket(1); });
    onButton("onMediumPlanet", [this] { sendSearchPlanetPacket(2); });
    onButton("onSeniorPlanet", [this] { sendSearchPlanetPacket(3); });
    onButton("onExplainBtn", &PlanetPlunderPage::onExplainBtn);
    onReply(OPCODE_PLANETPLUNDER_ENTER_INFO_S, &PlanetPlunderPage::onDefaultPage);
    onReply(OPCODE_PLANETPLUNDER_NOW_PLANETINFO_S, &PlanetPlunderPage::onPage);
    onReply(OPCODE_PLANETPLUNDER_FIND_S, &PlanetPlunderPage::onEmptyPlanetFound);
    // No request of this page leads here; the answer brings a page of planets, which the map
    // shows.
    onReply(OPCODE_PLANETPLUNDER_STRIKE_BACK_S, &PlanetPlunderPage::onAttackerFound);
    onReply(OPCODE_PLANETPLUNDER_FIGHT_REPORT_ENTER_INFO_S, &PlanetPlunderPage::onMails);
    onPageClosed(kPlanetPopup, &PlanetPlunderPage::onPlanetPopupClosed);
    onPageClosed(kReportPopup, &PlanetPlunderPage::onReportClosed);
  }

 private:
  /// A button that first closes the search bar.
  void onMapButton(std::string_view selector, std::function<void()> handler) {
    onButton(selector, [this, run = std::move(handler)] {
      showSearchBar(false);
      run();
    });
  }

  void onEnter() override {
    view().setTouchEnabled("mContent", false);
    showSearchBar(state_.onSearch);
    registerPacket();
    sendDefaultPageInfoPacket();
    askForMails();
    registerMessages();
  }

  void onExit() override { holding_.remove(); }

  // Requests.

  void sendDefaultPageInfoPacket() {
    OPGetDefaultPagePlanetInfo request;
    request.set_default_(1);
    send(OPCODE_PLANETPLUNDER_ENTER_INFO_C, request);
  }

  void sendNowPageInfoPacket(int areaType, std::int64_t page) {
    // Page numbers are computed in 64 bits and the message takes an int. One that does not fit is
    // dropped, as narrowed it would name another page.
    if (!std::in_range<int>(page)) return;
    OPGetSpecifyPagePlanetInfo request;
    request.set_areatype(areaType);
    request.set_pageid(static_cast<int>(page));
    send(OPCODE_PLANETPLUNDER_NOW_PLANETINFO_C, request);
  }

  void sendSearchPlanetPacket(int choice) {
    const auto type = searchedType(field(), choice);
    if (!type) return;
    OPSearchEmptyPlanet request;
    request.set_areatype(field());
    request.set_planttype(*type);
    send(OPCODE_PLANETPLUNDER_FIND_C, request);
  }

  void askForMails() { sendMsgListPacket(*this, MailReading::LeaveUnread); }

  // Buttons.

  /// The planets on show keep their own field until the new page comes: a field written into them before would label
  /// them wrongly, and stay so when no page comes.
  void onField(int areaType) {
    if (hasPage()) sendNowPageInfoPacket(areaType, 1);
  }

  void onRegionalBtn(int button) {
    if (!hasPage()) return;
    paging_.pageNumFromOneToSix = button;
    sendNowPageInfoPacket(field(), paging_.pageOf(button));
  }

  void onLeftButton() { onArrow(-1); }
  void onRightButton() { onArrow(1); }

  /// A segment beyond the field's pages is never asked for.
  void onArrow(int step) {
    // The first page of the segment to the left or right. maxPage is the limit of the field on
    // show, set by drawPageButtons.
    const std::int64_t page = paging_.pageOf(1, step);
    if (page < 1 || page > own_.maxPage) return;
    paging_.segmentNums += step;
    sendNowPageInfoPacket(field(), page);
  }

  void onHoldPlanet() {
    // No period means that the default page has not come yet: nothing is said. A period of 0 or
    // less means that no planet is held.
    if (!own_.period) return;
    if (*own_.period <= 0) return notice("@PlanetPlunderNotHold");
    sendNowPageInfoPacket(own_.areaType, own_.curPage);
  }

  void onSearchPlanet() {
    drawSearchChoices();
    showSearchBar(!state_.onSearch);
  }

  void onPlanet(int position) {
    if (!hasPage()) return;
    // Left in the shared state before the popup is pushed, as pushPage is given nothing but its
    // name.
    data_.popUpPageindex = position;
    markEmptyPlanet(host(), planetAt(position).state() == PlanetState::Empty);
    mainFrame().pushPage(kPlanetPopup);
  }

  void onExplainBtn() {
    if (own_.helpInfo) popups().goHelpPage(*own_.helpInfo);
  }

  // Replies and closed popups. A reply without a whole page of planets is ignored.

  void onDefaultPage(const OPGetDefaultPagePlanetInfoRet& reply) {
    // own_ is replaced only after the page was accepted, so a short reply leaves planets and own
    // data as they were.
    if (!takePage(reply.planet())) return;
    // The reply gives a limit for each field, not one for the page on show, so maxPage is carried
    // over: the new value is built in full before it overwrites own_. refreshPage then sets the
    // limit by field.
    own_ = {.areaType = reply.areatype(),
            .curPage = reply.curpage(),
            .myPlanetId = reply.myplanetid(),
            .period = reply.period(),
            .occupyPlanetType = reply.occupyplanettype(),
            .normalAreaMaxPage = reply.normalareamaxpage(),
            .advencedAreaMaxPage = reply.advencedareamaxpage(),
            .maxPage = own_.maxPage,
            .helpInfo = reply.help()};
    paging_ = Paging::at(reply.curpage());
    restartHoldCountDown(host(), own_);
    refreshOwnPlanetSpriteAndTime();
    refreshPage();
  }

  void onPage(const OPGetSpecifyPagePlanetInfoRet& reply) {
    if (takePage(reply.planet())) refreshPage();
  }

  void onEmptyPlanetFound(const OPSearchEmptyPlanetRet& reply) {
    if (takePage(reply.planet())) refreshPage(reply.location());
  }

  void onAttackerFound(const OPStrikeBackRet& reply) {
    if (!takePage(reply.planet())) return;
    mainFrame().popPage(kReportPopup);
    refreshPage(reply.location());
  }

  bool takePage(const Planets& planets) {
    // Tested before anything is changed. A page one planet short is refused whole; planets beyond
    // kPlanetsPerPage are left out.
    if (planets.size() < kPlanetsPerPage) return false;
    data_.nowPageInfo.assign(planets.begin(), planets.begin() + kPlanetsPerPage);
    createFivePlanetTimeCalculator();
    // Must follow the assignment, as pageId() reads the first stored planet.
    paging_ = Paging::at(pageId());
    return true;
  }

  void createFivePlanetTimeCalculator() {
    for (int position = 1; position <= kPlanetsPerPage; ++position) {
      restartPlanetCountDown(host(), position, planetAt(position));
    }
  }

  void onMails(const OPGetPlanetPlunderMsgListRet& reply) {
    if (!reply.has_readtime()) return;
    // A mail as old as the read time counts as read: with a read time of 100, mails at 90, 100 and
    // 101 make one unread.
    const auto unread =
        std::ranges::count_if(reply.sysmsg(), [&](const auto& mail) { return mail.eventtime() > reply.readtime(); });
    view().setVisible("mMainTopSubNode", unread != 0);
    view().setText("mMainTopSubNodeNum", unread);
  }

  /// The count-downs keep running: made again from the periods of the last page, they would be wound back.
  void onPlanetPopupClosed() {
    askForMails();
    if (!hasPage()) return;
    refreshOwnPlanetSpriteAndTime();
    refreshPage();
  }

  void onReportClosed() {
    askForMails();
    drawPlayerValues();
  }

  // Time.

  void onExecute() override {
    if (!hasPage()) return;
    // poll() can give nothing. An empty optional is neither above 0 nor equal to it, so such a
    // frame draws nothing.
    const auto left = holding_.poll();
    if (left > 0) view().setText("mPlunderCD", host().maths.formatSecondsToTime(*left));
    if (left == 0) endOwnOccupation();
    for (int position = 1; position <= kPlanetsPerPage; ++position) {
      if (occupations_[position - 1].poll() == 0) drawTypeName(position);
    }
  }

  void endOwnOccupation() {
    drawPlanetImage("mShowHoldPlanet", PlanetType::LowPlanet);
    view().setVisible({"mPlunderCDNode", "mPlunderCD"}, false);
    // This method can run again after refreshPage invalidates an ended count-down. The flag is
    // taken here, so the page asked for below does not, on arriving, cause the same requests once
    // more.
    if (std::exchange(data_.sendEmailForExecuteOnce, false)) {
      sendNowPageInfoPacket(field(), pageId());
      container().runAction(Sequence{{DelayTime{kMailDelay}, CallFunc{guarded(&PlanetPlunderPage::askForMails)}}});
    }
    for (int position = 1; position <= kPlanetsPerPage; ++position) {
      if (planetAt(position).id() != own_.myPlanetId) continue;
      view().setVisible(numbered("mOccupation", position), false);
      drawTypeName(position);
      // isOwnPlanetAt tests the period as it was sent, which stays above 0; clearing the id is
      // what stops the mark. If the planet is on another page the id remains, and refreshPage
      // marks it there until the next frame comes here again.
      own_.myPlanetId = 0;
    }
  }

  // Drawing.

  void refreshOwnPlanetSpriteAndTime() {
    drawPlanetImage("mShowHoldPlanet", own_.occupyPlanetType == 0 ? PlanetType::LowPlanet : own_.occupyPlanetType);
    view().setVisible({"mPlunderCDNode", "mPlunderCD"}, own_.period > 0);
  }

  /// `marked` is the position of a planet that was looked for.
  void refreshPage(std::optional<int> marked = {}) {
    showPageAnimation();
    drawPlayerValues();
    drawPageButtons();
    view().selectTab({"mEasyPlanet", "mHardPlanet"}, field());
    for (int position = 1; position <= kPlanetsPerPage; ++position) {
      // An empty `marked` equals no position. A planet that was looked for gets the same mark as
      // the player's own.
      view().setVisible(numbered("mOccupation", position), position == marked || isOwnPlanetAt(position));
      drawPlanet(position);
    }
    drawSearchChoices();
    // The next frame takes back what was drawn of an occupation that has run out.
    holding_.invalidate();
    for (CountDown& occupation : occupations_) occupation.invalidate();
  }

  void showPageAnimation() {
    view().setText("mRegionalPlanet", text(field() == AreaType::EasyPlanet ? "@EasyPlanet" : "@HardPlanet"));
    view().setText("mResourcesName", text("@ResourcesArea", pageId()));
    const auto prompt = [this](bool shown) {
      return CallFunc{guarded([this, shown] { view().setVisible("mPlanetPrompt", shown); })};
    };
    const DelayTime stay{common().getSettingSeconds("PlanetPlunderPopDelayTime")};
    container().runAction(Sequence{{prompt(true), stay, prompt(false)}});
  }

  void drawPlayerValues() {
    view().setText("mFightValueNum", player().fightValue);
    view().setText("mPhysicalNum", player().power);
    view().setText("mCoinNum", silverText());
    view().setText("mGoldNum", player().goldcoins);
  }

  void drawPageButtons() {
    // Comes first, since the right arrow, the visible buttons and onArrow all go by this limit.
    if (field() == AreaType::EasyPlanet) own_.maxPage = own_.normalAreaMaxPage;
    if (field() == AreaType::HardPlanet) own_.maxPage = own_.advencedAreaMaxPage;
    view().setEnabled("mLeftBtn", paging_.segmentNums > 0);
    // Open while pages follow the last button: if that stands for page 12, a limit of 12 closes
    // the arrow and 13 opens it.
    view().setEnabled("mRightBtn", paging_.pageOf(kPageButtons) < own_.maxPage);
    for (int button = 1; button <= kPageButtons; ++button) {
      const std::int64_t page = paging_.pageOf(button);
      const bool selected = button == paging_.pageNumFromOneToSix;
      const std::string label = numbered("mRegionalNum", button);
      view().setVisible(numbered("mContentBtn", button), page <= own_.maxPage);
      view().setSelected(numbered("mRegionalBtn", button), selected);
      view().setText(label, page);
      // Two nodes hold the same number; the one ending in A is shown only on the selected button.
      view().setText(label + "A", page);
      view().setVisible(label + "A", selected);
    }
  }

  void drawPlanet(int position) {
    const PlanetInfo& planet = planetAt(position);
    drawPlanetImage(numbered("mShowPlanet", position), planet.planttype());
    if (planet.state() != PlanetState::Held) return drawTypeName(position);
    view().setText(numbered("mPlanetName", position), holderText(planet));
  }

  void drawTypeName(int position) {
    const PlanetLook* look = lookOf(planetAt(position).planttype());
    // A type without a look gets an empty name, while drawPlanetImage leaves the sprite as it was.
    view().setText(numbered("mPlanetName", position), look ? text(look->nameKey) : "");
  }

  void drawPlanetImage(std::string_view sprite, int plantType) {
    if (const PlanetLook* look = lookOf(plantType)) view().setImage(sprite, setting(look->imageSetting));
  }

  void drawSearchChoices() {
    for (int choice = 1; choice <= kSearchChoices; ++choice) {
      // With a number the name is that of a choice; without one it is the player's own planet.
      if (const auto type = searchedType(field(), choice)) drawPlanetImage(numbered("mShowHoldPlanet", choice), *type);
    }
  }

  void showSearchBar(bool open) {
    state_.onSearch = open;
    view().setVisible("mSearchContent", open);
  }

  bool hasPage() const { return !data_.nowPageInfo.empty(); }
  // The first planet stands for the whole page; 0 tells that there is none.
  int field() const { return hasPage() ? planetAt(1).areatype() : 0; }
  // These need a page.
  int pageId() const { return planetAt(1).pageid(); }
  const PlanetInfo& planetAt(int position) const { return data_.nowPageInfo[position - 1]; }
  bool isOwnPlanetAt(int location) const {
    return own_.period > 0 && std::ranges::any_of(data_.nowPageInfo, [&](const PlanetInfo& planet) {
             return planet.id() == own_.myPlanetId && planet.location() == location;
           });
  }

  // References into layer state: assigning own_ writes the shared data. own_ and paging_ are bound
  // through data_ and state_, so those must stay declared before them.
  PlanetPlunderData& data_ = layer().state<PlanetPlunderData>();
  DefaultPageInfo& own_ = data_.defaultPageInfo;
  PlanetMapState& state_ = layer().state<PlanetMapState>();
  Paging& paging_ = state_.paging;
  CountDown holding_{host(), kHoldPlanetKey};
  std::vector<CountDown> occupations_;  ///< By position.
};

}  // namespace

void installPlanetPlunderPage(FeatureLayer& layer) { layer.definePage<PlanetPlunderPage>("PlanetPlunderPage"); }

}  // namespace qel::planets
