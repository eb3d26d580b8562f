// The quality levels of items.
#pragma once

namespace qel {

struct QualityInfo {
  static constexpr int MinQuality = 1;
  static constexpr int MaxQuality = 5;
  static constexpr int NoQuality = 4;  ///< Stands for any value outside the levels.
};

constexpr int getQuality(int quality) {
  return quality >= QualityInfo::MinQuality && quality <= QualityInfo::MaxQuality ? quality : QualityInfo::NoQuality;
}

}  // namespace qel
