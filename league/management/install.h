// The management menu and the pages behind it.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

void installManagerPage(FeatureLayer& layer);
void installEditors(FeatureLayer& layer);
void installPasswordPages(FeatureLayer& layer);

}  // namespace qel::league
