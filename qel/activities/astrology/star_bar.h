// The astrology page's upright bar, and the effects that fly to it.
#pragma once

#include <string_view>

#include "qel/framework/page/view.h"

namespace qel::activities {

/// Totals are star values; the bar turns them into heights.
class StarBar {
 public:
  StarBar(const Host& host, View view) : host_(host), view_(view) {}

  /// Null when the layout lacks it.
  Sprite* fill() const { return view_.sprite("mBlueExp"); }
  /// Measures the bar and shows the total at once. It comes before the other two.
  void showAtOnce(int total);
  /// The action, for `fill`, by which the bar grows.
  Action growth(float seconds, int from, int to) const;
  /// Sends an effect from the icon to where the bar ends at that total.
  void flyFrom(std::string_view icon, float seconds, int total) const;

 private:
  const Host& host_;
  View view_;
  Rect oriRect_;
  Point oriPos_;
};

}  // namespace qel::activities
