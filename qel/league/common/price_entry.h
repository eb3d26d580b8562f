// The price that a member types into a bid popup.
#pragma once

#include <optional>
#include <string_view>

#include "qel/framework/page/page.h"

namespace qel::league {

/// Numbered as the server numbers them.
enum class BidMode { Bid = 1, Raise = 2 };

/// Decimal digits with an optional sign, and nothing else. A number too long gives the nearest `int`.
std::optional<int> readPrice(std::string_view text);

/// Names the popup and its confirm button after the mode.
void drawBidCaptions(const Page& page, BidMode mode);

/// The label "mInputNum" and the price that a confirmation sends. A member of its page.
class PriceEntry {
 public:
  /// `noPrice` is what the label shows after a refusal.
  PriceEntry(const Page& page, std::string_view noPrice) : page_(page), noPrice_(noPrice) {}

  /// The number typed, for the page to `keep`. Any other text is refused; without the label none is taken.
  std::optional<int> read(std::string_view text);
  void keep(int price);
  /// Drops the price and takes it off the label.
  void clear();
  void refuse(std::string_view notice);
  /// Drops the price; the label still shows it.
  void forget() { price_ = 0; }

  /// 0 for none.
  int price() const { return price_; }

 private:
  const Page& page_;
  std::string_view noPrice_;
  int price_ = 0;
};

}  // namespace qel::league
