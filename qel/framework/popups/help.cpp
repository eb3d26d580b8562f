/*
 * Shows a help title over a column of wrapped paragraphs, one for each row of the
 * CommonHelpPageVar handed over for this push. Entering empties the scroll container, builds the
 * row nodes and passes them to stackRows; leaving empties the container again. A layout without
 * the scroll view still gets its title.
 */
#include "qel/framework/popups/help.h"

#include <vector>

#include "qel/framework/lists/stacked_rows.h"
#include "qel/framework/page/common_page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr int kLineWidth = 23;

class CommonHelpPage final : public CommonPage {
 public:
  static HandOff handOff() { return HandOff::of<CommonHelpPageVar>(); }

  explicit CommonHelpPage(const PageContext& context) : CommonPage(context, {.ptxiFile = "CommonHelpPopUp.ptxi"}) {
    onButton("onClose", &CommonHelpPage::pop);
  }

 private:
  void onEnter() override {
    if (ScrollView* list = scrollView()) buildRows(*list);
    common().setStringForLabel(view(), {{"mExplanation", help_.title()}});
  }

  void buildRows(ScrollView& list) {
    list.getContainer().removeAllChildren();
    std::vector<std::shared_ptr<Node>> rows;
    // Walked backwards, so stackRows gets the last paragraph first: rows A, B, C arrive as C, B,
    // A.
    for (auto row = help_.rows().rbegin(); row != help_.rows().rend(); ++row) {
      rows.push_back(makeParagraph(row->content));
    }
    stackRows(list, rows);
  }

  std::shared_ptr<Node> makeParagraph(std::string_view content) const {
    auto row = host().engine.createRow("CommonHelpPopUpC.ptxi");
    if (Label* label = View(host(), *row).label("mRefineHelpTex")) {
      label->setString(common().stringAutoReturn(content, kLineWidth));
      const float height = label->getContentSize().height;
      // A row grows only for a text taller than itself. At scale 1, a row of 40 with a label of 90
      // becomes 90 high and the label's y becomes 90; a label of 30 changes nothing.
      if (height > row->getContentSize().height * row->getScaleY()) {
        row->setContentSize({row->getContentSize().width, height});
        label->setPosition({label->getPosition().x, height});
      }
    }
    return row;
  }

  void onExit() override {
    if (ScrollView* list = scrollView()) list->getContainer().removeAllChildren();
  }

  ScrollView* scrollView() const { return view().scrollView("mContent"); }

  /// As its opener wrote them for the push of this visit: of two pushed in one handler, or one over the other, each
  /// shows its own, on top and when uncovered.
  const CommonHelpPageVar& help_ = handed<CommonHelpPageVar>();
};

}  // namespace

void installCommonHelpPage(FeatureLayer& layer) { layer.definePage<CommonHelpPage>("CommonHelpPage"); }

}  // namespace qel
