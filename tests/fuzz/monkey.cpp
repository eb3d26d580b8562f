#include "tests/fuzz/monkey.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "qel/game/game.h"
#include "qel/protocol/codec.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/program/setups.h"
#include "qel/standin/scene/scroll_view.h"
#include "qel/standin/server/script.h"
#include "tests/fuzz/host_setting.h"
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
    // The later of two, so that most games start deep in their feature, with more of its state built.
    const auto count = std::ranges::count(tour_.text, '\n') + 1;
    const int lines = std::max(chance_.below(count), chance_.below(count));
    note("{} lines of {}{}", lines, tour_.path, harsh_ ? ", under the harsh host" : "");
    // The tour reads what its answers show, so none is lost before the monkey's own steps.
    game_.setHarshness(hostOfEnvironment().keepingAnswers());
    try {
      standin::playTour(tour_, game_, standin::allSetups(), {}, [lines](int line) { return line > lines; });
    } catch (const standin::TourError& error) {
      fail(error.what());
    }
    game_.setHarshness(hostOfEnvironment());
    toured_ = game_.standIn().pagesMade();
    toured_.erase("MainPage");
    stage().connection.onRequest = [this](int opcode) {
      awaited_.sent(opcode);
      sentNow_.push_back(opcode);
    };
    stage().connection.onReply = [this](int opcode) { awaited_.arrived(opcode); };
    stage().connection.onAnswer = [this](standin::Answer& answer) { meddle(answer); };
    for (int step = 0; step < kStepsPerSeed; ++step) {
      const bool wasStill = isStill();
      const auto before = game_.standIn().services().clock.elapsed();
      takeStep();
      game_.standIn().settle();
      for (const auto& complaint : game_.complaints()) {
        if (!isExcused(complaint)) fail(complaint);
      }
      if (std::exchange(wasBlocked_, game_.blocked()) != wasBlocked_) {
        if (wasBlocked_) raisedBy_ = lastStep_;
        note("the touch blocker goes {}", wasBlocked_ ? "up" : "down");
      }
      watchForFrozenScreen(wasStill, game_.standIn().services().clock.elapsed() - before);
    }
    note("the end");
    return game_.standIn().pagesMade();
  }

 private:
  void takeStep() {
    static constexpr std::pair<int, void (Monkey::*)()> kWeightedSteps[] = {
        {36, &Monkey::tap},      {20, &Monkey::wait},        {4, &Monkey::scroll},      {4, &Monkey::goBack},
        {5, &Monkey::openPage},  {2, &Monkey::pressAny},     {1, &Monkey::enterAgain},  {1, &Monkey::pushAgain},
        {1, &Monkey::loadAgain}, {3, &Monkey::changePlayer}, {2, &Monkey::jumpClock},   {7, &Monkey::inventReply},
        {8, &Monkey::replyLate}, {3, &Monkey::sendGarbage},  {2, &Monkey::failRequest}, {2, &Monkey::postMessage},
        {1, &Monkey::playFight}};
    static constexpr int kTotal = [] {
      int total = 0;
      for (const auto& [weight, step] : kWeightedSteps) total += weight;
      return total;
    }();
    if (game_.typing() && !chance_.oneIn(8)) return type();
    // A page that waits with the screen blocked, for a timeline, an action or a reply, is where a second visit does
    // most harm.
    if (game_.blocked() && chance_.oneIn(25)) return chance_.oneIn(2) ? pushAgain() : loadAgain();
    // What only a harsh host lets happen: a request on its way as the player taps again or the host looks away.
    if (harsh_ && chance_.oneIn(6)) return chance_.oneIn(3) ? leaveMidway() : tapAgain();
    int roll = chance_.below(kTotal);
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
    // The touch blocker stops a finger but not the back key, which an impatient player presses.
    if (game_.blocked()) return chance_.oneIn(3) ? goBack() : wait();
    if (nodes.empty()) return wait();
    SceneNode* node = chance_.pick(nodes);
    const auto* button = dynamic_cast<standin::SceneButton*>(node);
    note("tap {} on {}", button ? button->selector() : "a spine", front().name());
    sentNow_.clear();
    node->tap();
    if (!harsh_) return;
    lastTap_ = sentNow_.empty() ? std::weak_ptr<SceneNode>() : std::weak_ptr<SceneNode>(node->shared());
    lastTapSent_ = sentNow_;
  }

  /// Whether a request that the button tapped last sent still waits for its answer.
  bool lastTapAwaited() const {
    return std::ranges::any_of(lastTapSent_, [this](int opcode) { return awaited_.waitsFor(opcode); });
  }

  /// The button tapped last, once more, while the request that it sent is on its way, as an impatient player does.
  void tapAgain() {
    const auto node = std::exchange(lastTap_, {}).lock();
    if (!node || !lastTapAwaited() || game_.blocked()) return tap();
    const auto nodes = shown<SceneNode>();
    if (std::ranges::find(nodes, node.get()) == nodes.end() || !node->look().enabled) return tap();
    const auto* button = dynamic_cast<standin::SceneButton*>(node.get());
    note("tap {} on {} again, its request on its way", button ? button->selector() : "a spine", front().name());
    sentNow_.clear();
    node->tap();
    if (!sentNow_.empty()) {
      lastTap_ = node;
      lastTapSent_ = sentNow_;
    }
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
    const auto text = hostileText(chance_, &excess_);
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

  /// The player sets the phone's clock, or it is set for him.
  void jumpClock() {
    static constexpr std::int64_t kSeconds[] = {-60, -3600, -86400, 86400, 365 * 86400};
    const std::int64_t seconds = chance_.pick(kSeconds);
    note("the clock jumps {} seconds", seconds);
    auto& clock = game_.standIn().services().clock;
    clock.set(clock.now() + seconds);
    game_.standIn().frame(1 / 60.F);
  }

  void goBack() {
    note("back");
    game_.back();
  }

  /// Mostly one that this game has shown already, and most of all one that its tour showed, so that a seed stays with
  /// its feature.
  void openPage() {
    const auto& made = game_.standIn().pagesMade();
    const auto& pool = !toured_.empty() && chance_.oneIn(2) ? toured_ : made;
    const std::string name = pool.empty() || chance_.oneIn(4) ? chance_.pick(pageNames_) : chance_.pick(pool);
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

  /// The host opens a page of its own over the page in front and closes it, most often with requests on their way.
  void leaveMidway() {
    static constexpr double kSeconds[] = {0, 1 / 60.0, 0.3, 1, 3};
    const double seconds = chance_.pick(kSeconds);
    note("leave {} and come back after {} s", frontPage() ? frontPage()->name() : front().name(), seconds);
    game_.leaveAndReturn(seconds);
  }

  /// The host pushes the page in front once more, as a link or a message may: a stacked page gives way to the new one,
  /// which goes over the main page or the hub that shows the old.
  void pushAgain() {
    const auto* page = frontPage();
    if (!page) return;
    note("push {} again", page->name());
    game_.open(page->name());
  }

  /// The host loads the page in front again and enters it, without leaving it first.
  void loadAgain() {
    auto* page = frontPage();
    if (!page) return;
    note("load {} again", page->name());
    page->send("qelLoad");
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
    // An answer that loses its reply leaves its request waiting, until the host gives it up.
    if (chance_.oneIn(10)) answer.packets.clear();
    if (answer.failure) awaited_.failed(answer.request);
    for (Packet& packet : answer.packets) {
      if (chance_.oneIn(2)) spoilPacket(packet);
      noteReply("answer", packet);
    }
    if (!answer.packets.empty() && chance_.oneIn(10)) answer.packets.push_back(answer.packets.front());
  }

  /// Mostly one that an open page hears.
  void replyLate() {
    if (answered_.empty()) return;
    const auto heard = opcodesHeard(game_);
    std::vector<const Packet*> kept;
    for (const Packet& answered : answered_) {
      if (std::ranges::find(heard, answered.opcode) != heard.end()) kept.push_back(&answered);
    }
    Packet packet = kept.empty() || chance_.oneIn(4) ? chance_.pick(answered_) : *chance_.pick(kept);
    if (!chance_.oneIn(4)) spoilPacket(packet);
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
    // At once, also under the harsh host, whose late delivery would come after this look.
    noteReply("truncated reply", packet);
    game_.standIn().settle();
    stage().connection.deliver(packet.opcode, packet.bytes);
    if (meaningless && before != stateOf(stage().services.serverData)) fail("undecodable bytes changed the player");
  }

  void failRequest() {
    const int failure = chance_.below(4);
    note("request failure {}", failure);
    const int request = stage().connection.newestAwaited();
    awaited_.failed(request);
    game_.fail(static_cast<standin::Failure>(failure), request);
  }

  void spoilPacket(Packet& packet) {
    const auto body = stage().server.newMessage(packet.opcode);
    if (!body || !protocol::parse(packet.bytes, *body)) return;
    spoil(*body, chance_, packet.bytes.empty() ? 1 + chance_.below(2) : 2 + chance_.below(10), &excess_);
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

  // Watching.

  bool isStill() { return fuzz::isStill(game_, awaited_); }

  /// What a player would see as a frozen screen; but a request that the server left unanswered the host times out.
  void watchForFrozenScreen(bool wasStill, std::int64_t microseconds) {
    constexpr std::int64_t kFrozen = 5'000'000;
    // The harsh host's answers come before the host gives them up.
    static_assert(kFrozen > standin::Harshness::kLateAnswer * 1'000'000);
    // The harsh host's own answers and failures on their way are for it to give, not for the monkey's host.
    if (game_.blocked() && !stage().scene.isMovingToAnEnd() && awaited_.any() && stage().late.count() == 0) {
      waitedFor_ += microseconds;
      if (waitedFor_ < kFrozen) return;
      note("the host times the requests out");
      waitedFor_ = 0;
      // The host's own doing, which no network holds back: each request that waits fails, by its own opcode.
      game_.standIn().settle();
      for (const int request : awaited_.requests()) {
        awaited_.failed(request);
        stage().connection.fail(standin::Failure::Timeout, request);
      }
      return;
    }
    waitedFor_ = 0;
    stillFor_ = wasStill && isStill() ? stillFor_ + microseconds : 0;
    if (stillFor_ >= kFrozen) {
      fail(
          fmt::format("frozen: the touch blocker is up over {}, and nothing moves or waits for an answer. It went "
                      "up after: {:.200}",
                      front().name(), raisedBy_));
    }
  }

  /// What a hostile server or player may rightly make the stand-in complain of. Every other complaint is a fault.
  static bool isExcused(std::string_view complaint) {
    static constexpr std::string_view kExcused[] = {
        "unknown setting FrameColor_Quality",  // A reply names a quality that the settings lack.
        "no rule answers the request ",        // The sample's rules do not foresee all that hostile play leads to.
    };
    // A rule of the sample's server that cannot build its answer from what a hostile request holds.
    const bool serverRule =
        complaint.find("/server/") != std::string_view::npos && complaint.find(".txtpb:") != std::string_view::npos;
    return serverRule ||
           std::ranges::any_of(kExcused, [&](std::string_view excused) { return complaint.starts_with(excused); });
  }

  // Looking and telling.

  standin::Stage& stage() { return game_.standIn().stage(); }
  standin::ScenePage& front() { return *stage().stack.front(); }

  /// The layer's page in front, or the hub's sub page that it shows; null when the host's own page is in front.
  standin::ScenePage* frontPage() {
    const auto& subPage = stage().hub.subPage();
    standin::ScenePage* page = subPage && subPage->isWithin(front()) ? subPage.get() : &front();
    return std::ranges::find(pageNames_, page->name()) == pageNames_.end() ? nullptr : page;
  }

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
    lastStep_ = fmt::format(format, values...);
    trail_.add(lastStep_);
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
  standin::PageNames toured_;  ///< Made by the tour's lines, but for the main page.
  /// A very long list or text takes a second or more to pass through a page, so only one seed in eight may send each.
  Excess excess_{.lists = chance_.oneIn(8), .texts = chance_.oneIn(8)};
  AwaitedReplies awaited_;
  bool wasBlocked_ = false;
  std::string lastStep_;
  std::string raisedBy_;        ///< The step after which the touch blocker went up.
  std::int64_t waitedFor_ = 0;  ///< Microseconds of a blocked screen waiting for answers.
  std::int64_t stillFor_ = 0;   ///< Microseconds of a frozen one.
  standin::Driver game_{sample_, game::install};
  const bool harsh_ = hostOfEnvironment() != standin::Harshness{};
  std::vector<int> sentNow_;          ///< The requests sent since the step began to tap.
  std::weak_ptr<SceneNode> lastTap_;  ///< Tapped last, when that sent a request.
  std::vector<int> lastTapSent_;      ///< What that tap sent.
  std::vector<std::string> pageNames_ = game_.layer().pageNames();
};

}  // namespace

standin::PageNames playMonkey(const standin::Sample& sample, std::uint64_t seed) { return Monkey(sample, seed).play(); }

bool isStill(standin::Driver& game, const AwaitedReplies& awaited) {
  // What the harsh host holds comes of itself, also where a stale reply has made a request look answered.
  return game.blocked() && !game.standIn().scene().isMovingToAnEnd() && !awaited.any() &&
         game.standIn().stage().late.count() == 0;
}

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
