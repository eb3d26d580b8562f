/*
 * Brings four kinds of server reply into one shape: the time left, one figure of the player's or
 * the activity's progress, and a row for each item. Each toOffer passes its items to toRows, where
 * the item's type selects the conditionOf that supplies the text key and its numbers.
 */
#include "activities/new_server/privilege_offer.h"

namespace qel::activities {
namespace {

PrivilegeCondition conditionOf(const NewServiceGiftItem& item) {
  return {"@NewServiceContentTex1", item.needcostgold()};
}

PrivilegeCondition conditionOf(const DailyGiftItem& item) { return {"@NewServiceContentTex2", item.needsum()}; }

PrivilegeCondition conditionOf(const GroupPurchaseGiftItem& item) {
  const int amount = item.needamontsum();
  // An amount of 0 selects the text without an amount; with 50, the other key is used and 50 goes
  // along as the second number.
  return {amount == 0 ? "@NewServiceContentTex3" : "@NewServiceContentTex5", item.needsum(), amount};
}

PrivilegeCondition conditionOf(const MonthlyCardPrivilegeItem& item) {
  const int card = item.monthlycardtype();
  return {card == 0 ? "@NewServiceContentTex6" : "@NewServiceContentTex4", item.needsum(), card};
}

// Works for any item type that has a conditionOf, cangetreward() and rewardinfos(). Rows keep the
// order of the reply, and an empty list gives no rows.
template <class Items>
std::vector<PrivilegeRow> toRows(const Items& items) {
  std::vector<PrivilegeRow> rows;
  for (const auto& item : items) {
    rows.push_back(
        {conditionOf(item), PrivilegeClaim{item.cangetreward()}, toRewardRecords(item.rewardinfos().reward())});
  }
  return rows;
}

}  // namespace

PrivilegeOffer toOffer(const OPNewServiceGiftInfoRet& reply) {
  return {reply.activitysurplustime(), reply.rechargegold(), toRows(reply.giftiteminfo())};
}

PrivilegeOffer toOffer(const OPGetDailyGiftInfoRet& reply) {
  return {reply.activitysurplustime(), reply.serilrechargedays(), toRows(reply.dailygiftitem())};
}

PrivilegeOffer toOffer(const OPGroupPurchaseInfoRet& reply) {
  return {reply.activitysurplustime(), reply.grouppurchasenum(), toRows(reply.grouppurchaseitem())};
}

PrivilegeOffer toOffer(const OPMonthlyCardPrivilegeInfoRet& reply) {
  return {reply.activitysurplustime(), reply.monthlycardrechargenum(), toRows(reply.monthlycardprivilegeitem())};
}

}  // namespace qel::activities
