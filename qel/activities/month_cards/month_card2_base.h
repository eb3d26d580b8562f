// What the month card page and its popup share: their handlers log their names, and both draw rewards.
#pragma once

#include <string_view>

#include "qel/framework/page/page.h"
#include "qel/protocol/UserRewardInfo_pb.pb.h"

namespace qel::activities {

using CardRewards = google::protobuf::RepeatedPtrField<OPRewardInfoRet::RewardInfo>;

/// A family of slots: "<prefix>Quality1", "<prefix>Icon1" and so on.
struct CardSlots {
  std::string_view prefix;
  std::string_view beforeCount;
  bool named = false;
};

class MonthCard2Base : public Page {
 protected:
  MonthCard2Base(const PageContext& context, std::string_view layout) : Page(context, layout) {
    logCreation();
    logSteps({Step::onInit, Step::onLoad, Step::onEnter, Step::onExit, Step::onUnLoad});
  }

  template <class Handler>
  void onLoggedButton(std::string_view selector, Handler handler) {
    onButton(selector, [this, selector, run = bound(handler)] {
      log("{}.{}", name(), selector);
      run();
    });
  }

  template <class Handler>
  void onLoggedButtons(std::string_view word, Handler handler) {
    onButtons(word, [this, word, run = bound(handler)](int number) {
      log("{}.{}", name(), word);
      run(number);
    });
  }

  /// Reward n goes to slot n. Slots beyond the list stay as they are; an unknown item shows its count alone.
  void drawRewards(const CardSlots& slots, const CardRewards& list) const {
    int slot = 0;
    const auto variable = [&](std::string_view kind) { return fmt::format("{}{}{}", slots.prefix, kind, slot); };
    for (const auto& reward : list) {
      ++slot;
      view().setText(variable("Count"), numbered(slots.beforeCount, reward.count()));
      const auto item = rewards().findItem(toRewardRecord(reward));
      view().setIconOrReset(variable("Quality"), variable("Icon"), item);
      if (slots.named) view().setText(variable("Name"), item ? item->name : "");
    }
  }
};

}  // namespace qel::activities
