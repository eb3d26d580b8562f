// The turntable's points shop. It sends the exchanges; their replies go to the turntable beneath it.
#pragma once

#include <optional>
#include <string_view>

#include "qel/framework/page/services.h"
#include "qel/protocol/TurnPlate_pb.pb.h"

namespace qel::shops {

inline constexpr std::string_view kTurnTableShop = "TurnTableShop";

/// Its parameters, as module state.
struct TurnTableShopVar {
  google::protobuf::RepeatedPtrField<ShopItem> ShopItems;
  int point = 0;
  int adventureId = 0;
  std::optional<Request<OPGetShopItem>> exchangeOpcode;

  void set(const google::protobuf::RepeatedPtrField<ShopItem>& articles, std::optional<int> points = {}) {
    ShopItems = articles;
    point = points.value_or(point);
  }
  void setBasic(int activity, Request<OPGetShopItem> exchange) {
    adventureId = activity;
    exchangeOpcode = exchange;
  }
};

}  // namespace qel::shops
