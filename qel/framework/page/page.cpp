/*
 * Turns the host's event names into lifecycle steps, replies, messages and button handlers. Visits
 * is told of loading, entering, exit and unload, and is asked before the other events, except
 * qelInit, whether this visit may act on them. Subscriptions are noted as they are made, so that
 * leaving can drop them and a covered visit can restore them. Opening steps run under a flag that
 * separates their subscriptions from those made later for a request.
 */
#include "qel/framework/page/page.h"

#include <algorithm>

#include <fmt/format.h>

#include "qel/framework/common/request_on_its_way.h"

namespace qel {

// The hand-off is taken during construction, so a derived constructor can already read it. Its
// initializer uses handOffs_ and name_, which must stay declared before handedOver_. The name is
// only a view, so its text must outlive the page.
Page::Page(const PageContext& context, std::string_view layout)
    : Services(context.layer),
      container_(context.container),
      visits_(context.visits),
      handOffs_(context.handOffs),
      name_(context.name),
      layout_(layout),
      handedOver_(handOffs_.take(name_)) {
  visits_.made(*this);
}

Page::~Page() { visits_.died(*this); }

void Page::onFunction(std::string_view event) {
  if (event == "qelExecute") {
    if (visits_.takes(*this, Visits::Event::Other)) onExecute();
  } else if (event == "qelInit") {
    logStep(Step::onInit, "onInit");
    onInit();
  } else if (event == "qelLoad") {
    visits_.loads(*this);
    logStep(Step::onLoad, "onLoad");
    opening([this] { onLoad(); });
  } else if (event == "qelEnter") {
    enter();
  } else if (event == "qelExit") {
    // Only reports the exit; onExit itself is run by runExit, which Visits can reach as a friend.
    visits_.exits(*this);
  } else if (event == "qelUnLoad") {
    visits_.unloads(*this);
    logStep(Step::onUnLoad, "onUnLoad");
    onUnload();
    if (takesInput_) container_.removeLibOS();
  } else if (event == "qelReceivePacket") {
    const int opcode = container_.getRecPacketOpcode();
    // A visit woken for the reply enters before it hears it.
    const ReplyInDelivery delivering(layer(), opcode);
    if (!visits_.takes(*this, Visits::Event::Reply, opcode)) return;
    logStep(Step::onReceivePacket, "onReceivePacket");
    onReceivePacket(opcode);
  } else if (event == "qelGameMessage") {
    if (!visits_.takes(*this, Visits::Event::Message)) return;
    logStep(Step::onGameMessage, "onGameMessage");
    if (const GameMessage* message = container_.getMessage()) onReceiveMessage(*message);
  } else if (event == "qelOnAnimationDone") {
    if (visits_.takes(*this, Visits::Event::Other)) {
      onAnimationDone(std::string(container_.getCurAnimationDoneName()));
    }
  } else if (event == "qelSendPacketFailed" || event == "qelConnectFailed" || event == "qelTimeout" ||
             event == "qelPacketError") {
    // All four failures end in the same handler, which is not told which one it was.
    if (visits_.takes(*this, Visits::Event::Other)) onPacketError();
  } else if (!visits_.takes(*this, Visits::Event::Tap)) {
    return;
  } else if (!events_.run(event)) {
    onUnexpected(event);
  }
}

void Page::logStep(Step step, std::string_view stepName) const {
  if (std::ranges::count(loggedSteps_, step) > 0) log("{}.{}", name_, stepName);
}

void Page::onLoad() {
  if (!layout_.empty()) container_.loadPtxiFile(layout_);
}

void Page::enter() {
  visits_.enters(*this);
  logStep(Step::onEnter, "onEnter");
  opening([this] { onEnter(); });
  // Checked after onEnter, which is the last chance in an entry to call registerMessages.
  if (confirms_ && !subscribedToMessages_) {
    host().log.fault(
        fmt::format("{} wires onConfirmed but has entered without registerMessages: the confirmation "
                    "would never reach it",
                    name_));
  }
}

template <class Work>
void Page::opening(Work&& step) {
  // The previous value is restored rather than false, so a nested step does not end the outer one
  // early. The catch restores it too; a flag left set would keep later requests from being
  // awaited.
  const bool outer = std::exchange(opening_, true);
  try {
    step();
  } catch (...) {
    opening_ = outer;
    throw;
  }
  opening_ = outer;
}

void Page::runExit() {
  logStep(Step::onExit, "onExit");
  // An exception from onExit is contained here so that leave still runs and releases what the
  // visit holds.
  layer().contain(name_, [this] { onExit(); });
  leave();
}

void Page::runExitStayingSubscribed() {
  // Copied first, because leave empties packets_ and clears the message flag unless the page keeps
  // its subscriptions.
  const std::vector<int> packets = packets_;
  const bool messages = subscribedToMessages_;
  runExit();
  // Uses subscribe, not registerPacket, because restoring a subscription is not a new request to
  // be awaited.
  for (const int opcode : packets) subscribe(opcode);
  if (messages) registerMessages();
}

void Page::reopen() {
  // Loading and entering are contained separately, so a failure in the first does not stop the
  // second.
  layer().contain(name_, [this] {
    logStep(Step::onLoad, "onLoad");
    opening([this] { onLoad(); });
  });
  layer().contain(name_, [this] { enter(); });
}

void Page::leave() {
  if (holdsTouchBlocker()) unblockTouches();
  if (takesInput_) container_.removeLibOS();
  // Out of sight, it keeps only what its module keeps for the next entry: no storage for a reply to come.
  for (const WiredReply& wired : replies_) {
    if (wired.letGo) wired.letGo();
  }
  if (keepsSubscriptions_) return;
  removePacket();
  removeMessages();
}

void Page::onReceivePacket(int opcode) {
  // Only the first handler wired for an opcode runs, whereas onReceiveMessage runs every one that
  // matches.
  const auto* reply = findIf(replies_, [opcode](const WiredReply& wired) { return wired.opcode == opcode; });
  if (!reply) return;
  const std::string why = reply->run(container_.getRecPacketBuffer());
  // An empty text means that the reply was decoded; anything else is the reason it was not.
  if (why.empty()) return;
  logUndecodable(opcode, why);
  FailingRequest::namesNone(layer());
  onPacketError();
}

void Page::onReceiveMessage(const GameMessage& message) {
  for (const WiredMessage& wired : messages_) {
    if (wired.id == getTypeId(message)) wired.run(message);
  }
}

void Page::dropMessagesWhenHubMovesOn() {
  onMessage<MsgAdventurePageHasChange>([this](const MsgAdventurePageHasChange& change) {
    // Can be called while onReceiveMessage walks messages_, because removeMessages ends the
    // subscriptions and leaves that list as it is.
    if (change.index != tag()) removeMessages();
  });
}

void Page::registerPacket() {
  for (const WiredReply& wired : replies_) registerPacket(wired.opcode);
}

void Page::registerPacket(int opcode) {
  subscribe(opcode);
  // While opening, a subscription is part of the page's set-up; at other times it goes with a
  // request whose answer is awaited.
  if (!opening_) visits_.awaits(*this, opcode);
}

void Page::subscribe(int opcode) {
  container_.registerPacket(opcode);
  // Noted once however often it is registered.
  if (std::ranges::find(packets_, opcode) == packets_.end()) packets_.push_back(opcode);
}

void Page::removePacket() {
  for (const WiredReply& wired : replies_) container_.removePacket(wired.opcode);
  // Covers opcodes subscribed singly without a wired handler. The list is emptied in the same
  // step.
  for (const int opcode : std::exchange(packets_, {})) container_.removePacket(opcode);
}

void Page::registerMessages() {
  for (const WiredMessage& wired : messages_) container_.registerMessage(wired.id);
  // With nothing wired the flag stays false, as no message could arrive.
  subscribedToMessages_ = !messages_.empty();
}

void Page::removeMessages() {
  for (const WiredMessage& wired : messages_) container_.removeMessage(wired.id);
  subscribedToMessages_ = false;
}

void Page::showInputbox() {
  container_.registerLibOS();
  host().libOS.showInputbox(false);
}

void Page::fitScrollView(std::string_view variable) {
  if (ScrollView* found = container_.getVarScrollView(variable)) container_.autoAdjustResizeScrollview(*found);
}

void Page::fitScrollViewAndBackdrop(std::string_view variable) {
  fitScrollView(variable);
  if (Scale9Sprite* found = container_.getVarScale9Sprite("m9SpriteScale")) {
    container_.autoAdjustResizeScale9Sprite(*found);
  }
}

bool Page::embedContainer(std::string_view pageName, std::string_view holder) {
  Node* parent = view().node(holder);
  // The page is made inside the callback, while Visits knows which page is embedding it. Without
  // the holder nothing is made.
  if (parent) visits_.embedding(*this, [&] { parent->addChild(host().engine.createPage(pageName)); });
  return parent != nullptr;
}

HandedVariable Page::handedVariable(std::string_view variable) const {
  if (handedOver_ && !handOffs_.isLatest(name_, *handedOver_)) {
    // The copy holds only declared variables that were present at the push, so any other comes
    // back as not present.
    const auto* found = valueAt(handedOver_->variables, variable);
    return found ? *found : HandedVariable{};
  }
  return readVariable(blackBoard(), variable);
}

std::optional<unsigned> Page::handedUint(std::string_view variable) const {
  const HandedVariable handed = handedVariable(variable);
  // Keeps a missing variable apart from one that reads as 0.
  return handed.present ? std::optional(handed.asUint) : std::nullopt;
}

void Page::deleteHanded(std::initializer_list<std::string_view> variables) const {
  // After a later push the board's values belong to that opener, and deleting them would rob the
  // page still to come.
  if (handedOver_ && !handOffs_.isLatest(name_, *handedOver_)) return;
  for (const std::string_view variable : variables) blackBoard().delVarible(variable);
}

}  // namespace qel
