// What the activities share whose reward rows the server lists, under a count-down to their end.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <google/protobuf/repeated_field.h>

#include "qel/framework/common/count_down.h"
#include "qel/framework/lists/list.h"

namespace qel::activities {

/// An `Item` is the message of one row, with its rewards in `rewardInfos`.
template <class Item>
class ListedRewardsPage : public Page {
 protected:
  using Items = google::protobuf::RepeatedPtrField<Item>;

  ListedRewardsPage(const PageContext& context, std::string_view layout, ListOptions options,
                    std::string_view countDownKey)
      : Page(context, layout),
        list_(*this, std::move(options), items_),
        countDown_(host(), view(), "mCD", countDownKey) {
    list_.onDraw([this](const Row& row, const Item& item) {
      drawItem(row, item);
      rewards().setRewardContainerRender(shownRewards(item), row, kSlots);
    });
    list_.onButtons("onRewardQuality",
                    [this](const Item& item, int slot) { rewards().showSlot(shownRewards(item), slot); });
  }

  virtual void requestInfo() = 0;
  /// All of a row but its reward slots.
  virtual void drawItem(const Row& row, const Item& item) = 0;

  void onEnter() override {
    registerPacket();
    registerMessages();
    requestInfo();
    fitScrollViewAndBackdrop(list_.options().scrollView);
  }

  void onExecute() override { countDown_.step(); }

  void onExit() override {
    countDown_.remove();
    list_.clearAllItem();
  }

  /// For the info reply, whose items it takes in exchange for those that it had, so that nothing is copied and the
  /// next reply is decoded into storage already made.
  void showItems(Items& items, int stopTime) {
    items_.Swap(&items);
    countDown_.start(stopTime);
    list_.rebuildAllItem();
  }

  /// For the claim reply: the item takes the place of every row with its id. A reply without one changes no row, since
  /// an absent item reads as an empty row of id 0.
  void replaceItem(const Item* item, int (Item::*id)() const) {
    for (Item& kept : items_) {
      if (item && (kept.*id)() == (item->*id)()) kept = *item;
    }
    list_.rebuildAllItem();
  }

  List<Item>& list() { return list_; }

 private:
  static constexpr int kSlots = 4;

  static RewardRecords shownRewards(const Item& item) {
    auto records = toRewardRecords(item.rewardinfos().reward());
    records.resize(std::min<std::size_t>(records.size(), kSlots));
    return records;
  }

  Items& items_ = layer().template state<Items>(name());
  List<Item> list_;
  ActivityCountDown countDown_;
};

}  // namespace qel::activities
