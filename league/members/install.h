// The members, the applicants and what they have done.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

void installMemberPage(FeatureLayer& layer);
void installOperationPopup(FeatureLayer& layer);
void installKickPopup(FeatureLayer& layer);
void installActivityLog(FeatureLayer& layer);
void installChatPage(FeatureLayer& layer);

}  // namespace qel::league
