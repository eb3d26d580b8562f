// Answers held back on their way from the server, as a slow network or a test holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "qel/standin/export.h"
#include "qel/standin/pages/harshness.h"
#include "qel/standin/server/answer.h"

namespace qel::standin {

class Stage;
class ScenePage;

/// Where the server's answer comes from: the request that awaits it and the page that sent that.
struct AnswerOrigin {
  bool awaited = false;             ///< The request awaits its answer, which the host times out.
  bool fromPage = false;            ///< A page's handler sent it, as no start-up does.
  std::weak_ptr<ScenePage> sender;  ///< That page, outside any page that embeds it.
  bool onEntry = false;             ///< Sent by the page's "qelEnter".
};

class QEL_STANDIN_EXPORT LateAnswers {
 public:
  explicit LateAnswers(Stage& stage) : stage_(stage) {}

  /// Takes the answer to deliver later, when the harshness asks for that or others are still on their way, so that
  /// answers arrive in the order in which they were given but as the harshness has one lost or overtaking; false when
  /// it is to be delivered now.
  bool keep(Answer&& answer, AnswerOrigin origin = {});
  /// Delivers those whose time has come, the earliest due first, and of those due alike the oldest; one held stops
  /// those behind it.
  void deliverDue();
  /// Delivers up to `count` of them, oldest first, whatever their time. Gives how many it delivered.
  std::size_t release(std::size_t count);

  /// On their way, held or timed.
  std::size_t count() const { return late_.size(); }
  /// Whether one is on its way that time alone will deliver.
  bool anyTimed() const;

 private:
  struct Late {
    std::optional<std::int64_t> due;  ///< In the clock's microseconds; none while held.
    Answer answer;
    AnswerOrigin origin;
  };

  std::int64_t now() const;
  std::int64_t delay() const;
  /// Whether the page that sent the answer's request is away from the player.
  bool isAway(const Late& late) const;
  /// In place of the answer, its request's failure `delay` from now.
  void failLater(Late& late);

  Stage& stage_;
  std::deque<Late> late_;
  std::int64_t lastDue_ = 0;  ///< Of the answer last given in its order, which the next in order follows.
  int answered_ = 0;          ///< The answers to awaiting requests, of which one in `loseOneIn` is lost.
  int awayDue_ = 0;           ///< Those that came due while their page was away, of which every other times out.
  int entries_ = 0;           ///< The entries' answers that could overtake, of which every other does.
};

}  // namespace qel::standin
