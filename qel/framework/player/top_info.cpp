/*
 * Copies the player's basic info into named elements of the view. The VIP level is padded to two
 * digits: 3 gives "u_vip03.png", 0 the unnumbered picture.
 */
#include "qel/framework/player/top_info.h"

#include <fmt/core.h>

namespace qel {

void setDragonSoulTopInfo(const Host& host, const View& view) {
  const UserBasicInfo& player = host.serverData.getUserBasicInfo();
  view.setText("mPlayerLv", player.level);
  view.setText("mPlayerName", player.name);
  view.setText("mCoin", host.converter.toString(player.silvercoins));
  view.setText("mGold", player.goldcoins);
  view.setImage("mVipPic", player.viplevel == 0 ? "u_vip.png" : fmt::format("u_vip{:02}.png", player.viplevel));
}

}  // namespace qel
