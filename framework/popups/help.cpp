/*
 * Shows a help text as a stack of paragraphs in a scroll view. Entering the page builds the rows
 * from the layer's `CommonHelpPageVar`, which has to be filled before then, and leaving removes
 * them. Each paragraph is measured after its text is wrapped, since its height decides where the
 * next one goes.
 */
#include "framework/popups/help.h"

#include <algorithm>

#include "framework/page/common_page.h"

namespace qel {
namespace {

constexpr int kLineWidth = 23;

/// Its rows differ in height, so each is a view of its own and none is recycled.
class CommonHelpPage final : public CommonPage {
 public:
  explicit CommonHelpPage(const PageContext& context) : CommonPage(context, {.ptxiFile = "CommonHelpPopUp.ptxi"}) {
    onButton("onClose", [this] { mainFrame().popPage(name()); });
  }

 private:
  void onEnter() override {
    if (ScrollView* list = scrollView()) buildRows(*list);
    common().setStringForLabel(view(), {{"mExplanation", help_.title()}});
  }

  void buildRows(ScrollView& list) {
    list.getContainer().removeAllChildren();
    Size content;
    // Goes from the last row to the first because positions count upwards from the bottom. If the
    // last row is 30 high and the one before it 50, they lie at 0 and 30 and the content is 80
    // high.
    for (auto row = help_.rows().rbegin(); row != help_.rows().rend(); ++row) {
      const auto paragraph = makeParagraph(row->content);
      paragraph->setPosition({0, content.height});
      list.getContainer().addChild(paragraph);
      const Size size = paragraph->getContentSize();
      content = {std::max(content.width, size.width), content.height + size.height};
    }
    list.setContentSize(content);
    // Opens at the top: a view of 200 over content of 500 at scale 1 gives -300.
    list.setContentOffset({0, list.getViewSize().height - content.height * list.getScaleY()});
  }

  std::shared_ptr<Node> makeParagraph(std::string_view content) const {
    auto row = host().engine.createRow("CommonHelpPopUpC.ptxi");
    if (Label* label = View(host(), *row).label("mRefineHelpTex")) {
      label->setString(common().stringAutoReturn(content, kLineWidth));
      const float height = label->getContentSize().height;
      // A text taller than the layout's row stretches it, and the label moves up to the new top
      // edge. A shorter one keeps the row as it is.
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

  ScrollView* scrollView() const { return container().getVarScrollView("mContent"); }

  const CommonHelpPageVar& help_ = layer().state<CommonHelpPageVar>();
};

}  // namespace

void installCommonHelpPage(FeatureLayer& layer) { layer.definePage<CommonHelpPage>("CommonHelpPage"); }

}  // namespace qel
