// The members, the applicants and what they have done.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::league {

void installMemberPage(FeatureLayer& layer);
void installOperationPopup(FeatureLayer& layer);
void installKickPopup(FeatureLayer& layer);
void installActivityLog(FeatureLayer& layer);
void installChatPage(FeatureLayer& layer);

inline void installMembers(FeatureLayer& layer) {
  installMemberPage(layer);
  installOperationPopup(layer);
  installKickPopup(layer);
  installActivityLog(layer);
  installChatPage(layer);
}

}  // namespace qel::league
