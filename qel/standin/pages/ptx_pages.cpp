// Animated layouts, and the host's pages that a page of the layer drives.
#include "qel/standin/pages/ptx_pages.h"

#include <fmt/core.h>

#include "qel/standin/pages/stage.h"

namespace qel::standin {

// Builds a driven page's node on the first request and returns the same one afterwards, and
// records calls under the page's name, as "MarketPage.load". Setting a product id also hands that
// id, as text, to the host's "BuyPropsCountPage".
std::shared_ptr<Node> DrivenPage::node() {
  if (!page_) {
    page_ = stage_.scene.make<ScenePage>(name_);
    stage_.hostPages.construct(*page_, false);
  }
  return page_;
}

void DrivenPage::record(std::string_view call) { stage_.services.calls.add(fmt::format("{}.{}", name_, call)); }

std::shared_ptr<Node> PtxPages::loadPtxFileNew(std::string_view file) { return stage_.scene.makeFace(file); }

void PtxPages::setProductID(int toolId) {
  stage_.services.calls.add(fmt::format("setProductID {}", toolId));
  stage_.hostPages.give("BuyPropsCountPage", std::to_string(toolId));
}

void PtxPages::setBuyOneOnly(bool oneOnly) { stage_.services.calls.add(fmt::format("setBuyOneOnly {}", oneOnly)); }

}  // namespace qel::standin
