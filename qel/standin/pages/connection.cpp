// Requests on their way to the server, and answers on their way back.
#include "qel/standin/pages/connection.h"

#include <algorithm>
#include <iterator>

#include "qel/protocol/MonthlyCard_pb.pb.h"
#include "qel/protocol/codec.h"
#include "qel/standin/pages/host_replies.h"
#include "qel/standin/pages/stage.h"

namespace qel::standin {
namespace {

constexpr int kPaymentOpcode = 349;  ///< The number before the purchase push, which no page uses.
constexpr int kStartUpNotice = 3011;

std::string_view eventOf(Failure failure) {
  switch (failure) {
    case Failure::SendFailed:
      return "qelSendPacketFailed";
    case Failure::ConnectFailed:
      return "qelConnectFailed";
    case Failure::Timeout:
      return "qelTimeout";
    case Failure::PacketError:
      break;
  }
  // Outside the switch, so that every path returns a value.
  return "qelPacketError";
}

}  // namespace

// Nothing is answered from here: the request is queued for a later `tick`, so the sender's code
// finishes first.
void Connection::sendPakcet(int opcode, std::string_view bytes, bool expectReply) {
  sent.add(stage_.server.describe(opcode, bytes));
  sentBytes.add({opcode, std::string(bytes)});
  if (onRequest) onRequest(opcode);
  if (expectReply) newestAwaited_ = opcode;
  // With the server off a request is still recorded and reported to `onRequest`, but never queued,
  // so it gets no answer.
  if (!stage_.server.on) return;
  // Taken down now, because another page may be handling something by the time the answer is made.
  auto sender = stage_.scene.handlingPage();
  // Nothing awaits the start-up notice's answer, and no host times it out.
  const AnswerOrigin origin{.awaited = expectReply && opcode != kStartUpNotice,
                            .fromPage = sender != nullptr,
                            .sender = sender,
                            .onEntry = sender && stage_.scene.isEntering()};
  waiting_.push_back({{opcode, std::string(bytes)}, expectReply, origin});
}

void Connection::registerPacketHandler(int opcode, PacketScriptHandler handler) {
  if (handler) handlers_.emplace_back(opcode, std::move(handler));
}

void Connection::registerFailureHandler(FailureScriptHandler handler) {
  if (handler) failureHandlers_.push_back(std::move(handler));
}

void Connection::reportPayment(std::string_view goodsId) {
  MonthCardProductInfo product;
  product.set_goodsid(std::string(goodsId));
  // Queued as if it were a request that expects no reply, so a server without a rule for it draws
  // no complaint.
  if (stage_.server.on) waiting_.push_back({{kPaymentOpcode, protocol::serialize(product)}, false});
}

void Connection::tick() {
  // Nothing is called on a frame on which nothing is late or waiting.
  if (stage_.late.count() > 0) stage_.late.deliverDue();
  // A hurried tick answers twice, so that requests sent by handlers in the first round are
  // answered in the same frame. The flag is cleared even when nothing waits.
  if (std::exchange(hurried_, false) && !waiting_.empty()) answerWaiting();
  if (!waiting_.empty()) answerWaiting();
}

bool Connection::isAnswering() const { return !waiting_.empty() || stage_.late.anyTimed(); }

// The host's own state is updated first, so that handlers and pages already see it when they read
// the packet.
void Connection::deliver(int opcode, std::string_view bytes) {
  if (onReply) onReply(opcode);
  applyHostReply(stage_, opcode, bytes);
  // The count is fixed beforehand, so a handler registered by another one gets only later packets.
  for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) {
    if (handlers_[i].first == opcode) handlers_[i].second(bytes);
  }
  for (const auto& page : stage_.scene.pages()) {
    // Asked at each page's turn, since a handler before it may have taken it out of the scene.
    if (page->isAttached()) page->deliverPacket(opcode, bytes);
  }
  stage_.bus.settle();
}

void Connection::fail(Failure failure, int opcode) {
  for (std::size_t i = 0, count = failureHandlers_.size(); i < count; ++i) failureHandlers_[i](opcode);
  // Gathered into a list of its own before any event is sent, as handlers may change the stack.
  auto pages = stage_.stack.pages();
  std::ranges::move(stage_.stack.hostsPages(), std::back_inserter(pages));
  // Whether it is entered when its turn comes, as an earlier one's handler may have closed or covered it.
  for (const auto& page : pages) {
    if (page->isEntered() && !page->embedder()) page->send(eventOf(failure));
  }
  stage_.bus.settle();
}

void Connection::answerWaiting() {
  // Takes the whole queue away first. Requests that handlers send meanwhile go into a new one and
  // wait for the next round, so this loop ends.
  for (auto& [request, expectReply, origin] : std::exchange(waiting_, {})) {
    auto answer = stage_.server.answer(request.opcode, request.bytes);
    if (!answer) {
      if (expectReply && stage_.server.on) {
        stage_.scene.complain("no rule answers the request " + std::to_string(request.opcode));
      }
      // Only this request is dropped; those after it still get their answers.
      continue;
    }
    // Kept with the answer so that a failure, even a late one, can tell the handlers which request
    // it belongs to.
    answer->request = request.opcode;
    if (onAnswer) onAnswer(*answer);
    // Either the answer is kept for later or it is carried out now. This relies on `keep` leaving
    // the answer untouched when it returns false.
    if (!stage_.late.keep(std::move(*answer), std::move(origin))) carryOut(*answer);
  }
}

void Connection::carryOut(const Answer& answer) {
  // The packets go first, so a failure or a fight in the same answer meets pages that have already
  // handled them.
  for (const Packet& packet : answer.packets) deliver(packet.opcode, packet.bytes);
  if (answer.failure) fail(*answer.failure, answer.request);
  if (answer.fight) stage_.fights.start(*answer.fight);
  stage_.bus.settle();
}

}  // namespace qel::standin
