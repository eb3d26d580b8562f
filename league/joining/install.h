// Finding a league, applying to it and founding one.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

void installDirectoryPages(FeatureLayer& layer);
void installCreatePage(FeatureLayer& layer);

}  // namespace qel::league
