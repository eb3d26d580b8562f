// What a host does on its first day: it takes the stand-in's services as its host, puts its own network in place of the
// stand-in's, and plays the cumulative login page as its engine would: it makes a container, opens the page in it,
// answers its request with the server's bytes, presses a claim and checks the bytes of the request that went out. It
// is a shared library, as a phone loads a game's native code, and the engine's program calls `consumer_run`.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "day_two.h"
#include "game.h"
#include "own_network.h"
#include "qel/protocol/AccumulationLogin_pb.pb.h"
#include "qel/protocol/codec.h"
#include "qel/standin/driver/stand_in_host.h"

namespace {

/// The engine's network: what the layer sends is kept, and a reply goes to the handlers and the subscribed pages.
class Network final : public qel::PacketManager {
 public:
  void sendPakcet(int opcode, std::string_view bytes, bool /*expectReply*/) override {
    sent.emplace_back(opcode, std::string(bytes));
  }
  void registerPacketHandler(int opcode, qel::PacketScriptHandler handler) override {
    handlers_.emplace_back(opcode, std::move(handler));
  }
  /// No request is sent, so none fails.
  void registerFailureHandler(qel::FailureScriptHandler /*handler*/) override {}

  void deliver(int opcode, std::string_view bytes, qel::standin::ScenePage& page) {
    for (const auto& [each, handler] : handlers_) {
      if (each == opcode) handler(bytes);
    }
    page.deliverPacket(opcode, bytes);
  }

  std::vector<std::pair<int, std::string>> sent;

 private:
  std::vector<std::pair<int, qel::PacketScriptHandler>> handlers_;
};

/// The host's own services: its network.
struct OwnNetwork {
  explicit OwnNetwork(qel::standin::StandInHost& /*standIn*/) {}
  qel::standin::Swaps swaps() { return {.packets = &network}; }

  Network network;
};

/// The first enabled button of that selector in the node or below it.
qel::standin::SceneButton* findButton(qel::standin::SceneNode& node, std::string_view selector) {
  auto* button = dynamic_cast<qel::standin::SceneButton*>(&node);
  if (button && button->selector() == selector && button->look().enabled) return button;
  for (const auto& child : node.children()) {
    if (auto* found = findButton(*child, selector)) return found;
  }
  return nullptr;
}

int failures = 0;

void expect(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "consumer: %.*s\n", static_cast<int>(what.size()), what.data());
  ++failures;
}

/// The bytes that the server sends for the opcode, which its own messages built.
std::string serverReply(int opcode) {
  const std::string path = std::string(REPLY_DIR) + "/" + std::to_string(opcode);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("the server has no reply " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string hex(std::string_view bytes) {
  std::string text;
  for (const char each : bytes) {
    const auto byte = static_cast<unsigned char>(each);
    static constexpr char kDigits[] = "0123456789abcdef";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

void play(const qel::standin::Sample& sample) {
  Game<OwnNetwork> game(sample);
  game.network.sent.clear();  // What the start-up sent.

  auto page = game.standIn.scene.make<qel::standin::ScenePage>("AccumulationLogin");
  if (!game.layer.construct("qelCreat_AccumulationLogin", *page)) return expect(false, "no AccumulationLogin");
  game.standIn.scene.root().addChild(page);
  for (const auto* event : {"qelInit", "qelLoad", "qelEnter"}) page->send(event);
  game.standIn.settle();

  // The page asks for the login status: 247, version 1.
  const std::vector<std::pair<int, std::string>> asked{{247, "\x08\x01"}};
  expect(game.network.sent == asked, "the page did not send 247 with version 1");
  expect(page->hearsPacket(248), "the page does not hear 248");

  // Two days logged in, the first day's reward claimed. The host reads the reply with qel's own messages.
  const std::string reply = serverReply(248);
  OPAccumulationLoginInfoRet status;
  expect(qel::protocol::parse(reply, status) && status.servertime() == 1 && status.loginstatus() == R"({"c":2,"1":1})",
         "the server's 248 does not read as servertime 1 and loginStatus {\"c\":2,\"1\":1}");
  game.network.sent.clear();
  game.network.deliver(248, reply, *page);
  game.standIn.frame(1.0F / 60);
  expect(game.network.sent.empty(), "the status made the page send something");

  // The second day's claim is the only one open.
  qel::standin::SceneButton* claim = findButton(*page, "onRewardBtn");
  if (!claim) return expect(false, "there is no claim to press");
  claim->tap();
  game.standIn.settle();

  // 249: version 1, id 2.
  const std::vector<std::pair<int, std::string>> claimed{{249, "\x08\x01\x10\x02"}};
  expect(game.network.sent == claimed, "the claim did not send 249 with version 1 and id 2");
  for (const auto& [opcode, bytes] : game.network.sent) std::printf("sent %d %s\n", opcode, hex(bytes).c_str());
  for (const auto& complaint : game.standIn.complaints.take()) expect(false, "the stand-in complains: " + complaint);

  page->removeFromParent();
}

}  // namespace

/// The host's entry, which the engine's program finds once it has loaded the library.
extern "C" __attribute__((visibility("default"))) int consumer_run(int argc, char** argv) {
  try {
    // A host that reads a sample of its own catches what is wrong with it as the stand-in's error, thrown in qel's
    // library.
    try {
      const qel::standin::Sample missing(std::string(SAMPLE_DIR) + "/no such folder");
      expect(false, "a sample read from no folder at all was taken");
    } catch (const qel::standin::SampleError& error) {
      expect(std::string_view(error.what()).ends_with("no such folder"), "the sample's error does not say so");
    }
    const qel::standin::Sample sample(argc > 1 ? argv[1] : SAMPLE_DIR);
    play(sample);
    for (const auto& failure : playDayTwo(sample)) expect(false, failure);
    for (const auto& failure : playOwnNetwork(sample, REPLY_DIR)) expect(false, failure);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "consumer: %s\n", error.what());
    return 1;
  }
  if (failures) return 1;
  std::puts(
      "consumer: AccumulationLogin claimed, a count-down run on the engine's clock, a failed and a lost draw told, and "
      "a draw across start-up answered, and a soul upgraded over a network of its own, as a host would");
  return 0;
}
