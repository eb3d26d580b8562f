/*
 * Turns text typed into a bid popup into a price, and keeps the label and the stored number in
 * step. The page passes the text to `read`, checks the number itself and hands it to `keep`; a
 * refusal at either point goes through `refuse`, which drops the earlier price too.
 */
#include "qel/league/common/price_entry.h"

#include <limits>

#include "qel/framework/common/typed_text.h"

namespace qel::league {

std::optional<int> readPrice(std::string_view text) {
  const bool negative = text.starts_with('-');
  const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
  // Only a sign and digits get this far, so a failed conversion is taken as overflow and the sign
  // picks the limit: "-99999999999" gives the lowest `int`.
  return toInt(text).value_or(negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
}

void drawBidCaptions(const Page& page, BidMode mode) {
  const std::string caption = page.text(mode == BidMode::Bid ? "@Auction" : "@MarkUp");
  page.view().setText("mTitle", caption);
  page.view().setText("mAuctionBtn", caption);
}

std::optional<int> PriceEntry::read(std::string_view text) {
  if (const TypedText verdict = checkTypedText(page_.host(), text, {}); verdict != TypedText::Accepted) {
    if (verdict == TypedText::Empty) page_.notice("@IsNumber");
    refuse("@NameHaveForbbidenChar");
    return std::nullopt;
  }
  if (!page_.view().label("mInputNum")) return std::nullopt;
  const auto number = readPrice(text);
  if (!number) refuse("@IsNumber");
  return number;
}

void PriceEntry::keep(int price) {
  price_ = price;
  page_.view().setText("mInputNum", price);
}

void PriceEntry::clear() {
  forget();
  page_.view().setText("mInputNum", noPrice_);
}

void PriceEntry::refuse(std::string_view notice) {
  clear();
  page_.notice(notice);
}

}  // namespace qel::league
