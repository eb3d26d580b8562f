// The label in which the radar and the treasure hunt tell how long they still run.
#pragma once

#include "qel/framework/common/count_down.h"
#include "qel/framework/page/page.h"

namespace qel::planets {

/// Every frame. When the time is over the label and the count-down go, and nothing else happens.
inline void drawTimeLeft(const Page& page, CountDown& countDown) {
  const auto left = countDown.poll();
  if (!left) return;
  page.view().setVisible("mCD", *left > 0);
  if (*left == 0) return countDown.remove();
  page.view().setText("mCD", page.common().activityTimeText(*left));
}

}  // namespace qel::planets
