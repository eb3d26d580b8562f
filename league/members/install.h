// The members, the applicants and what they have done.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

void installMemberPage(FeatureLayer& layer);
void installMemberPopups(FeatureLayer& layer);
void installLogPages(FeatureLayer& layer);

}  // namespace qel::league
