// The three popups that show one soul: read-only, with an upgrade button, and for a soul that a disciple wears.
#include <optional>

#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/souls/soul_look.h"
#include "qel/dragonsoul/souls/souls.h"
#include "qel/framework/page/page.h"

namespace qel::dragonsoul {
namespace {

/// Written by the host alone.
constexpr std::string_view kCommonFlag = "DragonSoulCommonFlag";
constexpr unsigned kFlagResetsEquipChoice = 20;

/// The soul that the opener handed over, as it stood when the popup was made.
struct HandOff {
  int id = 0;
  bool isItem = false;
  bool teamView = false;
};

class InfoPopup : public Page {
 protected:
  using Page::Page;

  /// Taken before the popup loads: a second visit of the popup, pushed over this one, makes this one leave as it
  /// loads, and leaving deletes the hand-off that the opener has just written for the second. Each visit shows its own
  /// soul, on top and when uncovered.
  void takeHandOff() {
    handOff_ = {.id = static_cast<int>(blackBoard().getVaribleAsUint(kCommonId)),
                .isItem = blackBoard().getVaribleAsBool(kCommonIsItem),
                .teamView = blackBoard().getVaribleAsBool(kCommonTeamView)};
  }

  int handedId() const { return handOff_.id; }

  Soul handedSoul() const {
    return souls_.store().createDragonSoulData(handOff_.id, handOff_.isItem, handOff_.teamView);
  }

  void deleteHandOff() {
    for (const auto variable : {kCommonId, kCommonIsItem, kCommonTeamView}) blackBoard().delVarible(variable);
  }

  void fillBriefly(const DragonSoulData& soul) {
    const SoulLook look(host(), view(), soul);
    view().setText("mLevel", fmt::format("{}/{}", soul.level(), soul.maxLevel()));
    look.name("mDragonSoulName");
    look.letter("mQualityNum");
    look.iconIfAny("mDragonSoulView");
    look.attributePairs("mAttributeTex");
  }

  void fillFully(const DragonSoulData& soul) {
    fillBriefly(soul);
    view().setText("mType", soul.name());
    SoulLook(host(), view(), soul).stars();
  }

  void upgrade(int id) {
    if (souls_.openUpgrade(id)) pop();
  }

  Souls souls_{layer()};

 private:
  HandOff handOff_;
};

class DragonSoulCommonInfo final : public InfoPopup {
 public:
  explicit DragonSoulCommonInfo(const PageContext& context) : InfoPopup(context, "DragonSoulExplainPopUp2.ptxi") {
    onButton("onClose", &DragonSoulCommonInfo::onClose);
  }

 private:
  /// The host's flag too, which a visit of this popup that this one covers deletes as it leaves.
  void onInit() override {
    takeHandOff();
    if (blackBoard().hasVarible(kCommonFlag)) handedFlag_ = blackBoard().getVaribleAsUint(kCommonFlag);
  }
  void onEnter() override { fillFully(*handedSoul()); }

  /// The flag as the host has it now, else as it was handed over.
  std::optional<unsigned> flag() const {
    if (blackBoard().hasVarible(kCommonFlag)) return blackBoard().getVaribleAsUint(kCommonFlag);
    return handedFlag_;
  }

  void onClose() {
    if (BlackBoard& board = blackBoard(); flag() == kFlagResetsEquipChoice) {
      board.NeedChangeEquip = false;
      board.NeedChooseEquip = false;
      board.ShowEquip = 0;
    }
    close();
  }

  void onExit() override {
    blackBoard().delVarible(kCommonFlag);
    deleteHandOff();
  }

  std::optional<unsigned> handedFlag_;
};

class DragonSoulCommonInfoWithUpgrade final : public InfoPopup {
 public:
  explicit DragonSoulCommonInfoWithUpgrade(const PageContext& context)
      : InfoPopup(context, "DragonSoulExplainPopUp.ptxi") {
    onButton("onClose", &DragonSoulCommonInfoWithUpgrade::pop);
    onButton("onReplacement", &DragonSoulCommonInfoWithUpgrade::pop);
    onButton("onUpgrade", [this] { upgrade(soulId_); });
  }

 private:
  void onInit() override { takeHandOff(); }
  void onEnter() override {
    view().setText("mUpgradeTex2", text("@Upgrade"));
    view().setVisible("mWithReplacementNode", false);
    soulId_ = handedId();
    fillBriefly(*handedSoul());
  }

  void onExit() override { deleteHandOff(); }

  int soulId_ = 0;
};

/// Kept between openings: what the host does not write again stays as it was.
struct WornSoul {
  unsigned id = 0;
  unsigned isItem = 0;
  unsigned battleIndex = 0;
  unsigned slot = 0;
};

class DragonSoulExplainPage final : public InfoPopup {
 public:
  explicit DragonSoulExplainPage(const PageContext& context) : InfoPopup(context, "DragonSoulExplainPopUp.ptxi") {
    onButton("onClose", &DragonSoulExplainPage::pop);
    onButton("onReplacement", &DragonSoulExplainPage::onReplacement);
    onButton("onUpgrade", [this] { upgrade(static_cast<int>(worn_.id)); });
  }

 private:
  /// Read before the popup loads and kept by this visit: the host writes the variables anew for a second visit
  /// pushed over this one, which this one must not show when uncovered.
  void onInit() override {
    read("ShowDragonSoulId", kept_.id);
    read("ShowDragonSoulIsItemData", kept_.isItem);
    read("TheDragonInBattleInfoIndex", kept_.battleIndex);
    read("TheDragonInBattleInfoEquipIndex", kept_.slot);
    worn_ = kept_;
  }

  void onEnter() override {
    view().setVisible("mNoReplacementNode", false);
    fillFully(*souls_.soul(static_cast<int>(worn_.id), worn_.isItem != 0 ? SoulSource::Table : SoulSource::Player));
  }

  void read(std::string_view variable, unsigned& value) const {
    if (blackBoard().hasVarible(variable)) value = blackBoard().getVaribleAsUint(variable);
  }

  void onReplacement() {
    common().setBlackBoardVariable(kEquipBattleIndex, worn_.battleIndex);
    common().setBlackBoardVariable(kEquipSlot, worn_.slot);
    pop();
    pages().showPage("DragonSoulEquip");
  }

  WornSoul& kept_ = layer().state<WornSoul>();
  WornSoul worn_;  ///< This visit's.
};

}  // namespace

void installInfoPopups(FeatureLayer& layer) {
  layer.definePage<DragonSoulCommonInfo>("DragonSoulCommonInfo");
  layer.definePage<DragonSoulCommonInfoWithUpgrade>("DragonSoulCommonInfoWithUpgrade");
  layer.definePage<DragonSoulExplainPage>("DragonSoulExplainPage");
}

}  // namespace qel::dragonsoul
