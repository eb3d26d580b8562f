// The player's top bar of the dragon-soul pages.
#pragma once

#include "qel/framework/export.h"
#include "qel/framework/page/view.h"
#include "qel/host/host.h"

namespace qel {

/// Fills "mPlayerLv", "mPlayerName", "mCoin", "mGold" and "mVipPic".
QEL_FRAMEWORK_EXPORT void setDragonSoulTopInfo(const Host& host, const View& view);

}  // namespace qel
