// Answers held back on their way from the server.
#include "qel/standin/pages/late_answers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "qel/standin/pages/hub.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/scene/containers.h"

namespace qel::standin {

std::int64_t LateAnswers::now() const { return stage_.services.clock.elapsed(); }

std::int64_t LateAnswers::delay() const { return std::llround(stage_.harshness().answerDelay * 1e6); }

bool LateAnswers::keep(Answer&& answer, AnswerOrigin origin) {
  const Harshness& harsh = stage_.harshness();
  // Behind answers still on their way an answer waits its turn, even once the host is kind again: none overtakes
  // another but as the harshness says.
  if (!harsh.holdsBack() && late_.empty()) return false;
  Late late{.answer = std::move(answer), .origin = std::move(origin)};
  if (!harsh.holdAnswers) {
    // After those on their way in their order, also when the host is kinder now.
    late.due = std::max(now() + delay(), lastDue_);
    const bool reply = late.origin.awaited && !late.answer.packets.empty() && !late.answer.failure;
    if (reply && harsh.loseOneIn > 0 && ++answered_ % harsh.loseOneIn == 0) {
      failLater(late);
      *late.due += delay();
    } else if (late.origin.onEntry && harsh.entryOvertakes && anyTimed() && ++entries_ % 2 == 1) {
      late.due = now() + delay();
      for (Late& earlier : late_) {
        if (earlier.due && *earlier.due <= *late.due) earlier.due = *late.due + 1;
      }
      lastDue_ = std::max(lastDue_, *late.due + 1);
    } else {
      lastDue_ = *late.due;
    }
  }
  late_.push_back(std::move(late));
  return true;
}

void LateAnswers::deliverDue() {
  // One at a time, as a delivery may hold back more.
  for (;;) {
    auto next = late_.end();
    for (auto at = late_.begin(); at != late_.end() && at->due; ++at) {
      if (next == late_.end() || *at->due < *next->due) next = at;
    }
    if (next == late_.end() || *next->due > now()) return;
    Late late = std::move(*next);
    late_.erase(next);
    if (stage_.harshness().timeOutAway && late.origin.awaited && !late.answer.failure && isAway(late) &&
        ++awayDue_ % 2 == 1) {
      failLater(late);
      late_.push_back(std::move(late));
      continue;
    }
    stage_.connection.carryOut(late.answer);
  }
}

bool LateAnswers::isAway(const Late& late) const {
  if (!late.origin.fromPage) return false;
  const auto page = late.origin.sender.lock();
  if (!page || stage_.inBackground || !page->isAttached() || !page->isEntered()) return true;
  const ScenePage* front = stage_.stack.front();
  return page.get() != front && !(front && front->name() == Hub::kName && page == stage_.hub.subPage());
}

void LateAnswers::failLater(Late& late) {
  late.answer = Answer{.failure = Failure::Timeout, .request = late.answer.request};
  late.due = now() + delay();
  late.origin.awaited = false;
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
