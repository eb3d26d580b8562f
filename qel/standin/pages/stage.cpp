// The actions of menu entries and of the host pages' buttons.
#include "qel/standin/pages/stage.h"

#include <fmt/core.h>

#include "qel/framework/common/text.h"
#include "qel/framework/feature_layer.h"
#include "qel/standin/services/words.h"

namespace qel::standin {
namespace {

// Turns the text of an action into work. Stage::perform queues the text, and carryOut later splits
// it into a verb, a name and the rest, and picks the part of the stage that acts on it. This
// function covers the verbs that become messages; for others it returns nothing, and carryOut goes
// on to its own verbs. An action that no branch knows ends as a complaint of the scene. The Stage
// constructor also links the callbacks of the services to the stage's parts.
std::optional<GameMessage> messageOf(std::string_view verb, const std::string& name) {
  if (verb == "push") return MsgMainFramePushPage{name};
  if (verb == "pop") return MsgMainFramePopPage{name};
  if (verb == "change") return MsgMainFrameChangePage{name};
  if (verb == "refresh") return MsgMainFrameRefreshPage{name};
  if (verb != "post") return std::nullopt;
  if (name == "RechargeSuccess") return MsgRechargeSuccess{};
  if (name == "InstructionNext") return MsgInstructionNext{};
  if (name == "TitleStatusChange") return MsgTitleStatusChange{};
  return std::nullopt;
}

// The table limits the callbacks to those listed. Any other name returns false, which perform
// reports as an unknown action.
bool call(FeatureLayer& layer, std::string_view callback) {
  static constexpr std::pair<std::string_view, void (FeatureLayer::*)()> kCallbacks[] = {
      {"MainScene_onLeagueButton", &FeatureLayer::MainScene_onLeagueButton},
      {"MainFrame_onLeagueBtn", &FeatureLayer::MainFrame_onLeagueBtn},
      {"MainScene_onDragonSoulPage", &FeatureLayer::MainScene_onDragonSoulPage},
  };
  for (const auto& [name, function] : kCallbacks) {
    if (name != callback) continue;
    (layer.*function)();
    return true;
  }
  return false;
}

bool carryOut(Stage& stage, std::string_view action) {
  const auto [verb, arguments] = splitFirstWord(action);
  const auto [name, rest] = splitFirstWord(arguments);
  // Worked out for every verb, but used only by "activity" and "send". "send 12 abc" gives the
  // number 12 and the rest "abc"; a name that is no number counts as 0.
  const int number = toInt(name).value_or(0);
  if (verb == "call") return call(*stage.layer, name);
  if (verb == "value") return stage.services.set(name, rest);
  if (auto message = messageOf(verb, std::string(name))) {
    // carryOut already runs as a task of the bus, so this message waits for the next round.
    stage.bus.post(std::move(*message));
  } else if (verb == "activity") {
    stage.hub.open(number);
  } else if (verb == "set") {
    stage.services.blackBoard.put(name, rest);
  } else if (verb == "send") {
    const auto bytes = stage.server.encode(number, rest);
    // When encoding yields no bytes nothing is sent, yet the action still counts as known.
    if (bytes) stage.connection.sendPakcet(number, *bytes, true);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The callbacks keep a pointer to this Stage and reach its members only when they are called, so
// the services must not call them once the Stage is gone.
Stage::Stage(const Sample& data, Services& backing, Server& peer, Scene& screen)
    : sample(data), services(backing), server(peer), scene(screen) {
  services.libOS.onInputbox = [this](bool) { input.open(); };
  services.serverData.onPayment = [this](std::string_view goodsId) { connection.reportPayment(goodsId); };
  services.scriptMath.onSwallowTouches = [](ScrollView& view) { SceneNode::of(view).edit().blocks = true; };
  services.scriptMath.onTeamBattleView = [this](int playerId, int battleType, bool isNpc) {
    hostPages.open("TeamBattleView", fmt::format("{} {} {}", playerId, battleType, isNpc));
  };
}

void Stage::back() {
  if (input.isOpen()) return input.close();
  // There is no front page before the first one opens, and then nothing happens.
  if (const ScenePage* front = stack.front()) hostPages.leave(front->name());
}

void Stage::setHarshness(const Harshness& harshness) {
  harshness_ = harshness;
  // The scene keeps its own copy of this flag, which PageStack reads when it picks the pages to
  // tick, so both must change together.
  scene.givesEmbeddedLifecycle = harshness.embeddedLifecycle;
}

void Stage::perform(std::string_view action) {
  // The text is copied into the task, since the view may be gone by the time the queue runs.
  bus.defer([this, text = std::string(action)] {
    if (!carryOut(*this, text)) scene.complain("unknown action: " + text);
  });
}

}  // namespace qel::standin
