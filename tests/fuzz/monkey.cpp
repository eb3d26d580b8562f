#include "tests/fuzz/monkey.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "game/game.h"
#include "protocol/codec.h"
#include "standin/pages/stage.h"
#include "standin/program/setups.h"
#include "standin/scene/scroll_view.h"
#include "standin/server/script.h"
#include "tests/fuzz/hostile.h"
#include "tests/fuzz/trail.h"

namespace qel::fuzz {
namespace {

using standin::Packet;
using standin::SceneNode;

auto stateOf(const standin::PlayerStore& store) {
  return std::tuple(store.player, store.disciples, store.souls, store.tools, store.skills, store.equipment,
                    store.treasures, store.dragonSouls, store.activities, store.lineUp);
}

/// The shown nodes of a kind, in and below `node`.
template <class Kind>
void collectShown(SceneNode& node, std::vector<Kind*>& found) {
  if (!node.isVisible()) return;
  if (auto* match = dynamic_cast<Kind*>(&node)) found.push_back(match);
  for (const auto& child : node.children()) collectShown(*child, found);
}

class Monkey {
 public:
  Monkey(const standin::Sample& sample, std::uint64_t seed)
      : sample_(sample), tour_(sample.tours()[seed % sample.tours().size()]), trail_(seed), chance_(seed) {}

  standin::PageNames play() {
    const int lines = chance_.below(std::ranges::count(tour_.text, '\n') + 1);
    note("{} lines of {}", lines, tour_.path);
    standin::playTour(tour_, game_, standin::allSetups(), {}, [lines](int line) { return line > lines; });
    stage().connection.onAnswer = [this](standin::Answer& answer) { meddle(answer); };
    for (int step = 0; step < kStepsPerSeed; ++step) {
      takeStep();
      game_.standIn().settle();
      for (const auto& complaint : game_.complaints()) {
        if (complaint.starts_with("fault") || complaint.ends_with("without end")) fail(complaint);
      }
    }
    note("the end");
    return game_.standIn().pagesMade();
  }

 private:
  void takeStep() {
    static constexpr std::pair<int, void (Monkey::*)()> kWeightedSteps[] = {
        {36, &Monkey::tap},        {22, &Monkey::wait},     {4, &Monkey::scroll},      {4, &Monkey::goBack},
        {5, &Monkey::openPage},    {2, &Monkey::pressAny},  {1, &Monkey::enterAgain},  {3, &Monkey::changePlayer},
        {7, &Monkey::inventReply}, {8, &Monkey::replyLate}, {3, &Monkey::sendGarbage}, {2, &Monkey::failRequest},
        {2, &Monkey::postMessage}, {1, &Monkey::playFight}};
    if (game_.typing() && !chance_.oneIn(8)) return type();
    int roll = chance_.below(100);
    for (const auto& [weight, step] : kWeightedSteps) {
      if ((roll -= weight) < 0) return (this->*step)();
    }
  }

  // The player.

  void tap() {
    auto nodes = shown<SceneNode>();
    std::erase_if(nodes, [](SceneNode* node) {
      return !node->look().enabled ||
             (!dynamic_cast<standin::SceneButton*>(node) && node->look().kind != standin::Kind::Spine);
    });
    if (nodes.empty() || game_.blocked()) return wait();
    SceneNode* node = chance_.pick(nodes);
    const auto* button = dynamic_cast<standin::SceneButton*>(node);
    note("tap {} on {}", button ? button->selector() : "a spine", front().name());
    node->tap();
  }

  /// A real host's layouts may let through what ours hide, disable or cover.
  void pressAny() {
    const auto page = chance_.pick(stage().scene.pages());
    if (page->buttons().empty()) return;
    const std::string selector = chance_.pick(page->buttons())->selector();
    note("press {} on {}", selector, page->name());
    page->send(selector);
  }

  void type() {
    const auto text = hostileText(chance_);
    note("type '{:.40}'", printable(text));
    game_.type(text);
  }

  void scroll() {
    const auto views = shown<standin::SceneScroll>();
    if (views.empty()) return;
    const auto points = static_cast<float>(chance_.below(3000) - 1500);
    note("scroll {}", points);
    chance_.pick(views)->dragBy({-points, points});
  }

  void wait() {
    static constexpr float kSeconds[] = {1 / 60.F, 1 / 60.F, 1 / 60.F, 0.3F, 0.5F, 1, 1, 3, 61, 700, 90000};
    const float seconds = chance_.pick(kSeconds);
    note("wait {}", seconds);
    game_.standIn().frame(seconds);
  }

  void goBack() {
    note("back");
    game_.back();
  }

  /// Mostly one that this game has shown already, so that a seed stays with its feature.
  void openPage() {
    const auto& made = game_.standIn().pagesMade();
    const std::string name = made.empty() || chance_.oneIn(4) ? chance_.pick(pageNames_) : chance_.pick(made);
    const auto type = stage().hub.typeOf(name);
    note("open {}", name);
    if (chance_.oneIn(8)) return game_.close(name);
    if (type && !chance_.oneIn(4)) return game_.openActivity(*type);
    chance_.oneIn(6) ? game_.show(name) : game_.open(name);
  }

  void enterAgain() {
    const auto page = chance_.pick(stage().stack.pages());
    note("enter {} again", page->name());
    if (chance_.oneIn(2)) page->send("qelExit");
    if (chance_.oneIn(2)) page->send("qelLoad");
    page->send("qelEnter");
  }

  void changePlayer() {
    static constexpr const char* kNames[] = {"level",
                                             "viplevel",
                                             "goldcoins",
                                             "silvercoins",
                                             "rechargenum",
                                             "SoulJade",
                                             "vitality",
                                             "allianceId",
                                             "dragonSoulFragment",
                                             "bag.4.size",
                                             "personalAllianceContribution",
                                             "tool.10046"};
    const char* name = chance_.pick(kNames);
    const auto value = std::to_string(hostileNumber(chance_));
    note("set {} {}", name, value);
    std::ignore = game_.standIn().services().set(name, value);
  }

  // The host.

  void postMessage() {
    const std::string name = chance_.pick(pageNames_);
    const GameMessage messages[] = {MsgMainFrameRefreshPage{name},
                                    MsgMainFrameRefreshPage{front().name()},
                                    MsgMainFramePopPage{name},
                                    MsgMainFramePopPage{"GoodsShowListPage"},
                                    MsgAdventurePageHasChange{1},
                                    MsgUpdateLeaguaContribution{-1, -1},
                                    MsgFightEnd{},
                                    MsgRechargeSuccess{}};
    const GameMessage& message = chance_.pick(messages);
    note("post message {} ({})", static_cast<int>(getTypeId(message)), name);
    game_.post(message);
  }

  void playFight() {
    note("a fight");
    game_.fight({.won = chance_.oneIn(2), .enterTwice = chance_.oneIn(2)});
  }

  // The server.

  /// Of the sample's answers some are spoiled, some doubled, and some held back, to come late or never.
  void meddle(standin::Answer& answer) {
    answered_.insert(answered_.end(), answer.packets.begin(), answer.packets.end());
    if (chance_.oneIn(10)) answer.packets.clear();
    for (Packet& packet : answer.packets) {
      if (chance_.oneIn(3)) spoilPacket(packet);
      noteReply("answer", packet);
    }
    if (!answer.packets.empty() && chance_.oneIn(10)) answer.packets.push_back(answer.packets.front());
  }

  void replyLate() {
    if (answered_.empty()) return;
    Packet packet = chance_.pick(answered_);
    if (chance_.oneIn(2)) spoilPacket(packet);
    deliver("late reply", packet);
  }

  void inventReply() {
    Packet packet{pickOpcode(), {}};
    if (!chance_.oneIn(5)) spoilPacket(packet);
    deliver("invented reply", packet);
  }

  void sendGarbage() {
    Packet packet = answered_.empty() || chance_.oneIn(2) ? Packet{pickOpcode(), "\x0a\x7f"} : chance_.pick(answered_);
    packet.bytes.resize(chance_.below(packet.bytes.size() + 1));
    const auto body = stage().server.newMessage(packet.opcode);
    if (!body) return;
    // Where a reply has no fields, its arrival is all that it says.
    const bool meaningless = body->GetDescriptor()->field_count() > 0 && !protocol::parse(packet.bytes, *body);
    const auto before = stateOf(stage().services.serverData);
    deliver("truncated reply", packet);
    if (meaningless && before != stateOf(stage().services.serverData)) fail("undecodable bytes changed the player");
  }

  void failRequest() {
    const int failure = chance_.below(4);
    note("request failure {}", failure);
    game_.fail(static_cast<standin::Failure>(failure));
  }

  void spoilPacket(Packet& packet) {
    const auto body = stage().server.newMessage(packet.opcode);
    if (!body || !protocol::parse(packet.bytes, *body)) return;
    spoil(*body, chance_, packet.bytes.empty() ? 1 + chance_.below(2) : 2 + chance_.below(10));
    packet.bytes = body->SerializePartialAsString();
  }

  int pickOpcode() {
    const auto heard = opcodesHeard(game_);
    return heard.empty() || chance_.oneIn(6) ? chance_.pick(sample_.script().opcodes).first : chance_.pick(heard);
  }

  void deliver(std::string_view how, const Packet& packet) {
    noteReply(how, packet);
    game_.replyBytes(packet.opcode, packet.bytes);
  }

  // Looking and telling.

  standin::Stage& stage() { return game_.standIn().stage(); }
  standin::ScenePage& front() { return *stage().stack.front(); }

  template <class Kind>
  std::vector<Kind*> shown() {
    // The hub's strip would take most of the taps from its sub page.
    const auto& subPage = stage().hub.subPage();
    std::vector<Kind*> found;
    collectShown(subPage && subPage->isWithin(front()) && !chance_.oneIn(30) ? *subPage : front(), found);
    return found;
  }

  static std::string printable(std::string text) {
    std::ranges::replace_if(
        text, [](char byte) { return byte < ' ' || byte > '~'; }, '?');
    return text;
  }

  template <class... Values>
  void note(fmt::format_string<const Values&...> format, const Values&... values) {
    trail_.add(fmt::format(format, values...));
  }

  void noteReply(std::string_view how, const Packet& packet) {
    constexpr std::size_t kLongestTold = 400;
    if (packet.bytes.size() > kLongestTold) return note("{} {} of {} bytes", how, packet.opcode, packet.bytes.size());
    note("{} {:.300}", how, printable(stage().server.describe(packet.opcode, packet.bytes)));
  }

  [[noreturn]] void fail(std::string_view why) { throw MonkeyError(fmt::format("{}\n{}", why, trail_.describe())); }

  const standin::Sample& sample_;
  const standin::SampleFile& tour_;
  Trail trail_;
  Chance chance_;
  std::vector<Packet> answered_;
  standin::Driver game_{sample_, game::install};
  std::vector<std::string> pageNames_ = game_.layer().pageNames();
};

}  // namespace

standin::PageNames playMonkey(const standin::Sample& sample, std::uint64_t seed) { return Monkey(sample, seed).play(); }

std::vector<int> opcodesHeard(standin::Driver& driver) {
  const auto pages = driver.standIn().scene().pages();
  std::vector<int> heard;
  for (const auto& declared : driver.sample().script().opcodes) {
    const int opcode = declared.first;
    if (std::ranges::any_of(pages, [&](const auto& page) { return page->hearsPacket(opcode); }))
      heard.push_back(opcode);
  }
  return heard;
}

}  // namespace qel::fuzz
