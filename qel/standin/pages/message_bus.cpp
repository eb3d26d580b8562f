// Queues messages, carries them out and tells their subscribers.
#include "qel/standin/pages/message_bus.h"

#include <fmt/core.h>

#include "qel/standin/pages/stage.h"

namespace qel::standin {
namespace {

/// A round carries out what the round before has queued. Beyond these, pages answer each other's messages for ever; a
/// reply's list may be a hundred thousand rows long, and each row post a message.
constexpr int kMaxRounds = 200;
// Tested before a round starts: 1,000,000 waiting tasks still run, while 1,000,001 are dropped
// without one of them running.
constexpr std::size_t kMaxTasksInRound = 1'000'000;

// Gathers the call operators of several lambdas in one visitor, so that std::visit picks the case
// by the message's type. Without a generic case, a message type that has no lambda fails to
// compile.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

std::string describe(const GameMessage& message) {
  using fmt::format;
  // The result type is spelled out because some cases return a string literal and others a
  // std::string; both convert to it.
  return std::visit<std::string>(
      Overloaded{
          [](const MsgMainFrameChangePage& m) {
            return "ChangePage " + m.pageName + (m.needPopAllPage ? "" : " keep");
          },
          [](const MsgMainFramePushPage& m) { return "PushPage " + m.pageName; },
          [](const MsgMainFramePopPage& m) { return "PopPage " + m.pageName; },
          [](const MsgMainFrameRefreshPage& m) { return "RefreshPage " + m.pageName; },
          [](const MsgMainFrameCoverShow& m) { return "CoverShow " + m.pageName; },
          [](const MsgMainFrameCoverHide& m) { return "CoverHide " + m.pageName; },
          [](const MsgAdventureRemoveItem& m) { return format("AdventureRemoveItem {}", m.index); },
          [](const MsgAdventurePageHasChange& m) { return format("AdventurePageHasChange {}", m.index); },
          [](const MsgButtonPressed& m) { return format("ButtonPressed {} {} {}", m.ptx, m.func, m.tag); },
          [](const MsgUpdateLeaguaContribution& m) {
            return format("UpdateLeaguaContribution {} {}", m.leftContribution, m.totalContribution);
          },
          [](const MsgGoToPrivateChatPageFromLeague& m) { return "GoToPrivateChatPageFromLeague " + m.pageName; },
          [](const MsgPackPreviewSourceMsg& m) { return format("PackPreviewSourceMsg {}", m.index); },
          [](const MsgTitleStatusChange&) { return "TitleStatusChange"; },
          [](const MsgInstructionNext&) { return "InstructionNext"; },
          [](const MsgFightEnd&) { return "FightEnd"; },
          [](const MsgRechargeSuccess&) { return "RechargeSuccess"; },
      },
      message);
}

}  // namespace

// The line is recorded at the time of the call, before the message takes effect, and must be made
// before the message is moved away.
void MessageBus::sendMessageForScript(GameMessage message) {
  posted.add(describe(message));
  post(std::move(message));
}

// Empty handlers are dropped here, so broadcast can call what it finds without a test. A handler
// registered twice runs twice.
void MessageBus::regisiterMessageHandler(GMsg id, MessageScriptHandler handler) {
  if (handler) handlers_.emplace_back(id, std::move(handler));
}

// The message takes effect before anyone hears of it. When a push is broadcast, the new page has
// already been opened and can receive the message too.
void MessageBus::post(GameMessage message) {
  defer([this, held = std::move(message)] {
    carryOut(held);
    broadcast(held);
  });
}

void MessageBus::broadcast(const GameMessage& message) {
  // The count is taken once, so a handler added during the broadcast first hears the next message.
  // The loop goes by index because adding to a deque invalidates its iterators.
  for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) {
    if (handlers_[i].first == getTypeId(message)) handlers_[i].second(message);
  }
  for (const auto& page : stage_.scene.pages()) {
    // Tested just before each delivery, so a page detached while an earlier one handled the
    // message is passed over.
    if (page->isAttached()) page->deliverMessage(message);
  }
}

void MessageBus::settle() {
  if (!tasks_.empty() || stage_.scene.hasRetired()) settleAll();
}

// Alternates between running the queue and sweeping until neither leaves work. The rounds are
// counted over the whole call, sweeps included, so pages that keep posting as they die reach the
// limit as well.
void MessageBus::settleAll() {
  int round = 0;
  do {
    while (!tasks_.empty()) {
      // Round 200 still runs and round 201 is refused. The queue is then emptied and the method
      // returns before the sweep, which leaves retired nodes to a later settle.
      if (++round > kMaxRounds || tasks_.size() > kMaxTasksInRound) {
        tasks_.clear();
        return stage_.scene.complain("the pages post messages without end");
      }
      // The batch is taken out of the member first, since a running task may defer another, and
      // growing the vector under the loop would invalidate it. The new task waits for the next
      // round.
      for (const auto& task : std::exchange(tasks_, {})) task();
    }
    stage_.scene.sweep();
  } while (!tasks_.empty());  // A page may post as it dies.
}

// Does the host's own part of a message. Types without a case here fall to the generic lambda and
// are only broadcast, so a newly added type compiles without being handled.
void MessageBus::carryOut(const GameMessage& message) {
  PageStack& stack = stage_.stack;
  std::visit(Overloaded{
                 [&](const MsgMainFrameChangePage& m) { stack.change(m.pageName, m.needPopAllPage); },
                 [&](const MsgMainFramePushPage& m) { stack.push(m.pageName); },
                 [&](const MsgMainFramePopPage& m) { stack.pop(m.pageName); },
                 [&](const MsgMainFrameCoverShow& m) { stack.showCover(m.pageName); },
                 [&](const MsgMainFrameCoverHide& m) { stack.hideCover(m.pageName); },
                 [&](const MsgAdventureRemoveItem& m) { stage_.hub.remove(m.index); },
                 [&](const MsgGoToPrivateChatPageFromLeague& m) { stack.push(m.pageName); },
                 [&](const MsgPackPreviewSourceMsg&) { stage_.popups.showPackPreview(); },
                 [&](const MsgInstructionNext&) { stack.pop("InstructionChooseName"); },
                 [](const auto&) {},
             },
             message);
}

}  // namespace qel::standin
