// The player's top bar of the dragon-soul pages.
#pragma once

#include "qel/framework/page/view.h"
#include "qel/host/host.h"

namespace qel {

/// Fills "mPlayerLv", "mPlayerName", "mCoin", "mGold" and "mVipPic".
void setDragonSoulTopInfo(const Host& host, const View& view);

}  // namespace qel
