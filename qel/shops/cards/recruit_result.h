// The popup that reveals a drawn card, "TimeCardsRecruitResPage".
#pragma once

#include "qel/framework/feature_layer.h"
#include "qel/shops/cards/draw.h"

namespace qel::shops {

void ShowTimeCardsRecruitResPage(FeatureLayer& layer, int memberId, DrawType recruitType);

}  // namespace qel::shops
