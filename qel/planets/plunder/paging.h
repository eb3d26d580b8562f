// The map's page buttons, which show the pages of a star field six at a time.
#pragma once

#include <cstdint>

namespace qel::planets {

inline constexpr int kPageButtons = 6;

struct Paging {
  std::int64_t segmentNums = 0;  ///< The segment on show, from 0.
  int pageNumFromOneToSix = 1;   ///< The selected button.

  /// With that page selected.
  static constexpr Paging at(std::int64_t page) {
    const std::int64_t segment = (page > 0 ? page - 1 : page - kPageButtons) / kPageButtons;  // Rounded down.
    return {segment, static_cast<int>(page - segment * kPageButtons)};
  }

  /// The page of a button, from 1, in this segment or in one that lies `segments` further on.
  constexpr std::int64_t pageOf(int button, int segments = 0) const {
    return (segmentNums + segments) * kPageButtons + button;
  }
};

}  // namespace qel::planets
