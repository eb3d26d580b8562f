/*
 * Passes one layer through the installer of each activity group included here, one after another.
 * A new group needs both its include and its call below, since nothing else here would register
 * its pages.
 */
#include "qel/activities/install.h"

#include "qel/activities/astrology/install.h"
#include "qel/activities/contests/install.h"
#include "qel/activities/growth/install.h"
#include "qel/activities/login/install.h"
#include "qel/activities/month_cards/install.h"
#include "qel/activities/naming/install.h"
#include "qel/activities/new_server/install.h"
#include "qel/activities/ranks/install.h"
#include "qel/activities/recharge/install.h"

namespace qel::activities {

void install(FeatureLayer& layer) {
  installLogin(layer);
  installGrowth(layer);
  installNewServer(layer);
  installMonthCards(layer);
  installContests(layer);
  installNaming(layer);
  installRanks(layer);
  installRecharge(layer);
  installAstrology(layer);
}

}  // namespace qel::activities
