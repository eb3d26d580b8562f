#include "framework/start_up.h"

#include "framework/feature_layer.h"
#include "framework/page_registry.h"
#include "framework/popups/goods_list.h"

namespace qel {

void startUp(FeatureLayer& layer) {
  for (const auto name : IncScriptPage) layer.host().mainFrame.registerScriptPage(name);
  installGoodsShowListPage(layer);
}

}  // namespace qel
