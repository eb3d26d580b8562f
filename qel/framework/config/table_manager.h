// The tool table, which is read at start-up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qel/host/host.h"

namespace qel {

/// A row of "Tools.txt". A cell that is no number leaves its field empty.
struct ToolRecord {
  std::optional<int> itemID;
  std::string name;
  std::string describe;
  std::optional<int> price;
  std::optional<int> priceType;
  std::optional<int> operationType;
  std::string jumpPage;
  std::string buttonString;
  std::string iconPic;
  std::string bodyPic;
  std::string namePic = "none";
  std::optional<int> originPrice;
  std::optional<int> pageID;
  std::optional<int> buyCountLimit;
  std::string includeStr;
  std::string includeOther;  ///< The same cell.
  std::optional<int> isStone;
  std::optional<int> showInBag;
};

/// Module state.
struct TableManagerForQel {
  explicit TableManagerForQel(const Host& host);

  std::vector<ToolRecord> ToolsList;  ///< In table order.
};

}  // namespace qel
