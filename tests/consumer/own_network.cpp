// A host that brings its own network, not the stand-in's connection, and keeps the stand-in's services: each reply goes
// first to the stand-in's handling of the replies that the host takes itself, then to the layer's handlers, then to
// the pages that registered it. Forgotten, no refresh follows a soul upgrade, whose page keeps its old level and its
// swallowed souls: the host tells it by its soul store, which does not show what the reply says.
#include "own_network.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game.h"
#include "qel/protocol/DragonSoulOperation_pb.pb.h"
#include "qel/protocol/codec.h"
#include "qel/standin/driver/stand_in_host.h"
#include "qel/standin/pages/host_replies.h"

namespace {

using qel::standin::SceneButton;
using qel::standin::SceneNode;
using qel::standin::ScenePage;
using qel::standin::SceneRow;

/// Keeps what the layer sends and the handlers that it gives, and delivers the server's replies itself.
class Network final : public qel::PacketManager {
 public:
  Network(qel::standin::StandInHost& standIn, bool keepsHostReplies)
      : standIn_(standIn), keepsHostReplies_(keepsHostReplies) {}

  void sendPakcet(int opcode, std::string_view bytes, bool /*expectReply*/) override {
    sent.emplace_back(opcode, std::string(bytes));
  }
  void registerPacketHandler(int opcode, qel::PacketScriptHandler handler) override {
    handlers_.emplace_back(opcode, std::move(handler));
  }
  /// No request is sent, so none fails.
  void registerFailureHandler(qel::FailureScriptHandler /*handler*/) override {}

  void deliver(int opcode, std::string_view bytes) {
    if (keepsHostReplies_) qel::standin::applyHostReply(standIn_.stage, opcode, bytes);
    for (const auto& [each, handler] : handlers_) {
      if (each == opcode) handler(bytes);
    }
    for (const auto& page : standIn_.scene.pages()) page->deliverPacket(opcode, bytes);
    standIn_.settle();
  }

  std::vector<std::pair<int, std::string>> sent;

 private:
  qel::standin::StandInHost& standIn_;
  bool keepsHostReplies_;
  std::vector<std::pair<int, qel::PacketScriptHandler>> handlers_;
};

/// The host's own services: its network.
struct OwnNetwork {
  OwnNetwork(qel::standin::StandInHost& standIn, bool keepsHostReplies) : network(standIn, keepsHostReplies) {}
  qel::standin::Swaps swaps() { return {.packets = &network}; }

  Network network;
};

/// The souls listed: the grid's rows that show one.
void collectRows(SceneNode& node, std::vector<SceneRow*>& rows) {
  if (!node.isVisible()) return;
  auto* row = dynamic_cast<SceneRow*>(&node);
  if (row && row->getItemDate()) rows.push_back(row);
  for (const auto& child : node.children()) collectRows(*child, rows);
}

std::vector<SceneRow*> rowsOf(SceneNode& page) {
  std::vector<SceneRow*> rows;
  collectRows(page, rows);
  return rows;
}

std::ptrdiff_t ticked(SceneNode& page) {
  return std::ranges::count_if(rowsOf(page), [](const SceneRow* row) {
    const SceneNode* tick = row->find("mSelectSprite");
    return tick && tick->isVisible();
  });
}

/// Of the container's own layout.
void tap(const qel::standin::SceneContainer& container, std::string_view selector) {
  const auto& buttons = container.buttons();
  const auto found = std::ranges::find(buttons, selector, &SceneButton::selector);
  if (found != buttons.end()) (*found)->tap();
}

std::string textOf(const ScenePage& page, std::string_view variable) {
  const auto* label = dynamic_cast<const qel::Label*>(page.find(variable));
  return label ? label->getString() : "(no label " + std::string(variable) + ")";
}

std::string readReply(const std::string& replies, int opcode) {
  const std::string path = replies + "/" + std::to_string(opcode);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("the server has no reply " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Why the host's soul store does not show the upgrade that the reply's bytes give; empty when it does.
std::string untakenUpgrade(const qel::standin::StandInHost& standIn, std::string_view bytes) {
  OPDragonSoulStrengthRet reply;
  if (!qel::protocol::parse(bytes, reply)) return "the host cannot read the reply 50106";
  const auto& upgraded = reply.dragonsoul();
  const auto& store = standIn.services.serverData.dragonSouls;
  const auto soul = store.find(upgraded.id());
  if (soul == store.end()) return "the host holds no soul " + std::to_string(upgraded.id());
  if (soul->second.level == upgraded.level() && soul->second.exp == upgraded.exp()) return {};
  return "the host's soul " + std::to_string(upgraded.id()) + " is at level " + std::to_string(soul->second.level) +
         ", not the " + std::to_string(upgraded.level()) + " that 50106 gives";
}

constexpr int kUpgraded = 503;  ///< At level 2, which the server's 50106 raises to 3.

/// Opens the upgrade of the soul, ticks two souls to swallow, upgrades and delivers the server's answer.
void playUpgrade(Game<OwnNetwork>& game, const std::string& replies, bool keepsHostReplies,
                 const std::function<void(bool, std::string)>& expect) {
  game.standIn.services.blackBoard.put("DragonSoulUpGradeId", std::to_string(kUpgraded));
  auto page = game.standIn.scene.make<ScenePage>("DragonSoulUpgrade");
  if (!game.layer.construct("qelCreat_DragonSoulUpgrade", *page)) return expect(false, "no DragonSoulUpgrade");
  game.standIn.scene.root().addChild(page);
  for (const auto* event : {"qelInit", "qelLoad", "qelEnter"}) page->send(event);
  game.standIn.frame(1.0F / 60);

  const auto rows = rowsOf(*page);
  if (rows.size() < 3)
    return expect(false, "the upgrade lists " + std::to_string(rows.size()) + " souls, not 3 or more");
  for (SceneRow* row : {rows[0], rows[1]}) tap(*row, "onDragonSoulContent");
  game.standIn.frame(1.0F / 60);
  expect(ticked(*page) == 2, "the upgrade ticks " + std::to_string(ticked(*page)) + " souls, not 2");
  const auto before = rows.size();

  game.network.sent.clear();
  tap(*page, "onRankingsReward");
  game.standIn.settle();
  expect(game.network.sent.size() == 1 && game.network.sent[0].first == 50105, "the upgrade did not send 50105");

  const std::string reply = readReply(replies, 50106);
  game.network.deliver(50106, reply);
  game.standIn.frame(1.0F / 60);
  const std::string untaken = untakenUpgrade(game.standIn, reply);
  const std::string level = textOf(*page, "mLevel");
  const auto after = rowsOf(*page).size();
  if (keepsHostReplies) {
    expect(level == "3", "after its upgrade the soul shows level " + level + ", not 3");
    expect(after == before - 2,
           "after the upgrade " + std::to_string(after) + " souls are listed, not " + std::to_string(before - 2));
    expect(ticked(*page) == 0, "after the upgrade " + std::to_string(ticked(*page)) + " souls are still ticked");
    expect(untaken.empty(), untaken);
  } else {
    expect(level == "2", "with the reply untaken the soul shows level " + level + ", not still 2");
    expect(ticked(*page) == 2, "with the reply untaken " + std::to_string(ticked(*page)) + " souls are ticked, not 2");
    expect(!untaken.empty(), "the host's soul store shows an upgrade that it has not taken");
  }
  for (const auto* event : {"qelExit", "qelUnLoad"}) page->send(event);
  page->removeFromParent();
  game.standIn.settle();
}

}  // namespace

std::vector<std::string> playOwnNetwork(const qel::standin::Sample& sample, const std::string& replies) {
  std::vector<std::string> failures;
  for (const bool keepsHostReplies : {true, false}) {
    const auto expect = [&](bool holds, std::string what) {
      if (!holds) failures.push_back((keepsHostReplies ? "" : "forgetting the host's replies, ") + std::move(what));
    };
    Game<OwnNetwork> game(sample, keepsHostReplies);
    playUpgrade(game, replies, keepsHostReplies, expect);
    for (const auto& complaint : game.standIn.complaints.take()) expect(false, "the stand-in complains: " + complaint);
  }
  return failures;
}
