// What the radar and the notice of its result share.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/common/lookup.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/protocol/MirelTreasure_pb.pb.h"

namespace qel::planets {

inline constexpr std::string_view kNoticePopup = "MirelTreasurePopupNotice";

/// Kept between openings. The notice reads the last scan from it.
struct RadarState {
  int currentlevel = 1;
  std::int64_t tabledatanumber = 0;                  ///< The price table's rows; a level beyond them is the top.
  int oldGold = 0;                                   ///< What the last scan took.
  int newGold = 0;                                   ///< What it gave.
  std::map<int, std::optional<int>> LevelTableData;  ///< `needGold` by level.
  std::vector<std::string> AwardData;
  UnheardAnswer<RewardProRet> unheardScan;  ///< A scan answered while no visit of the page was there to hear it.

  std::optional<int> needGold() const {
    const auto* price = valueAt(LevelTableData, currentlevel);
    return price ? *price : std::nullopt;
  }
};

}  // namespace qel::planets
