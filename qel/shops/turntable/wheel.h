// The rules of a turntable's wheel: its prizes and its prices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qel/host/host.h"
#include "qel/protocol/TurnPlate_pb.pb.h"

namespace qel::shops {

inline constexpr int PrizeCountPerSlot = 8;
inline constexpr int DefinitivePrizeCount = 4;
inline constexpr int kLongDraw = 10;

/// A wheel's place in the info, from 1.
enum class PoolId { DIAMOND = 1, DORUN = 2 };
/// The server may name others, which cost nothing that the client knows of.
enum class CurrencyId { GoldCoins = 0, SilverCoins = 1 };

inline CurrencyId currencyOf(const OPTurnPlate& wheel) { return static_cast<CurrencyId>(wheel.cointtype()); }

std::optional<ResInfo> findPrize(const Host& host, const Reward& prize);
/// Silver is counted in ten thousands, rounded up: "2W".
std::string prizeCountText(const Host& host, const Reward& prize);
bool isLimited(const Reward& prize, const OPLimitReward& limits);
/// The first slot, from 1, that holds the prize.
std::optional<int> landingSlot(const OPTurnPlate& wheel, const Reward& prize);

/// What is shown of the free draws, and of the prices with the free draws taken off.
int freeDraws(const OPTurnPlate& wheel);
std::int64_t singleDrawPrice(const OPTurnPlate& wheel);
std::int64_t longDrawPrice(const OPTurnPlate& wheel);

/// The notice for a cost that the player cannot pay.
std::optional<std::string_view> currencyRefusal(const UserBasicInfo& player, CurrencyId currency, std::int64_t cost);

}  // namespace qel::shops
