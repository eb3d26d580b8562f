// Answers held back on their way from the server.
#include "qel/standin/pages/late_answers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "qel/standin/pages/stage.h"

namespace qel::standin {

std::int64_t LateAnswers::now() const { return stage_.services.clock.elapsed(); }

bool LateAnswers::keep(Answer&& answer) {
  const Harshness& harsh = stage_.harshness();
  // Behind answers still on their way an answer waits its turn, even once the host is kind again: none overtakes
  // another.
  if (!harsh.holdsBack() && late_.empty()) return false;
  std::optional<std::int64_t> due;
  if (!harsh.holdAnswers) due = now() + std::llround(harsh.answerDelay * 1e6);
  late_.push_back({due, std::move(answer)});
  return true;
}

void LateAnswers::deliverDue() {
  // One at a time, as a delivery may hold back more.
  while (!late_.empty() && late_.front().due && *late_.front().due <= now()) release(1);
}

std::size_t LateAnswers::release(std::size_t count) {
  std::size_t delivered = 0;
  for (; delivered < count && !late_.empty(); ++delivered) {
    Answer answer = std::move(late_.front().answer);
    late_.pop_front();
    stage_.connection.carryOut(answer);
  }
  return delivered;
}

bool LateAnswers::anyTimed() const {
  return std::ranges::any_of(late_, [](const Late& late) { return late.due.has_value(); });
}

}  // namespace qel::standin
