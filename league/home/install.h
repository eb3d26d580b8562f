// The way into the League, and its home page.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

void installEntry(FeatureLayer& layer);
void installHomePage(FeatureLayer& layer);

}  // namespace qel::league
