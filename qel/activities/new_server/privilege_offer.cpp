/*
 * Turns the four info replies, whose messages name their fields differently, into one
 * PrivilegeOffer form. A toOffer overload picks the time left, the headline figure and the item
 * list; toRows then builds a row from each item, with conditionOf chosen by the item's type. Rows
 * keep the server's order, which claims depend on because they name a row by position.
 */
#include "qel/activities/new_server/privilege_offer.h"

namespace qel::activities {
namespace {

PrivilegeCondition conditionOf(const NewServiceGiftItem& item) {
  return {"@NewServiceContentTex1", item.needcostgold()};
}

PrivilegeCondition conditionOf(const DailyGiftItem& item) { return {"@NewServiceContentTex2", item.needsum()}; }

PrivilegeCondition conditionOf(const GroupPurchaseGiftItem& item) {
  // Zero means there is no second figure: needsum 10 alone gives Tex3 with 10, while needamontsum
  // 5 beside it gives Tex5 with 10 and 5.
  if (item.needamontsum() == 0) return {"@NewServiceContentTex3", item.needsum()};
  return {"@NewServiceContentTex5", item.needsum(), item.needamontsum()};
}

PrivilegeCondition conditionOf(const MonthlyCardPrivilegeItem& item) {
  // A card type of 0 selects the text that names no card type.
  if (item.monthlycardtype() == 0) return {"@NewServiceContentTex6", item.needsum()};
  return {"@NewServiceContentTex4", item.needsum(), item.monthlycardtype()};
}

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
