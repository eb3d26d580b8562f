// Answers held back on their way from the server, as a slow network or a test holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "qel/standin/export.h"
#include "qel/standin/pages/harshness.h"
#include "qel/standin/server/answer.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT LateAnswers {
 public:
  explicit LateAnswers(Stage& stage) : stage_(stage) {}

  /// Takes the answer to deliver later, when the harshness asks for that or others are still on their way, so that
  /// answers arrive in the order in which they were given; false when it is to be delivered now.
  bool keep(Answer&& answer);
  /// Delivers those whose time has come, oldest first.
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
  };

  std::int64_t now() const;

  Stage& stage_;
  std::deque<Late> late_;
};

}  // namespace qel::standin
