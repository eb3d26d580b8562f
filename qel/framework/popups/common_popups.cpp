/*
 * Opens shared popups in two steps: the parameters go into the layer's module state, then the page
 * is pushed by name. The state has to be written first, as the pushed page takes its parameters
 * from it.
 */
#include "qel/framework/popups/common_popups.h"

#include "qel/framework/common/page_manager.h"
#include "qel/framework/popups/confirm.h"
#include "qel/framework/popups/simple_message.h"

namespace qel {

void CommonPopups::showHelp(HelpRows rows, std::string_view titleKey) const {
  layer_.state<CommonHelpPageVar>().set(std::move(rows), titleKey);
  layer_.host().mainFrame.pushPage("CommonHelpPage");
}

void CommonPopups::confirm(std::string message) const {
  // Only the message changes; the title, the button text and the last `agree` stay as the state
  // holds them.
  layer_.state<CommonPopupPageConfirmAndClose>().mPopMsg = std::move(message);
  layer_.host().mainFrame.pushPage(CommonPopupPageConfirmAndClose::kPageName);
}

void CommonPopups::ShowSimpleMessagePage(std::string messageKey, std::function<void(bool)> callback) const {
  layer_.state<SimpleMessagePage>() = {std::move(messageKey), std::move(callback)};
  layer_.host().mainFrame.pushPage("SimpleMessagePage");
}

void CommonPopups::PopupAddCountPage(int maximum, std::function<void(int)> callback, std::string title,
                                     std::string notice, int minimum, int step) const {
  // Assigning the whole state leaves nothing of an earlier picker. With a maximum of 5 and a step
  // of 10 the count starts at 1, and `canAdd(10)` is false, as 11 exceeds 5.
  layer_.state<AddCountState>() = {.curNum = maximum > 0 ? 1 : 0,
                                   .minNum = minimum,
                                   .maxNum = maximum,
                                   .step = step,
                                   .title = std::move(title),
                                   .notice = std::move(notice),
                                   .callback = std::move(callback)};
  PageManager(layer_.host()).pushPage("AddCountPage");
}

void CommonPopups::showRewardTiers(std::vector<RewardTier> tiers) const {
  layer_.state<RewardViewPageDataInfo>().RewardInfo = std::move(tiers);
  PageManager(layer_.host()).pushPage("RewardViewPage");
}

}  // namespace qel
