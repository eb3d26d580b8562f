/*
 * Answers the turntable's questions about a wheel: where a prize lands, whether it is limited,
 * what draws cost and whether the player can pay. The functions keep no state, so each result
 * rests on the arguments alone. Prizes are matched by type, id and count together.
 */
#include "qel/shops/turntable/wheel.h"

#include <algorithm>

#include "qel/framework/common/numbers.h"

namespace qel::shops {
namespace {

bool isSamePrize(const Reward& a, const Reward& b) {
  return a.itemtype() == b.itemtype() && a.itemid() == b.itemid() && a.count() == b.count();
}

/// Small enough for a long draw's price and its discount to be added up.
std::int64_t bounded(std::int64_t cost) { return boundedFor(cost, kLongDraw + 1); }

}  // namespace

std::optional<ResInfo> findPrize(const Host& host, const Reward& prize) {
  return host.resources.getResInfoByTypeAndId(prize.itemtype(), prize.itemid(), prize.count());
}

std::string prizeCountText(const Host& host, const Reward& prize) {
  constexpr int kUnit = 10000;
  const auto item = findPrize(host, prize);
  if (!item || item->itemId != USER_PROPERTY_SILVER_COINS) return std::to_string(prize.count());
  // Rounds up to whole units: 20000 gives "2W", 25000 gives "3W" and 1 gives "1W".
  return std::to_string(prize.count() / kUnit + (prize.count() % kUnit > 0 ? 1 : 0)) + "W";
}

bool isLimited(const Reward& prize, const OPLimitReward& limits) {
  return std::ranges::any_of(limits.limitreward(),
                             [&](const LimitReward& limit) { return isSamePrize(limit.reward(), prize); });
}

std::optional<int> landingSlot(const OPTurnPlate& wheel, const Reward& prize) {
  // Slots count from 1 and the list from 0. A short list ends the search early, entries beyond the
  // wheel's slots are ignored, and of equal prizes the first wins.
  for (int slot = 1; slot <= std::min(wheel.reward_size(), PrizeCountPerSlot); ++slot) {
    if (isSamePrize(wheel.reward(slot - 1), prize)) return slot;
  }
  return std::nullopt;
}

int freeDraws(const OPTurnPlate& wheel) { return std::max(wheel.freedrawtimes(), 0); }

std::int64_t singleDrawPrice(const OPTurnPlate& wheel) { return freeDraws(wheel) > 0 ? 0 : wheel.drawcost(); }

std::int64_t longDrawPrice(const OPTurnPlate& wheel) {
  // With 3 free draws, a single price of 10 and a long price of 90, the discount is 30 and 60
  // remains.
  const std::int64_t discount = std::min(freeDraws(wheel), kLongDraw) * bounded(wheel.drawcost());
  // Free draws can take off more than ten draws cost, and a price below nothing would show and charge as negative.
  return std::max<std::int64_t>(bounded(wheel.drawcost10()) - discount, 0);
}

std::optional<std::string_view> currencyRefusal(const UserBasicInfo& player, CurrencyId currency, std::int64_t cost) {
  // A cost equal to the balance passes, and a currency other than these two is not refused.
  if (currency == CurrencyId::GoldCoins && cost > player.goldcoins) return "@BUYNotEnoughRMB";
  if (currency == CurrencyId::SilverCoins && cost > player.silvercoins) return "@BUYNotEnoughDorun";
  return std::nullopt;
}

}  // namespace qel::shops
