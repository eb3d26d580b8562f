// The dragon souls' help: a row for each entry of the host's table, as tall as its text.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qel/dragonsoul/souls/install.h"
#include "qel/framework/lists/stacked_rows.h"
#include "qel/framework/page/page.h"

namespace qel::dragonsoul {
namespace {

// Serves both the height estimate and the wrapping of the text; changing it in one place alone
// would make the rows too tall or too short.
constexpr int kLineWidth = 23;
constexpr float kLineHeight = 15;
constexpr float kTitleHeight = 40;

/// An estimate, by bytes or by paragraphs, of the room that a text needs beyond the layout's.
float growthFor(std::string_view explain) {
  const auto paragraphs = static_cast<float>(SplitEx(explain, "_").size());
  // Without an underscore, 46 bytes give 15 * 46 / 23 = 30. With three paragraphs the length no
  // longer matters: 15 * 2 * 3 = 90. Bytes are counted, so text in multi-byte characters gets more
  // room per character.
  return kLineHeight * (paragraphs > 1 ? 2 * paragraphs : static_cast<float>(explain.size()) / kLineWidth);
}

class DragonSoulHelpPage final : public Page {
 public:
  explicit DragonSoulHelpPage(const PageContext& context) : Page(context, "DragonSoulHelpPopUp.ptxi") {
    onButton("onClose", &DragonSoulHelpPage::pop);
  }

 private:
  void onEnter() override {
    // Clears on entry too, so that entering again never stacks a second set of rows on the first.
    removeRows();
    if (ScrollView* list = scrollView()) build(*list);
  }

  void onExit() override { removeRows(); }

  void build(ScrollView& list) {
    const DragonSoulDescTableManager& help = host().dragonSouls.help;
    std::vector<std::shared_ptr<Node>> rows;
    // Ids run from 1 to the total, and counting down puts entry 1 last in the stack.
    for (int id = help.getTotalNum(); id >= 1; --id) {
      auto row = makeRow(help.getTitleByID(id), help.getExplainByID(id));
      // Leaves before stackRows, so one unusable row means that the list stays empty rather than
      // partly filled.
      if (!row) return;
      rows.push_back(std::move(row));
    }
    stackRows(list, rows);
  }

  /// Null when the row's layout cannot be used.
  std::shared_ptr<Node> makeRow(std::string_view title, std::string explain) const {
    const auto row = host().engine.createRow("DragonSoulHelpContent.ptxi");
    const View rowView(host(), *row);
    Node* background = rowView.node("mTexHeight");
    if (!background) return nullptr;

    // Must be measured before the underscores are replaced, because they are what separates the
    // paragraphs that it counts.
    const float growth = growthFor(explain);
    std::ranges::replace(explain, '_', '\n');
    rowView.setText("mDSoulExplainTielt", title);
    rowView.setText("mDSoulExplain", common().stringAutoReturn(explain, kLineWidth));
    Node* titleLabel = rowView.label("mDSoulExplainTielt");
    Node* textLabel = rowView.label("mDSoulExplain");
    if (titleLabel && textLabel) {
      const Size size = background->getContentSize();
      background->setContentSize({size.width, size.height + growth});
      // The labels rise by as much as the background grows, which keeps them at its top edge.
      for (Node* label : {titleLabel, textLabel}) label->setPosition(label->getPosition() + Point{0, growth});
    }

    const float height = background->getContentSize().height + kTitleHeight;
    const Size laidOut = row->getContentSize();
    // The row only ever grows. At scale 1, a background of 130 needs 130 + 40 = 170, so a row laid
    // out at 120 becomes 170, while one laid out at 200 stays.
    if (height > laidOut.height * row->getScaleY()) row->setContentSize({laidOut.width, height});
    return row;
  }

  void removeRows() {
    if (ScrollView* list = scrollView()) list->getContainer().removeAllChildren();
  }

  ScrollView* scrollView() const { return view().scrollView("mContent"); }
};

}  // namespace

void installHelpPage(FeatureLayer& layer) { layer.definePage<DragonSoulHelpPage>("DragonSoulHelpPage"); }

}  // namespace qel::dragonsoul
