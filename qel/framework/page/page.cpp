#include "qel/framework/page/page.h"

#include <algorithm>

namespace qel {

Page::Page(const PageContext& context, std::string_view layout)
    : Services(context.layer), container_(context.container), name_(context.name), layout_(layout) {}

Page::~Page() {
  if (blocksTouches_ && --layer().touchHolds_ == 0) mainFrame().hideNoTouch();
  layer().forgetVisit(*this);
}

void Page::onFunction(std::string_view event) {
  if (event == "qelExecute") {
    if (isAwake()) onExecute();
  } else if (event == "qelInit") {
    logStep(Step::onInit, "onInit");
    onInit();
  } else if (event == "qelLoad") {
    // A visit that opens covers the one before it first, whose exit may undo what the loading sets up.
    if (!isCovered()) layer().enterVisit(*this);
    logStep(Step::onLoad, "onLoad");
    onLoad();
  } else if (event == "qelEnter") {
    enter();
  } else if (event == "qelExit") {
    exit();
  } else if (event == "qelUnLoad") {
    if (isCovered()) visit_ = Visit::Out;  // It is going, and is not to enter again.
    logStep(Step::onUnLoad, "onUnLoad");
    onUnload();
    if (takesInput_) container_.removeLibOS();
  } else if (!isAwake()) {
    return;
  } else if (event == "qelReceivePacket" || event == "qelGameMessage") {
    // A visit that keeps its subscriptions once left hears nothing while another visit of the page is entered.
    if (layer().isCoveredBySibling(*this)) return;
    if (event == "qelReceivePacket") {
      logStep(Step::onReceivePacket, "onReceivePacket");
      onReceivePacket(container_.getRecPacketOpcode());
    } else {
      logStep(Step::onGameMessage, "onGameMessage");
      if (const GameMessage* message = container_.getMessage()) onReceiveMessage(*message);
    }
  } else if (event == "qelOnAnimationDone") {
    onAnimationDone(std::string(container_.getCurAnimationDoneName()));
  } else if (event == "qelSendPacketFailed" || event == "qelConnectFailed" || event == "qelTimeout" ||
             event == "qelPacketError") {
    onPacketError();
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
  layer().enterVisit(*this);
  visit_ = Visit::Entered;
  logStep(Step::onEnter, "onEnter");
  onEnter();
}

void Page::exit() {
  const Visit was = std::exchange(visit_, Visit::Out);
  if (was == Visit::Covered) return;  // It left when it was covered.
  // Left already, or never entered: its exit must not undo what the visit entered now has set up.
  if (was == Visit::Out && layer().isCoveredBySibling(*this)) return leave();
  runExit();
  layer().leaveVisit(*this);
}

void Page::runExit() {
  logStep(Step::onExit, "onExit");
  layer().contain(name_, [this] { onExit(); });
  leave();
}

void Page::cover() {
  visit_ = Visit::Covered;
  runExit();
}

void Page::uncover() {
  visit_ = Visit::Out;
  // Each step apart, as the host gives them.
  layer().contain(name_, [this] {
    logStep(Step::onLoad, "onLoad");
    onLoad();
  });
  layer().contain(name_, [this] { enter(); });
}

bool Page::isAwake() {
  if (isCovered() && !layer().isCoveredBySibling(*this)) layer().wakeVisit(*this);
  return !isCovered();
}

void Page::blockTouches() {
  if (!std::exchange(blocksTouches_, true)) ++layer().touchHolds_;
  mainFrame().showNoTouch();
}

void Page::unblockTouches() {
  if (std::exchange(blocksTouches_, false)) --layer().touchHolds_;
  if (layer().touchHolds_ == 0) mainFrame().hideNoTouch();
}

void Page::leave() {
  if (blocksTouches_) unblockTouches();
  if (takesInput_) container_.removeLibOS();
  if (keepsSubscriptions_) return;
  removePacket();
  removeMessages();
}

void Page::onReceivePacket(int opcode) {
  const auto* reply = findIf(replies_, [opcode](const WiredReply& wired) { return wired.opcode == opcode; });
  if (!reply) return;
  const std::string why = reply->run(container_.getRecPacketBuffer());
  if (why.empty()) return;
  logUndecodable(opcode, why);
  onPacketError();
}

void Page::onReceiveMessage(const GameMessage& message) {
  for (const WiredMessage& wired : messages_) {
    if (wired.id == getTypeId(message)) wired.run(message);
  }
}

void Page::dropMessagesWhenHubMovesOn() {
  onMessage<MsgAdventurePageHasChange>([this](const MsgAdventurePageHasChange& change) {
    if (change.index != tag()) removeMessages();
  });
}

void Page::registerPacket() {
  for (const WiredReply& wired : replies_) container_.registerPacket(wired.opcode);
}

void Page::removePacket() {
  for (const WiredReply& wired : replies_) container_.removePacket(wired.opcode);
}

void Page::registerMessages() {
  for (const WiredMessage& wired : messages_) container_.registerMessage(wired.id);
}

void Page::removeMessages() {
  for (const WiredMessage& wired : messages_) container_.removeMessage(wired.id);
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
  if (parent) parent->addChild(host().engine.createPage(pageName));
  return parent != nullptr;
}

}  // namespace qel
