// The line between the pages and the scripted server.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "qel/host/packet_manager.h"
#include "qel/standin/export.h"
#include "qel/standin/pages/late_answers.h"
#include "qel/standin/server/answer.h"
#include "qel/standin/services/journal.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT Connection final : public PacketManager {
 public:
  explicit Connection(Stage& stage) : stage_(stage) {}

  void sendPakcet(int opcode, std::string_view bytes, bool expectReply) override;
  void registerPacketHandler(int opcode, PacketScriptHandler handler) override;
  void registerFailureHandler(FailureScriptHandler handler) override;
  /// As the store would, tells the server that a month card is paid for. It is no request of the game's.
  void reportPayment(std::string_view goodsId);

  // These run handlers and then settle the bus, so no handler may call them.

  /// Has the server answer the requests of earlier frames.
  void tick();
  /// To the host, then to the lasting handlers, then to the subscribed pages.
  void deliver(int opcode, std::string_view bytes);
  /// The request of that opcode has failed: to the lasting failure handlers, then its event to every page between
  /// its "qelEnter" and "qelExit" (the stacked ones, the hub's sub page, and those that the host opened itself), but
  /// none to an embedded container, whose parent passes on what it will.
  void fail(Failure failure, int opcode);
  /// The answer's packets, then its failure, then its fight.
  void carryOut(const Answer& answer);

  /// The next tick also answers the requests that its own replies cause.
  void hurry() { hurried_ = true; }
  /// Whether requests wait for the next tick to answer them, or answers for their time to arrive.
  bool isAnswering() const;
  /// The opcode of the newest request sent that expects a reply; 0 before any.
  int newestAwaited() const { return newestAwaited_; }

  Journal sent;                               ///< As "249 version: 1 id: 2".
  Record<Packet> sentBytes;                   ///< The same requests as the server receives them.
  std::function<void(int opcode)> onRequest;  ///< For whoever watches the traffic.
  std::function<void(int opcode)> onReply;
  std::function<void(Answer&)> onAnswer;  ///< May change it before it is delivered.

 private:
  struct Request {
    Packet packet;
    bool expectReply = false;
    AnswerOrigin origin;
  };

  void answerWaiting();

  Stage& stage_;
  std::vector<Request> waiting_;
  std::deque<std::pair<int, PacketScriptHandler>> handlers_;  ///< A running one stays in place when more are added.
  std::deque<FailureScriptHandler> failureHandlers_;          ///< The same.
  int newestAwaited_ = 0;
  bool hurried_ = false;
};

}  // namespace qel::standin
