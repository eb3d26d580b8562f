#include "league/install.h"

#include "league/buildings/install.h"
#include "league/dungeon/install.h"
#include "league/home/install.h"
#include "league/joining/install.h"
#include "league/management/install.h"
#include "league/members/install.h"
#include "league/shop/install.h"

namespace qel::league {

void install(FeatureLayer& layer) {
  installEntry(layer);
  installHomePage(layer);
  installDirectoryPages(layer);
  installCreatePage(layer);
  installMemberPage(layer);
  installOperationPopup(layer);
  installKickPopup(layer);
  installActivityLog(layer);
  installChatPage(layer);
  installManagerPage(layer);
  installEditors(layer);
  installPasswordPages(layer);
  installDonationHall(layer);
  installUpgradePopup(layer);
  installWorshipPreview(layer);
  installWorshipHall(layer);
  installShopPage(layer);
  installTreasurePopups(layer);
  installDungeonPage(layer);
  installDungeonConfirmations(layer);
  installDungeonReports(layer);
  installSpoilsBidPopup(layer);
}

}  // namespace qel::league
