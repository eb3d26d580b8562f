// The management menu and the pages behind it.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::league {

void installManagerPage(FeatureLayer& layer);
void installEditors(FeatureLayer& layer);
void installPasswordPages(FeatureLayer& layer);

inline void installManagement(FeatureLayer& layer) {
  installManagerPage(layer);
  installEditors(layer);
  installPasswordPages(layer);
}

}  // namespace qel::league
