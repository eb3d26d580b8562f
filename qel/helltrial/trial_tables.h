// The trial's configuration tables.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "qel/host/host.h"

namespace qel::helltrial {

struct Guardian {
  std::string condition;
  std::string iconpath;
};

/// In percent.
struct BonusOffer {
  double attack = 0;
  double life = 0;
  double defence = 0;
};

struct Guest {
  std::string icon;
  std::optional<int> group;  ///< The guardian whose clear condition it shares.
};

/// Each by its id.
struct TrialTables {
  std::map<int, std::string> itemStageData;  ///< A floor's reward text, or "none".
  std::map<int, Guardian> stageIconData;
  std::map<int, BonusOffer> DisTrialAttributeConfig;
  std::map<int, Guest> hideStageConfig;

  /// Reads those that are still empty.
  void loadLocalData(const Host& host);
};

}  // namespace qel::helltrial
