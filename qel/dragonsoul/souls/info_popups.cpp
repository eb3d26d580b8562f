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

/// The soul that the opener handed over, as this visit last read it.
struct HandedSoul {
  int id = 0;
  bool isItem = false;
  bool teamView = false;
};

class InfoPopup : public Page {
 public:
  static HandOff handOff() { return HandOff::of({kCommonId, kCommonIsItem, kCommonTeamView, kCommonFlag}); }

 protected:
  using Page::Page;

  /// Read on entering, each variable only when it is there: one absent keeps what this visit read before, as when its
  /// own exit has deleted them and it is entered again. A second visit of the popup pushed over this one, or made
  /// after this one closed, reads what its opener wrote for it, and this one its own when uncovered.
  void readHandOff() {
    if (const auto id = handedUint(kCommonId)) handOff_.id = static_cast<int>(*id);
    if (const auto isItem = handedVariable(kCommonIsItem); isItem.present) handOff_.isItem = isItem.asBool;
    if (const auto teamView = handedVariable(kCommonTeamView); teamView.present) handOff_.teamView = teamView.asBool;
  }

  int handedId() const { return handOff_.id; }

  Soul handedSoul() const {
    return souls_.store().createDragonSoulData(handOff_.id, handOff_.isItem, handOff_.teamView);
  }

  /// Only while no later push of the popup has been made: the board then holds what its opener wrote for it.
  void deleteHandOff() const { deleteHanded({kCommonId, kCommonIsItem, kCommonTeamView}); }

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
  HandedSoul handOff_;
};

class DragonSoulCommonInfo final : public InfoPopup {
 public:
  explicit DragonSoulCommonInfo(const PageContext& context) : InfoPopup(context, "DragonSoulExplainPopUp2.ptxi") {
    onButton("onClose", &DragonSoulCommonInfo::onClose);
  }

 private:
  /// The host's flag as this visit was handed it, which its own exit deletes.
  void onInit() override { handedFlag_ = handedUint(kCommonFlag); }
  void onEnter() override {
    readHandOff();
    fillFully(*handedSoul());
  }

  /// The flag as the host has it now, else as it was handed over.
  std::optional<unsigned> flag() const {
    if (const auto now = handedUint(kCommonFlag)) return now;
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
    deleteHanded({kCommonFlag});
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
  void onEnter() override {
    view().setText("mUpgradeTex2", text("@Upgrade"));
    view().setVisible("mWithReplacementNode", false);
    readHandOff();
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
  static HandOff handOff() {
    return HandOff::of({"ShowDragonSoulId", "ShowDragonSoulIsItemData", "TheDragonInBattleInfoIndex",
                        "TheDragonInBattleInfoEquipIndex"});
  }

  explicit DragonSoulExplainPage(const PageContext& context) : InfoPopup(context, "DragonSoulExplainPopUp.ptxi") {
    onButton("onClose", &DragonSoulExplainPage::pop);
    onButton("onReplacement", &DragonSoulExplainPage::onReplacement);
    onButton("onUpgrade", [this] { upgrade(static_cast<int>(worn_.id)); });
  }

 private:
  /// Read on entering, each only when it is there. The host writes the variables anew for a second visit pushed over
  /// this one, which this one reads its own in place of when uncovered.
  void onEnter() override {
    read("ShowDragonSoulId", worn_.id);
    read("ShowDragonSoulIsItemData", worn_.isItem);
    read("TheDragonInBattleInfoIndex", worn_.battleIndex);
    read("TheDragonInBattleInfoEquipIndex", worn_.slot);
    kept_ = worn_;
    view().setVisible("mNoReplacementNode", false);
    fillFully(*souls_.soul(static_cast<int>(worn_.id), worn_.isItem != 0 ? SoulSource::Table : SoulSource::Player));
  }

  void read(std::string_view variable, unsigned& value) const {
    if (const auto handed = handedUint(variable)) value = *handed;
  }

  void onReplacement() {
    common().setBlackBoardVariable(kEquipBattleIndex, worn_.battleIndex);
    common().setBlackBoardVariable(kEquipSlot, worn_.slot);
    pop();
    pages().showPage("DragonSoulEquip");
  }

  WornSoul& kept_ = layer().state<WornSoul>();
  WornSoul worn_ = kept_;  ///< This visit's, from the opening before.
};

}  // namespace

void installInfoPopups(FeatureLayer& layer) {
  layer.definePage<DragonSoulCommonInfo>("DragonSoulCommonInfo");
  layer.definePage<DragonSoulCommonInfoWithUpgrade>("DragonSoulCommonInfoWithUpgrade");
  layer.definePage<DragonSoulExplainPage>("DragonSoulExplainPage");
}

}  // namespace qel::dragonsoul
