/*
 * Hands one feature layer to the installers of nine activity groups in a fixed order, login first
 * and astrology last, so that this single call covers them all; none of them reports a result
 * here.
 */
#include "activities/install.h"

#include "activities/astrology/install.h"
#include "activities/contests/install.h"
#include "activities/growth/install.h"
#include "activities/login/install.h"
#include "activities/month_cards/install.h"
#include "activities/naming/install.h"
#include "activities/new_server/install.h"
#include "activities/ranks/install.h"
#include "activities/recharge/install.h"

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
