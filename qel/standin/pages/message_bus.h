// The queue of all that happens after a handler has returned.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "qel/host/message_manager.h"
#include "qel/standin/export.h"
#include "qel/standin/services/journal.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT MessageBus final : public MessageManager {
 public:
  explicit MessageBus(Stage& stage) : stage_(stage) {}

  void sendMessageForScript(GameMessage message) override;
  void regisiterMessageHandler(GMsg id, MessageScriptHandler handler) override;

  /// A message of the host's own, which `posted` does not record.
  void post(GameMessage message);
  void defer(std::function<void()> task) { tasks_.push_back(std::move(task)); }
  /// Tells the lasting handlers and then the subscribed pages, now. Only for a deferred task to call.
  void broadcast(const GameMessage& message);
  /// Runs the queue until it is empty, then destroys the removed nodes. Call it only while no handler is running.
  void settle();

  Journal posted;  ///< The layer's messages, as "PushPage RechargePage".

 private:
  void carryOut(const GameMessage& message);
  /// Apart from `settle`, which most frames leave at once, so that those pay for no more than that test.
  [[gnu::noinline]] void settleAll();

  Stage& stage_;
  std::vector<std::function<void()>> tasks_;
  std::deque<std::pair<GMsg, MessageScriptHandler>> handlers_;  ///< A running one stays in place when more are added.
};

}  // namespace qel::standin
