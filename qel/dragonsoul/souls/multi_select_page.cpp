// The upgrade page's batch popup: selects or drops every soul of the chosen qualities.
#include <array>

#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/souls/selection.h"
#include "qel/framework/page/page.h"

namespace qel::dragonsoul {
namespace {

/// The best souls can be selected only by hand.
constexpr int kQualityOfFirstChoice = 2;
constexpr std::array<std::string_view, 3> kMarks{"mChoicePic1", "mChoicePic2", "mChoicePic3"};

// Kept in the layer, not in the page, so the marks would outlive the popup if onClose did not
// reset them. Index 0 stands for quality 2, index 2 for quality 4.
struct Choices {
  std::array<bool, kMarks.size()> isAllStar{};
};

class DragonMultiSelectPage final : public Page {
 public:
  explicit DragonMultiSelectPage(const PageContext& context) : Page(context, "DragonSoulBatchSelectPopUp.ptxi") {
    log("Z#:qelCreate_DragonSoulPage!");
    onButtons("onChooseStart", &DragonMultiSelectPage::flip, Numbering::WholeNumber);
    onButton("onConfirm", &DragonMultiSelectPage::onChooseAll);
    onButton("onAllCancel", &DragonMultiSelectPage::onCancelSelect);
    onButton("onClose", &DragonMultiSelectPage::onClose);
  }

 private:
  void onExecute() override {
    for (std::size_t i = 0; i < kMarks.size(); ++i) view().setVisible(kMarks[i], choices_.isAllStar[i]);
  }

  // Button 1 flips index 0; a number without a mark changes nothing.
  void flip(int number) {
    if (bool* choice = elementAt(choices_.isAllStar, number - 1)) *choice = !*choice;
  }

  // Quality 3 gives index 1. Quality 1 gives -1, which has no mark, so such a soul is neither
  // added nor dropped here, and nor is one that the store lacks.
  bool isChosen(int id) const {
    const Soul soul = Souls(layer()).owned(id);
    const bool* choice =
        soul ? elementAt(choices_.isAllStar, std::int64_t{soul->quality()} - kQualityOfFirstChoice) : nullptr;
    return choice && *choice;
  }

  // Adds to what is selected already; the isSelected test keeps each id in the list once, on which
  // the page's summed experience relies.
  void onChooseAll() {
    for (const int id : lists_.showDragonSoulIds) {
      if (isChosen(id) && !lists_.isSelected(id)) lists_.selectedDragonSoulIds.push_back(id);
    }
    handBack();
  }

  // Also drops souls of the marked qualities that were picked by hand; other qualities stay
  // selected.
  void onCancelSelect() {
    std::erase_if(lists_.selectedDragonSoulIds, [this](int id) { return isChosen(id); });
    handBack();
  }

  // The upgrade page polls this flag in its onExecute, refreshes its grid and preview, and clears
  // it.
  void handBack() {
    common().setBlackBoardVariable(kUpgradeRefresh, true);
    onClose();
  }

  void onClose() {
    choices_ = {};
    pop();
  }

  Choices& choices_ = layer().state<Choices>();
  DragonSoulUpgradeVar& lists_ = layer().state<DragonSoulUpgradeVar>();
};

}  // namespace

void installMultiSelectPage(FeatureLayer& layer) { layer.definePage<DragonMultiSelectPage>("DragonMultiSelectPage"); }

}  // namespace qel::dragonsoul
