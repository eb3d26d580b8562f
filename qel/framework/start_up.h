// What a new layer does first.
#pragma once

namespace qel {

class FeatureLayer;

/// Reads the start-up tables, registers the page names and the listeners, and defines the common popups.
void startUp(FeatureLayer& layer);

}  // namespace qel
