#include "qel/framework/popups/add_count.h"

#include "qel/framework/page/common_page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

class AddCountPage final : public CommonPage {
 public:
  static HandOff handOff() { return HandOff::of<AddCountState>(); }

  explicit AddCountPage(const PageContext& context) : CommonPage(context, {.ptxiFile = "SlotsExchange.ptxi"}) {
    onButton("onAddNum", [this] { add(1); });
    onButton("onAddNum10", [this] { add(picker_.step); });
    onButton("onReduceNum", [this] { reduce(1); });
    onButton("onReduceNum10", [this] { reduce(picker_.step); });
    onButton("onConfirm", &AddCountPage::onConfirm);
    onButton("onClose", &AddCountPage::close);
  }

 private:
  void onEnter() override {
    common().setStringForLabel(view(), {{"mlmjsjuanxiantitle", picker_.title}, {"mjuanxianNote", picker_.notice}});
    refreshPage();
  }

  void add(int amount) {
    if (!picker_.canAdd(amount)) return;
    picker_.curNum += amount;
    refreshPage();
  }

  void reduce(int amount) {
    if (!picker_.canReduce(amount)) return;
    picker_.curNum -= amount;
    refreshPage();
  }

  void refreshPage() {
    view().setText("mNum", picker_.curNum);
    view().setEnabled("mAddButton1w", picker_.canAdd(1));
    view().setEnabled("mAddButton10w", picker_.canAdd(picker_.step));
    view().setEnabled("mReduceButton1w", picker_.canReduce(1));
    view().setEnabled("mReduceButton10w", picker_.canReduce(picker_.step));
  }

  void onConfirm() {
    // A copy, as the callback may replace the parameters while it runs.
    if (const auto callback = picker_.callback) callback(picker_.curNum);
    close();
  }

  /// This visit's, from the range and callback that its opener wrote for its push: a second picker pushed over this
  /// one, or in the same handler, is given its own, and this one counts on with its own when uncovered.
  AddCountState picker_ = handed<AddCountState>();
};

}  // namespace

void installAddCountPage(FeatureLayer& layer) { layer.definePage<AddCountPage>("AddCountPage"); }

}  // namespace qel
