// The Wishstone page's carousel: slot 'A' in the centre, 'B' to its right and 'C' to its left.
#pragma once

#include <string_view>

#include "qel/host/host.h"

namespace qel::dragonsoul {

inline constexpr int kOrbs = 7;

/// A member of its page. While its item is not in the page's scroll view, it draws nothing.
class Carousel {
 public:
  Carousel(const Host& host, PtxContainer& page) : host_(host), page_(page) {}

  /// Puts the item into the scroll view, unless it is there.
  void make() const;
  void remove() const;
  /// The orb of that number, from 1, under an overlay unless it is collected.
  void showOrb(char slot, int number, bool collected) const;
  void slide(std::string_view timeline) const;

 private:
  ScrollView* holder() const { return page_.getVarScrollView("mContent"); }
  PtxContainer* item() const;

  const Host& host_;
  PtxContainer& page_;
};

}  // namespace qel::dragonsoul
